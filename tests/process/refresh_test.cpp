// REFRESH ends the session (not the process from inside the evaluation): the
// program exits with 10, nothing after it runs, and the saved image stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child.h"

namespace tarvo::process_testing {
namespace {

namespace fs = std::filesystem;

struct refresh_case {
    const char* name;
    std::vector<std::string> args;
    const char* typed;
};

class Refresh : public ::testing::TestWithParam<refresh_case> {};

TEST_P(Refresh, EndsWithTenAndNothingAfterItRuns) {
    const refresh_case& c = GetParam();
    fs::path dir = fresh_folder();
    fs::create_directory(dir / "temp");
    std::ofstream(dir / "prog.lsp", std::ios::binary)
        << "(SETQ A 1)\r\n(OPEN \"out.txt\" :DIRECTION :OUTPUT)\r\n(WRITE-LINE \"kept\" STREAM01)\r\n"
           "(REFRESH)\r\n(SETQ B 2)\r\n(WRITE-LINE \"never\" STREAM01)\r\n";
    child_options options;
    options.args = c.args;
    child session(dir, options);
    session.type(c.typed);
    session.end_input();
    EXPECT_EQ(session.finish(), 10) << session.screen();
    std::string vars = read_file(dir / "temp" / "$globvar.dat");
    EXPECT_NE(vars.find("(SETQ A 1)"), std::string::npos) << vars;
    EXPECT_EQ(vars.find("(SETQ B"), std::string::npos) << vars;
    EXPECT_EQ(read_file(dir / "out.txt"), "kept\r\n");
    // The stream table records the stream as open, to be reopened by "-c".
    EXPECT_EQ(read_file(dir / "temp" / "$openfil.dat").substr(0, 1), "\x01");
    EXPECT_EQ(session.screen().find("Error"), std::string::npos) << session.screen();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Refresh,
    ::testing::Values(refresh_case{"InALoad", {}, "(LOAD (QUOTE prog.lsp))\n(SETQ C 3)\n"},
                      refresh_case{"InARunOfAFile", {"prog.lsp"}, ""}),
    [](const ::testing::TestParamInfo<refresh_case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvo::process_testing
