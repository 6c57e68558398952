// Stream output under kill -9, a closed screen and a full disk, and reads
// that never end (a line without an end, a FIFO without a writer).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child.h"

namespace tarvo::process_testing {
namespace {

namespace fs = std::filesystem;

const std::string square = "(DEFUN SQUARE (X) (* X X))\n";
const std::string square_text = "(DEFUN SQUARE (X)\r\n    (* X X))\r\n";

struct written_case {
    const char* name;
    const char* forms;  // typed after the definition of SQUARE
    const char* file;   // where SQUARE's text must be
    const char* prompt;  // the prompt after the last form
};

const written_case written_cases[] = {
    {"SaveFunc", "(INIT-FILE \"desk.lsp\")\n(SAVE-FUNC (QUOTE SQUARE))\n", "desk.lsp", "[4]> "},
    {"WriteFunc", "(OPEN \"out.txt\" :DIRECTION :OUTPUT)\n(WRITE-FUNC (QUOTE SQUARE) STREAM01)\n", "out.txt",
     "[4]> "},
};

std::string case_name(const ::testing::TestParamInfo<written_case>& info) { return info.param.name; }

class KillAfterTheForm : public ::testing::TestWithParam<written_case> {};

// Once the form's value is shown, its output is on the disk.
TEST_P(KillAfterTheForm, FindsTheDefinitionInTheFile) {
    const written_case& c = GetParam();
    fs::path dir = fresh_folder();
    child session(dir);
    session.type(square + c.forms);
    ASSERT_TRUE(session.wait_for(c.prompt)) << session.screen();
    session.signal(SIGKILL);
    EXPECT_EQ(session.finish(), 128 + SIGKILL);
    EXPECT_EQ(read_file(dir / c.file), square_text);
}

INSTANTIATE_TEST_SUITE_P(Definitions, KillAfterTheForm, ::testing::ValuesIn(written_cases), case_name);

struct closed_screen_case {
    const char* name;
    std::vector<std::string> args;
};

class ClosedScreen : public ::testing::TestWithParam<closed_screen_case> {};

// A reader like head that has had enough: the session ends as QUIT ends it,
// every stream written and closed, with exit code 1 for the lost screen
// text instead of a death by SIGPIPE.
TEST_P(ClosedScreen, EndsTheSessionWithEveryStreamWritten) {
    const closed_screen_case& c = GetParam();
    fs::path dir = fresh_folder();
    fs::create_directory(dir / "temp");
    const std::string forms = square +
                              "(INIT-FILE \"desk.lsp\")\n(SAVE-FUNC (QUOTE SQUARE))\n"
                              "(OPEN \"out.txt\" :DIRECTION :OUTPUT)\n(WRITE-LINE \"kept\" STREAM02)\n"
                              "(DOTIMES (I 1000) (DOTIMES (J 1000) (PRINC \"tick\")))\n(WRITE-LINE \"never\" STREAM02)\n";
    std::ofstream(dir / "prog.lsp", std::ios::binary) << forms;
    child_options options;
    options.args = c.args;
    child session(dir, options);
    if (c.args.empty()) session.type(forms);
    ASSERT_TRUE(session.wait_until_blocked_writing_screen());
    session.close_screen();
    EXPECT_EQ(session.finish(), 1);
    EXPECT_EQ(read_file(dir / "desk.lsp"), square_text);
    EXPECT_EQ(read_file(dir / "out.txt"), "kept\r\n");
    // As after QUIT, the stream table is recorded.
    EXPECT_TRUE(fs::exists(dir / "temp" / "$openfil.dat"));
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosedScreen,
                         ::testing::Values(closed_screen_case{"AtTheKeyboard", {}},
                                           closed_screen_case{"InARunOfAFile", {"prog.lsp"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct full_disk_case {
    const char* name;
    const char* forms;     // fill the file beyond the limit
    const char* error;     // what the form that met the limit reports
};

class FullDiskAtTheEnd : public ::testing::TestWithParam<full_disk_case> {};

// The form that met the limit reports it and the session goes on; the end
// of the session says it again and ends with exit code 1, not 0.
TEST_P(FullDiskAtTheEnd, FailsTheSession) {
    const full_disk_case& c = GetParam();
    fs::path dir = fresh_folder();
    child_options options;
    options.file_size_limit = 64;
    child session(dir, options);
    session.type(c.forms);
    session.type("(+ 1 2)\n(QUIT)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 1);
    const std::string& shown = session.screen();
    std::string error = std::string("Error : ") + c.error + "\r\n";
    size_t first = shown.find(error);
    ASSERT_NE(first, std::string::npos) << shown;
    size_t went_on = shown.find("> 3\r\n", first);
    ASSERT_NE(went_on, std::string::npos) << shown;  // the session went on
    EXPECT_NE(shown.find(error, went_on), std::string::npos) << shown;  // and said it again at the end
}

INSTANTIATE_TEST_SUITE_P(
    Streams, FullDiskAtTheEnd,
    ::testing::Values(
        full_disk_case{"SaveFunc",
                       "(DEFUN LONG (X) (LIST X X X X X X X X X X X X X X X X X X X X X X X X X X X X X X))\n"
                       "(INIT-FILE \"desk.lsp\")\n(SAVE-FUNC (QUOTE LONG))\n",
                       "Cannot write to file desk.lsp: File too large"},
        full_disk_case{"WriteLineLeftOpen",
                       "(OPEN \"big.txt\" :DIRECTION :OUTPUT)\n"
                       "(DOTIMES (I 20) (WRITE-LINE \"0123456789\" STREAM01))\n",
                       "Cannot write to file big.txt: File too large"}),
    [](const auto& info) { return std::string(info.param.name); });

struct endless_read_case {
    const char* name;
    int sig;
};

class EndlessReadLine : public ::testing::TestWithParam<endless_read_case> {};

// A line that never ends: Ctrl-C ends the form as any interrupted form
// ends, SIGTERM and SIGHUP end the session.
TEST_P(EndlessReadLine, GivesWayToTheSignal) {
    const endless_read_case& c = GetParam();
    fs::path dir = fresh_folder();
    child session(dir);
    session.type("(OPEN \"out.txt\" :DIRECTION :OUTPUT)\n(WRITE-LINE \"kept\" STREAM01)\n"
                 "(SETQ S (OPEN \"/dev/zero\"))\n(READ-LINE S)\n");
    ASSERT_TRUE(session.wait_until_read_more_than(64u << 20));
    session.signal(c.sig);
    if (c.sig == SIGINT) {
        ASSERT_TRUE(session.wait_for("[4]> \r\nError : Interrupted\r\n?..> ")) << session.screen();
        session.type("(+ 1 2)\n(CLOSE S)\n(QUIT)\n");
        session.end_input();
        EXPECT_EQ(session.finish(), 0);
        EXPECT_NE(session.screen().find("?..> 3\r\n\r\n[5]> NIL\r\n"), std::string::npos) << session.screen();
    } else {
        EXPECT_EQ(session.finish(), 128 + c.sig);
    }
    EXPECT_EQ(read_file(dir / "out.txt"), "kept\r\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, EndlessReadLine,
                         ::testing::Values(endless_read_case{"Interrupt", SIGINT},
                                           endless_read_case{"Term", SIGTERM},
                                           endless_read_case{"Hup", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// OPEN of a FIFO waits for a writer, as the system has it; Ctrl-C ends the wait.
TEST(FifoWithoutWriter, OpenGivesWayToCtrlC) {
    fs::path dir = fresh_folder();
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    child session(dir);
    session.type("(OPEN \"pipe\")\n");
    ASSERT_TRUE(session.wait_until_sleeping_in("wait_for_partner"));
    session.signal(SIGINT);
    ASSERT_TRUE(session.wait_for("[1]> \r\nError : Interrupted\r\n?..> ")) << session.screen();
    session.type("(+ 1 2)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    EXPECT_NE(session.screen().find("?..> 3\r\n"), std::string::npos) << session.screen();
}

// A run reading its program from a pipe that has nothing yet: Ctrl-C ends
// that wait as the error of that place, and the forms typed after it run.
TEST(RunFromAPipe, CtrlCWhileWaitingForTheNextFormReadsOn) {
    child_options from_pipe;
    from_pipe.args = {"-"};
    child run(fresh_folder(), from_pipe);
    run.type("(SETQ A 1)\n");
    ASSERT_TRUE(run.wait_until_sleeping_in("pipe_read"));
    run.signal(SIGINT);
    ASSERT_TRUE(run.wait_for("Error : Interrupted\n")) << run.screen();
    run.type("(PRINC (+ A 4))\n");
    run.end_input();
    EXPECT_EQ(run.finish(), 1);
    EXPECT_EQ(run.screen(), "-:2: Error : Interrupted\n5");
}

// A -c start whose saved stream now gives a line that never ends (the file
// was replaced) does not hang. Ctrl-C gives up that stream and restores the
// rest; SIGTERM ends the start with the saved image untouched.
struct endless_saved_case {
    const char* name;
    int sig;
    int exit_code;
};

class EndlessSavedStream : public ::testing::TestWithParam<endless_saved_case> {};

TEST_P(EndlessSavedStream, RestartGivesWayToTheSignal) {
    const endless_saved_case& c = GetParam();
    fs::path dir = fresh_folder();
    fs::create_directory(dir / "temp");
    std::ofstream(dir / "lines.txt", std::ios::binary) << "a\r\nb\r\nc\r\n";
    {
        child first(dir);
        first.type("(SETQ V 42)\n(SETQ S (OPEN \"lines.txt\"))\n(READ-LINE S)\n(READ-LINE S)\n(REFRESH)\n");
        first.end_input();
        ASSERT_EQ(first.finish(), 10) << first.screen();
    }
    std::string saved_table = read_file(dir / "temp" / "$openfil.dat") + read_file(dir / "temp" / "$filepos.dat");
    fs::remove(dir / "lines.txt");
    fs::create_symlink("/dev/zero", dir / "lines.txt");
    child_options restart;
    restart.args = {"-c"};
    child second(dir, restart);
    ASSERT_TRUE(second.wait_until_read_more_than(64u << 20));
    second.signal(c.sig);
    if (c.sig == SIGINT) {
        ASSERT_TRUE(second.wait_for("is closed: the restart was interrupted before it reached its line"))
            << second.screen();
        second.type("V\n");
        second.end_input();
    }
    EXPECT_EQ(second.finish(), c.exit_code) << second.screen();
    if (c.sig == SIGINT) {
        EXPECT_NE(second.screen().find("42"), std::string::npos) << second.screen();
        EXPECT_EQ(second.screen().find("Error"), std::string::npos) << second.screen();
    } else {
        EXPECT_EQ(read_file(dir / "temp" / "$openfil.dat") + read_file(dir / "temp" / "$filepos.dat"), saved_table);
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, EndlessSavedStream,
                         ::testing::Values(endless_saved_case{"Interrupt", SIGINT, 0},
                                           endless_saved_case{"Term", SIGTERM, 128 + SIGTERM}),
                         [](const ::testing::TestParamInfo<endless_saved_case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tarvo::process_testing
