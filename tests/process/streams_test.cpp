// Stream output under kill -9, a closed screen and a full disk, its
// buffering, and reads that never end (a line without an end, a FIFO without
// a writer).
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
    const char* forms;   // typed after the definition of SQUARE
    const char* file;    // the file written
    const char* text;    // what it must hold
    const char* prompt;  // the prompt after the last form
};

const written_case written_cases[] = {
    {"SaveFunc", "(INIT-FILE \"desk.lsp\")\n(SAVE-FUNC (QUOTE SQUARE))\n", "desk.lsp",
     "(DEFUN SQUARE (X)\r\n    (* X X))\r\n", "[4]> "},
    {"WriteFunc", "(OPEN \"out.txt\" :DIRECTION :OUTPUT)\n(WRITE-FUNC (QUOTE SQUARE) STREAM01)\n", "out.txt",
     "(DEFUN SQUARE (X)\r\n    (* X X))\r\n", "[4]> "},
    {"WriteLine", "(SETQ S (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n(DOTIMES (I 3) (WRITE-LINE \"kept\" S))\n",
     "out.txt", "kept\r\nkept\r\nkept\r\n", "[4]> "},
    {"WriteToStream", "(SETQ S (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n(WRITE (QUOTE (A B)) :STREAM S)\n", "out.txt",
     "(A B)\r\n", "[4]> "},
    {"FormatToStream",
     "(SETQ S (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n(EVAL (LIST (QUOTE FORMAT) S \"x=~D~%y\" 5))\n", "out.txt",
     "x=5\r\ny\r\n", "[4]> "},
};

std::string case_name(const ::testing::TestParamInfo<written_case>& info) { return info.param.name; }

class KillBetweenForms : public ::testing::TestWithParam<written_case> {};

// Within a form, output waits in the stream's buffer; once the form's value
// is shown it is on the disk, so a kill -9 while the session waits for the
// next form loses nothing.
TEST_P(KillBetweenForms, FindsTheFormsOutputInTheFile) {
    const written_case& c = GetParam();
    fs::path dir = fresh_folder();
    child session(dir);
    session.type(square + c.forms);
    ASSERT_TRUE(session.wait_for(c.prompt)) << session.screen();
    ASSERT_TRUE(session.wait_until_waiting_for_input());
    session.signal(SIGKILL);
    EXPECT_EQ(session.finish(), 128 + SIGKILL);
    EXPECT_EQ(read_file(dir / c.file), c.text);
}

INSTANTIATE_TEST_SUITE_P(Writers, KillBetweenForms, ::testing::ValuesIn(written_cases), case_name);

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

const std::string long_definition =
    "(DEFUN LONG (X) (LIST X X X X X X X X X X X X X X X X X X X X X X X X X X X X X X))\n";

struct filling_case {
    const char* name;
    const char* open;  // sets S to a stream on big.txt
    const char* fill;  // one form that writes past the limit
};

const filling_case filling_cases[] = {
    {"WriteLine", "(SETQ S (OPEN \"big.txt\" :DIRECTION :OUTPUT))\n",
     "(DOTIMES (I 10) (WRITE-LINE \"0123456789\" S))\n"},
    {"WriteToStream", "(SETQ S (OPEN \"big.txt\" :DIRECTION :OUTPUT))\n",
     "(DOTIMES (I 10) (WRITE \"0123456789\" :STREAM S))\n"},
    {"FormatToStream", "(SETQ S (OPEN \"big.txt\" :DIRECTION :OUTPUT))\n",
     "(DOTIMES (I 10) (EVAL (LIST (QUOTE FORMAT) S \"0123456789\")))\n"},
    {"WriteFunc", "(SETQ S (OPEN \"big.txt\" :DIRECTION :OUTPUT))\n", "(WRITE-FUNC (QUOTE LONG) S)\n"},
    {"SaveFunc", "(SETQ S (INIT-FILE \"big.txt\"))\n", "(SAVE-FUNC (QUOTE LONG))\n"},
    // More than the buffer holds: the limit is met when the buffer fills.
    {"WriteLinePastTheBuffer", "(SETQ S (OPEN \"big.txt\" :DIRECTION :OUTPUT))\n",
     "(DOTIMES (I 7000) (WRITE-LINE \"0123456789\" S))\n"},
};

std::string filling_name(const ::testing::TestParamInfo<filling_case>& info) { return info.param.name; }

class FullDiskInAForm : public ::testing::TestWithParam<filling_case> {};

// The limit is met when the form's output leaves the buffer, at its end or
// when the buffer fills: the error is that form's (shown before the next
// form's value), said once, and what fitted is in the file.
TEST_P(FullDiskInAForm, IsReportedByTheFormThatFilledIt) {
    const filling_case& c = GetParam();
    fs::path dir = fresh_folder();
    child_options options;
    options.file_size_limit = 64;
    child session(dir, options);
    session.type(long_definition + c.open + c.fill + "(+ 1 2)\n(CLOSE S)\n(QUIT)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    const std::string& shown = session.screen();
    const std::string error = "Error : Cannot write to file big.txt: File too large\r\n";
    size_t at = shown.find("[3]> ");
    ASSERT_NE(at, std::string::npos) << shown;
    EXPECT_NE(shown.find(error + "?..> 3\r\n\r\n[4]> ", at), std::string::npos) << shown;
    EXPECT_EQ(shown.find(error), shown.rfind(error)) << shown;
    EXPECT_EQ(read_file(dir / "big.txt").size(), 64u);
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDiskInAForm, ::testing::ValuesIn(filling_cases), filling_name);

// In a run of a file the error names the line of the form that filled it.
TEST(FullDiskInARunOfAFile, IsReportedAtTheLineThatFilledIt) {
    fs::path dir = fresh_folder();
    std::ofstream(dir / "prog.lsp", std::ios::binary) << "(SETQ S (OPEN \"big.txt\" :DIRECTION :OUTPUT))\n"
                                                          "(DOTIMES (I 10) (WRITE-LINE \"0123456789\" S))\n"
                                                          "(PRINT (+ 1 2))\n(CLOSE S)\n";
    child_options options;
    options.args = {"prog.lsp"};
    options.file_size_limit = 64;
    child session(dir, options);
    EXPECT_EQ(session.finish(), 1);
    EXPECT_EQ(session.screen(), "prog.lsp:2: Error : Cannot write to file big.txt: File too large\n3\r\n");
    EXPECT_EQ(read_file(dir / "big.txt").size(), 64u);
}

struct buffered_case {
    const char* name;
    const char* forms;  // 10,000 writes in one form, to out.txt
    size_t lines;       // the lines out.txt then holds
};

const buffered_case buffered_cases[] = {
    {"WriteLine", "(SETQ S (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n(DOTIMES (I 10000) (WRITE-LINE \"0123456789\" S))\n",
     10000},
    {"WriteToStream",
     "(SETQ S (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n(DOTIMES (I 10000) (WRITE I :STREAM S))\n", 10000},
    {"FormatToStream",
     "(SETQ S (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n"
     "(DOTIMES (I 10000) (EVAL (LIST (QUOTE FORMAT) S \"line ~D\" I)))\n",
     10000},
    {"WriteFunc",
     "(DEFUN SQUARE (X) (* X X))\n(SETQ S (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n"
     "(DOTIMES (I 10000) (WRITE-FUNC (QUOTE SQUARE) S))\n",
     20000},
    {"SaveFunc", "(DEFUN SQUARE (X) (* X X))\n(INIT-FILE \"out.txt\")\n(DOTIMES (I 10000) (SAVE-FUNC (QUOTE SQUARE)))\n",
     20000},
};

std::string buffered_name(const ::testing::TestParamInfo<buffered_case>& info) { return info.param.name; }

// write calls in an strace -f log, whichever thread made them.
size_t write_calls(const std::string& trace) {
    size_t calls = 0;
    for (size_t at = trace.find("write("); at != std::string::npos; at = trace.find("write(", at + 1))
        if (at == 0 || trace[at - 1] == ' ' || trace[at - 1] == '\n') ++calls;
    return calls;
}

class BufferedOutput : public ::testing::TestWithParam<buffered_case> {};

// 10,000 writes in one form reach the file in a few system calls of 64 KiB
// (the screen's writes are counted too), not one call each.
TEST_P(BufferedOutput, TenThousandWritesInOneFormTakeFewSystemCalls) {
    const buffered_case& c = GetParam();
    std::string strace = strace_program();
    if (strace.empty()) GTEST_SKIP() << "strace is not installed";
    fs::path dir = fresh_folder();
    child_options options;
    options.wrapper = {strace, "-f", "-e", "trace=write", "-o", (dir / "trace.txt").string()};
    child session(dir, options);
    session.type(c.forms);
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    std::string written = read_file(dir / "out.txt");
    size_t lines = 0;
    for (size_t at = written.find("\r\n"); at != std::string::npos; at = written.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, c.lines);
    size_t calls = write_calls(read_file(dir / "trace.txt"));
    EXPECT_GT(calls, 0u);  // the log is read right
    EXPECT_LT(calls, 100u);
}

INSTANTIATE_TEST_SUITE_P(Writers, BufferedOutput, ::testing::ValuesIn(buffered_cases), buffered_name);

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
