// tarvo-session as a user calls it: --help, --version, bad options, and the
// installed programs started in the user's own folder.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher_paths.h"
#include "program_run.h"

#include "tarvo_version.h"

namespace {

namespace fs = std::filesystem;

using tarvo::testing::run_result;

class launcher_command_line : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/launcher-cli-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs program in cwd with the input piped from a file and HOME set to home.
    run_result run(const std::string& program, const std::vector<std::string>& args, const fs::path& cwd,
                   const std::string& input = "", const fs::path& home = "/nonexistent") const {
        return tarvo::testing::run_program(program, args, cwd, dir, input, [&] {
            setenv("HOME", home.c_str(), 1);
            unsetenv("XDG_DATA_HOME");
        });
    }

    fs::path dir;
};

TEST_F(launcher_command_line, HelpVersionAndBadOptions) {
    run_result help = run(launcher_program, {"--help"}, dir);
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.out.rfind("usage: tarvo-session", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    run_result version = run(launcher_program, {"--version"}, dir);
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out, "tarvo-session " + std::string(tarvo::tarvo_version) + "\n");
    for (const char* bad : {"-x", "--help-me", "-C", "--"}) {
        run_result r = run(launcher_program, {bad}, dir);
        EXPECT_EQ(r.exit_code, 2) << bad;
        EXPECT_EQ(r.out, "") << bad;
        EXPECT_EQ(r.err.rfind(std::string("tarvo-session: unknown option '") + bad + "'", 0), 0u) << r.err;
    }
}

// The programs copied into a prefix laid out as an installation, started in
// the user's own folder: they stay there and take only what the folder lacks
// from the installation.
TEST_F(launcher_command_line, InstalledProgramsRunInTheUsersFolder) {
    fs::path prefix = dir / "prefix";
    fs::path build = fs::path(launcher_program).parent_path();
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "tarvo");
    for (const char* p : {"tarvo", "tarvo-session"}) fs::copy_file(build / p, prefix / "bin" / p);
    std::ofstream(prefix / "share" / "tarvo" / "tarvo.lib") << "(DEFUN INSTALLED () 'YES)\r\n";
    fs::path mine = dir / "mine", home = dir / "home";
    fs::create_directories(mine);
    fs::create_directories(home);
    std::ofstream(mine / "MINE.LSP") << "(DEFUN TWICE (X) (* 2 X))\r\n";
    std::string launcher = (prefix / "bin" / "tarvo-session").string();
    std::string tarvo = (prefix / "bin" / "tarvo").string();

    for (const std::string& program : {launcher, tarvo}) {
        run_result r = run(program, {}, mine, "(INSTALLED)\n(LOAD 'MINE.LSP)\n(TWICE 21)\n(QUIT)\n", home);
        EXPECT_EQ(r.exit_code, 0) << program << "\n" << r.out << r.err;
        EXPECT_EQ(r.out.find("tarvo-session"), std::string::npos) << r.out;
        for (const char* shown : {"]> YES", "MINE.LSP Loaded", "]> 42"})
            EXPECT_NE(r.out.find(shown), std::string::npos) << program << ": " << shown << "\n" << r.out;
    }
    // Nothing was written: not in the folder, not in the home folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(mine), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty(home));

    // temp is made when a restart first needs it; the session goes on there.
    run_result r = run(launcher, {}, mine, "(LOAD 'MINE.LSP)\n(REFRESH)\n(TWICE 4)\n", home);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("]> 8"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::is_regular_file(mine / "temp" / "$func.dat"));
    EXPECT_TRUE(fs::is_empty(home));

    // A restart that finds part of the saved functions lost runs the
    // installed library again.
    std::ofstream(mine / "temp" / "$func.dat") << "(DEFUN TWICE (X) (* 2 X))\r\n(DEFUN BROKEN (";
    r = run(tarvo, {"-c"}, mine, "(INSTALLED)\n(TWICE 5)\n", home);
    EXPECT_NE(r.out.find("the start-up library is run again"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("]> YES"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("> 10"), std::string::npos) << r.out;

    // The folder's own library comes first.
    std::ofstream(mine / "tarvo.lib") << "(SETQ OWN 'LIB)\r\n";
    r = run(launcher, {}, mine, "(INSTALLED)\nOWN\n", home);
    EXPECT_NE(r.out.find("Undefined function INSTALLED"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("> LIB"), std::string::npos) << r.out;
}

}  // namespace
