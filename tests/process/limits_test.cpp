// Resource limits of a real tarvo process: a full disk (a file-size limit)
// while writing a stream and while saving the image, and the memory bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child.h"

namespace tarvo::process_testing {
namespace {

namespace fs = std::filesystem;

child_options file_size_limit(long bytes) {
    child_options o;
    o.file_size_limit = bytes;
    return o;
}

const std::string long_text(200, 'x');

TEST(FullDisk, AStreamWriteFailsClearlyAndKeepsWhatWasWritten) {
    fs::path dir = fresh_folder();
    child session(dir, file_size_limit(16384));
    session.type("(OPEN \"big.txt\" :DIRECTION :OUTPUT)\n(WRITE-LINE \"first\" STREAM01)\n"
                 "(DOTIMES (I 2000) (WRITE-LINE \"" + long_text + "\" STREAM01))\n"
                 "(+ 1 2)\n(CLOSE STREAM01)\n(QUIT)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    const std::string& shown = session.screen();
    EXPECT_NE(shown.find("Error : "), std::string::npos) << shown;
    EXPECT_NE(shown.find("> 3\r\n"), std::string::npos) << shown;  // the session went on
    std::string written = read_file(dir / "big.txt");
    EXPECT_EQ(written.substr(0, 7), "first\r\n");
    EXPECT_LE(written.size(), 16384u);
}

TEST(FullDisk, SavingTheImageFailsClearlyAndKeepsTheOldImage) {
    fs::path dir = fresh_folder();
    fs::create_directory(dir / "temp");
    std::ofstream(dir / "temp" / "$globvar.dat", std::ios::binary) << "(SETQ OLD 1)\r\n";
    std::ofstream(dir / "temp" / "$func.dat", std::ios::binary) << "(DEFUN G (N)\r\n    N)\r\n";
    child session(dir, file_size_limit(4096));
    session.type("(SETQ BIG NIL)\n(DOTIMES (I 40) (SETQ BIG (CONS \"" + long_text + "\" BIG)))\n"
                 "(REFRESH)\n(+ 1 2)\n(QUIT)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    const std::string& shown = session.screen();
    EXPECT_NE(shown.find("Error : REFRESH: The session cannot be saved"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> 3\r\n"), std::string::npos) << shown;
    EXPECT_EQ(read_file(dir / "temp" / "$globvar.dat"), "(SETQ OLD 1)\r\n");
    EXPECT_EQ(read_file(dir / "temp" / "$func.dat"), "(DEFUN G (N)\r\n    N)\r\n");
}

TEST(MemoryBound, ARunawayGrowthReportsAnErrorAndTheSessionGoesOn) {
    child_options small_memory;
    small_memory.env = {"TARVO_MEMORY_MB=16"};
    child session(fresh_folder(), small_memory);
    session.type("(SETQ X (LIST 1 2))\n(LOOP (SETQ X (CONS 1 X)))\n(CAR X)\n(SETQ X NIL)\n"
                 "(SETQ Y NIL)\n(DOTIMES (I 1000) (SETQ Y (CONS I Y)))\n(CAR Y)\n(QUIT)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    const std::string& shown = session.screen();
    size_t at = shown.find("[2]> ");
    ASSERT_NE(at, std::string::npos) << shown;
    // The list grown so far stays bound; once it is dropped, lists grow again.
    EXPECT_EQ(shown.substr(at),
              "[2]> \r\nError : Out of memory\r\n?..> 1\r\n\r\n[3]> ()\r\n\r\n[4]> ()\r\n\r\n"
              "[5]> NIL\r\n\r\n[6]> 999\r\n\r\n[7]> ");
}

struct body_loop_case {
    const char* name;
    const char* loop;  // conses far past the bound if nothing stops it, making no call of its own
};

class MemoryBoundInABody : public ::testing::TestWithParam<body_loop_case> {};

// A consing loop inside a function body meets the bound as it does typed,
// whatever kind of loop it is.
TEST_P(MemoryBoundInABody, EndsTheLoopAndTheSessionGoesOn) {
    child_options small_memory;
    small_memory.env = {"TARVO_MEMORY_MB=16"};
    child session(fresh_folder(), small_memory);
    session.type(std::string("(SETQ L NIL)\n(DOTIMES (I 2000) (SETQ L (CONS I L)))\n(SETQ X NIL)\n(DEFUN GROW () ") +
                 GetParam().loop + ")\n(GROW)\n(SETQ X NIL)\n(QUIT)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    const std::string& shown = session.screen();
    size_t at = shown.find("[5]> ");
    ASSERT_NE(at, std::string::npos) << shown;
    EXPECT_EQ(shown.substr(at), "[5]> \r\nError : Out of memory\r\n?..> ()\r\n\r\n[6]> ");
}

// Some 3 million nodes each, far past 16 MB.
INSTANTIATE_TEST_SUITE_P(
    Loops, MemoryBoundInABody,
    ::testing::Values(body_loop_case{"Dotimes", "(DOTIMES (I 100) (DOTIMES (J 30000) (SETQ X (CONS J X))))"},
                      body_loop_case{"Dolist", "(DOLIST (A L) (DOLIST (B L) (SETQ X (CONS B X))))"},
                      body_loop_case{"Doloop", "(DOLOOP (A L) (DOLOOP (B L) (SETQ X (CONS B X))))"},
                      body_loop_case{"Loop", "(LOOP (SETQ X (CONS 1 X)))"},
                      body_loop_case{"Do", "(DO ((I 0)) (NIL) (SETQ X (CONS I X)))"},
                      body_loop_case{"DoStar", "(DO* ((I 0)) (NIL) (SETQ X (CONS I X)))"}),
    [](const ::testing::TestParamInfo<body_loop_case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvo::process_testing
