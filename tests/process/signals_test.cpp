// Ctrl-C, SIGTERM and SIGHUP sent to a real tarvo process, and a file-size
// limit standing for a full disk.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "child.h"

namespace tarvo::process_testing {
namespace {

namespace fs = std::filesystem;

const std::string setup =
    "(SETQ X 1)\n"
    "(DEFUN F (N) (+ N 1))\n"
    "(OPEN \"out.txt\" :DIRECTION :OUTPUT)\n"
    "(WRITE-LINE \"kept\" STREAM01)\n";

// After the step that ended in an error: the variable stack, the function
// table, the catch list and the open stream as the session sees them.
const std::string probe =
    "X\n(F 1)\n(THROW (QUOTE A) 5)\n(WRITE-LINE \"after\" STREAM01)\n(CLOSE STREAM01)\n(QUIT)\n";

// What PRINC shows of a runaway that keeps printing "tick".
const std::string ticks = "tick\"\"tick";

// The screen after the error marker of the first failing step.
std::string after_error(const std::string& screen) {
    size_t at = screen.find("?..> ");
    return at == std::string::npos ? "(no error marker)" : screen.substr(at);
}

struct runaway_case {
    const char* name;
    const char* prelude;  // typed after the setup
    const char* runaway;   // a step that runs until interrupted, printing ticks
    const char* ordinary;  // the same step, ended by an ordinary error instead
};

class Interrupt : public ::testing::TestWithParam<runaway_case> {};

// Ctrl-C leaves everything as an ordinary error at the same place does: the
// screen after the error marker is the same as after (CAR 5) there.
TEST_P(Interrupt, EndsTheEvaluationAsAnOrdinaryErrorDoes) {
    const runaway_case& c = GetParam();
    fs::path ordinary_dir = fresh_folder(), interrupted_dir = fresh_folder();
    std::ofstream(ordinary_dir / "loop.lsp") << "(SETQ Z 1)\n(CAR 5)\n(SETQ Z 2)\n";
    std::ofstream(interrupted_dir / "loop.lsp") << "(SETQ Z 1)\n(LOOP (PRINC \"tick\"))\n(SETQ Z 2)\n";

    child ordinary(ordinary_dir);
    ordinary.type(setup + c.prelude + c.ordinary + "\n" + probe);
    ordinary.end_input();
    ASSERT_EQ(ordinary.finish(), 0);

    child interrupted(interrupted_dir);
    interrupted.type(setup + c.prelude + c.runaway + "\n");
    ASSERT_TRUE(interrupted.wait_for(ticks));
    interrupted.signal(SIGINT);
    ASSERT_TRUE(interrupted.wait_for("Error : Interrupted\r\n?..> "));
    interrupted.type(probe);
    interrupted.end_input();
    EXPECT_EQ(interrupted.finish(), 0);

    EXPECT_EQ(after_error(interrupted.screen()), after_error(ordinary.screen()));
    EXPECT_EQ(read_file(interrupted_dir / "out.txt"), "kept\r\nafter\r\n");
    EXPECT_EQ(read_file(ordinary_dir / "out.txt"), "kept\r\nafter\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Runaways, Interrupt,
    ::testing::Values(
        runaway_case{"Loop", "", "(CATCH (QUOTE A) (LET ((X 2)) (LOOP (PRINC \"tick\"))))",
                     "(CATCH (QUOTE A) (LET ((X 2)) (LOOP (CAR 5))))"},
        runaway_case{"DeepRecursion",  // 20000 calls deep, then ever wider
                     "(DEFUN R (N) (IF (< N 1) (PRINC \"tick\") (LIST (R (- N 1)) (R (- N 1)))))\n",
                     "(CATCH (QUOTE A) (LET ((X 2)) (R 20000)))",
                     "(CATCH (QUOTE A) (LET ((X 2)) (R (CAR 5))))"},
        runaway_case{"Load", "", "(CATCH (QUOTE A) (LET ((X 2)) (LOAD (QUOTE loop.lsp))))",
                     "(CATCH (QUOTE A) (LET ((X 2)) (LOAD (QUOTE loop.lsp))))"}),
    [](const ::testing::TestParamInfo<runaway_case>& info) { return std::string(info.param.name); });

struct body_loop_case {
    const char* name;
    const char* loop;  // runs for hours, making no call of its own
};

class InterruptInABody : public ::testing::TestWithParam<body_loop_case> {};

// A loop in a function body notices Ctrl-C at every pass, as it does typed
// at the prompt, although nothing in it is a call.
TEST_P(InterruptInABody, EndsTheLoopAsAtThePrompt) {
    child session(fresh_folder());
    // The READ waits for the keyboard, so the loop is known to run once the
    // line is taken.
    session.type(std::string("(SETQ L NIL)\n(DOTIMES (I 2000) (SETQ L (CONS I L)))\n"
                             "(DEFUN SPIN () (LET ((GO (READ))) ") +
                 GetParam().loop + "))\n(SPIN)\n");
    ASSERT_TRUE(session.wait_until_waiting_for_input());
    session.type("1\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    session.signal(SIGINT);
    ASSERT_TRUE(session.wait_for("Error : Interrupted\r\n?..> ")) << session.screen();
    session.type("GO\nX\n(QUIT)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    const std::string& shown = session.screen();
    size_t at = shown.find("Error : Interrupted");
    ASSERT_NE(at, std::string::npos);
    // The loop's bindings are gone; what it did so far stays.
    EXPECT_EQ(shown.substr(at), "Error : Interrupted\r\n?..> \r\nError : Undefined name GO\r\n?..> 1\r\n\r\n[5]> ");
}

INSTANTIATE_TEST_SUITE_P(
    Loops, InterruptInABody,
    ::testing::Values(
        body_loop_case{"Dotimes", "(DOTIMES (I 30000) (DOTIMES (J 30000) (DOTIMES (K 30000) (SETQ X 1))))"},
        body_loop_case{"Dolist", "(DOLIST (A L) (DOLIST (B L) (DOLIST (C L) (SETQ X 1))))"},
        body_loop_case{"Doloop", "(DOLOOP (A L) (DOLOOP (B L) (DOLOOP (C L) (SETQ X 1))))"},
        body_loop_case{"Loop", "(LOOP (SETQ X 1))"},
        body_loop_case{"Do", "(DO ((I 0)) (NIL) (SETQ X 1))"},
        body_loop_case{"DoStar", "(DO* ((I 0)) (NIL) (SETQ X 1))"}),
    [](const ::testing::TestParamInfo<body_loop_case>& info) { return std::string(info.param.name); });

TEST(InterruptAtThePrompt, AbandonsTheLineBeingTyped) {
    child session(fresh_folder());
    session.type("(SETQ A 1)\n");
    ASSERT_TRUE(session.wait_for("[2]> "));
    session.type("(SETQ B");
    ASSERT_TRUE(session.wait_until_waiting_for_input());
    session.signal(SIGINT);
    ASSERT_TRUE(session.wait_for(" ? > "));
    // The partial line is abandoned; what follows starts afresh.
    session.type(" 2)\n(BOUNDP (QUOTE B))\n(+ A 1)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    const std::string& shown = session.screen();
    size_t at = shown.find("[2]> ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(shown.substr(at), "[2]> \r\nError : Interrupted\r\n ? > 2\r\n\r\n[3]> \r\n\r\n[4]> NIL\r\n\r\n[5]> 2\r\n\r\n[6]> ");
}

TEST(InterruptTwice, EndsAProcessThatNeverLooksAtTheFirst) {
    // The screen is never read, so the process blocks writing it and cannot
    // notice the first Ctrl-C; the second ends it.
    child session(fresh_folder());
    session.type("(LOOP (PRINC \"tick\"))\n");
    ASSERT_TRUE(session.wait_until_blocked_writing_screen());
    session.signal_and_wait_for_delivery(SIGINT);
    session.signal(SIGINT);
    EXPECT_EQ(session.finish(), 130);
}

struct termination_case {
    const char* name;
    int sig;
    bool while_evaluating;
};

class Termination : public ::testing::TestWithParam<termination_case> {};

TEST_P(Termination, ClosesEveryStreamAndEnds) {
    const termination_case& c = GetParam();
    fs::path dir = fresh_folder();
    child session(dir);
    session.type(
        "(OPEN \"out.txt\" :DIRECTION :OUTPUT)\n(WRITE-LINE \"kept\" STREAM01)\n"
        "(OPEN \"more.txt\" :DIRECTION :OUTPUT)\n(WRITE-LINE \"also kept\" STREAM02)\n");
    if (c.while_evaluating) {
        session.type("(LOOP (PRINC \"tick\"))\n");
        ASSERT_TRUE(session.wait_for(ticks));
    } else {
        ASSERT_TRUE(session.wait_for("[5]> "));
    }
    session.signal(c.sig);
    EXPECT_EQ(session.finish(), 128 + c.sig);
    EXPECT_EQ(read_file(dir / "out.txt"), "kept\r\n");
    EXPECT_EQ(read_file(dir / "more.txt"), "also kept\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, Termination,
    ::testing::Values(termination_case{"TermWhileEvaluating", SIGTERM, true},
                      termination_case{"TermAtThePrompt", SIGTERM, false},
                      termination_case{"HupWhileEvaluating", SIGHUP, true},
                      termination_case{"HupAtThePrompt", SIGHUP, false}),
    [](const ::testing::TestParamInfo<termination_case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvo::process_testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TARVO_PROGRAM\n", argv[0]);
        return 2;
    }
    tarvo::process_testing::tarvo_program = std::filesystem::absolute(argv[1]);
    return RUN_ALL_TESTS();
}
