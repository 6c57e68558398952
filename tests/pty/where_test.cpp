// At a terminal an error says where it happened: the form, the calls
// standing, the file and line being loaded. tests/transcripts/where.t types
// the same forms into a pipe, where none of these lines appear.
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pty_session.h"

namespace {

using namespace tarvo::testing;
using namespace tarvo::testing::keys;

// Each test gets a fresh work folder, removed when the test ends, and every session of the test
// starts in it with the same environment.
struct where : ::testing::Test {
    work_folder dir;
    // The only variable given to each session; HOME still falls back to the work folder, as
    // pty_session does when HOME is not listed.
    std::vector<std::pair<std::string, std::string>> env{{"TARVO_HISTORY", ""}};

    void write_file(const std::string& name, const std::string& text) {
        // Binary mode keeps the LF line ends as written, so the line numbers an error reports
        // count these lines exactly; the file lands in the folder the sessions start in.
        std::ofstream(dir.path() / name, std::ios::binary) << text;
    }

    // The error lines of a call that recurses without end, the session then ended.
    std::string runaway(const std::string& definition, const std::string& call);
};

// The screen from the first error message up to the marker that follows.
std::string error_block(const pty_session& s, std::string_view marker) {
    // Finds the last marker, then walks back over every error message written before it with no
    // prompt in between, so one form's several errors come out as one block.
    const std::string& out = s.output();
    size_t end = out.rfind(marker);
    // When the marker is absent, end is npos and this searches the whole output, but the check
    // below then reports no error.
    size_t start = out.rfind("Error : ", end);
    // start > 0 keeps start - 1 from wrapping around when the first error sits at the very start
    // of the output.
    while (start != std::string::npos && start > 0) {
        // Back over the errors of the same form: each follows a blank line.
        size_t before = out.rfind("Error : ", start - 1);
        // A "> " between the earlier error and this one means a prompt came between, so the
        // earlier error belongs to another form. In the BAD.LSP row, no prompt lies between the
        // two errors, so the block starts at the first.
        if (before == std::string::npos || out.find("> ", before) < start) break;
        start = before;
    }
    if (end == std::string::npos || start == std::string::npos) return "(no error shown)";
    // The block runs through the end of the marker, so expected texts end with the marker itself.
    return out.substr(start, end + marker.size() - start);
}

// Every row runs in its own session, so a row may define SQ or R again without meeting an earlier
// row's definition.
TEST_F(where, AnErrorShowsTheFormTheCallsAndTheFilesBeingLoaded) {
    struct row {
        const char* what;
        std::vector<std::string> setup;  // typed first; each succeeds
        std::string form;                // typed; fails
        std::string marker;              // what the session writes after the lines
        std::string shown;
    };
    write_file("INNER.LSP", "(DEFUN F2 () (CAR 5))\n(DEFUN F1 (N) (LIST N (F2)))\n\n(F1 7)\n");
    write_file("OUTER.LSP", "(SETQ Q 1)\n(LOAD 'INNER.LSP)\n");
    write_file("BAD.LSP", "(SETQ Q 2)\n(LIST 1 '@X)\n");
    // The expected lines end in CR CR LF: the program's CR LF passes through the terminal, whose
    // output mapping turns the LF into CR LF.
    const row rows[] = {
        {"a nested call: the form that failed, then each call with its arguments",
         {"(DEFUN AVG (L) (/ (CAR L) 2))", "(DEFUN TOP (X) (LIST (AVG X)))"},
         "(TOP 5)",
         "?..> ",
         "Error : Parameter of CAR must be a list\r\r\n"
         "  at (CAR L)\r\r\n"
         "  in (AVG 5)\r\r\n"
         "  in (TOP 5)\r\r\n"
         "?..> "},
        {"an argument of a call inside a function: the argument, not the call",
         {"(DEFUN SQ (X) (* X X))", "(DEFUN P (X) (+ 1 (SQ (CAR X))))"},
         "(P 5)",
         "?..> ",
         "Error : Parameter of CAR must be a list\r\r\n"
         "  at (CAR X)\r\r\n"
         "  in (P 5)\r\r\n"
         "?..> "},
        {"a file loaded by a loaded file: each file and the line of its form",
         {},
         "(LOAD 'OUTER.LSP)",
         "?..> ?..> ?..> ",
         "Error : Parameter of CAR must be a list\r\r\n"
         "  at (CAR 5)\r\r\n"
         "  in (F2)\r\r\n"
         "  in (F1 7)\r\r\n"
         "  file INNER.LSP line 4\r\r\n"
         "  loaded from OUTER.LSP line 2\r\r\n"
         "?..> ?..> ?..> "},
        {"a call without arguments stands in its place among the others",
         {"(DEFUN C (Y) (CAR Y))", "(DEFUN B () (C 5))", "(DEFUN A (X) (LIST (B) X))"},
         "(A 1)",
         "?..> ",
         "Error : Parameter of CAR must be a list\r\r\n"
         "  at (CAR Y)\r\r\n"
         "  in (C 5)\r\r\n"
         "  in (B)\r\r\n"
         "  in (A 1)\r\r\n"
         "?..> "},
        {"a failing form in the tail of a body: the form, not the body",
         {"(DEFUN G (X) (IF X (+ X 1) 0))"},
         "(G 'A)",
         "?..> ",
         "Error : Numeric type for + Expected\r\r\n"
         "  at (+ X 1)\r\r\n"
         "  in (G A)\r\r\n"
         "?..> "},
        {"a CAR of a variable in the tail of a body",
         {"(DEFUN F (X) (IF (> X 0) (CAR X) 0))"},
         "(F 5)",
         "?..> ",
         "Error : Parameter of CAR must be a list\r\r\n"
         "  at (CAR X)\r\r\n"
         "  in (F 5)\r\r\n"
         "?..> "},
        {"a CONS onto a number in the tail of a body",
         {"(DEFUN H (X) (IF X (CONS 1 X) 0))"},
         "(H 2)",
         "?..> ",
         "Error : Second parameter of CONS must be list\r\r\n"
         "  at (CONS 1 X)\r\r\n"
         "  in (H 2)\r\r\n"
         "?..> "},
        {"too few arguments name the function",
         {"(DEFUN SQ (X) (* X X))"},
         "(SQ)",
         "?..> ",
         "Error : Too few params\r\r\n"
         "  in (SQ)\r\r\n"
         "?..> "},
        {"too many arguments name the function and what it was given",
         {"(DEFUN SQ (X) (* X X))"},
         "(SQ 1 (+ 1 1))",
         "?..> ",
         "Error : Too many params\r\r\n"
         "  in (SQ 1 (+ 1 1))\r\r\n"
         "?..> "},
        {"a rest parameter's values stand in the call",
         {"(DEFUN R (A &REST MORE) (CAR A))"},
         "(R 1 2 3)",
         "?..> ",
         "Error : Parameter of CAR must be a list\r\r\n"
         "  at (CAR A)\r\r\n"
         "  in (R 1 2 3)\r\r\n"
         "?..> "},
        {"the same call made from a function's body, its records in the call's frame",
         {"(DEFUN R (A &OPTIONAL B &REST MORE) (CAR A))", "(DEFUN RUN () (R 1 2 3 4))"},
         "(RUN)",
         "?..> ",
         "Error : Parameter of CAR must be a list\r\r\n"
         "  at (CAR A)\r\r\n"
         "  in (R 1 2 3 4)\r\r\n"
         "  in (RUN)\r\r\n"
         "?..> "},
        {"a reader error in a loaded file: the line and the column",
         {},
         "(LOAD 'BAD.LSP)",
         " ? > ?..> ",
         "Error : \",\" only in \",@\"\r\r\n"
         "\r\r\n"
         "Error :  \")\" Expected\r\r\n"
         "  at BAD.LSP line 2 column 10\r\r\n"
         " ? > ?..> "},
        {"an error at the top level: the form is on the screen already",
         {},
         "(CAR 5)",
         "?..> ",
         "Error : Parameter of CAR must be a list\r\r\n?..> "},
    };
    for (const row& r : rows) {
        pty_session s(dir.path(), env);
        ASSERT_TRUE(s.wait_for("[1]> ")) << r.what << "\n" << s.shown();
        // Each setup line succeeds, so after n of them the prompt is [n+1]>; two setup lines leave
        // the form typed at [3]>.
        int prompt = 1;
        for (const std::string& line : r.setup) {
            s.type(line + "\r");
            // Waiting for the next numbered prompt both paces the typing and shows that the setup
            // form did not fail.
            ASSERT_TRUE(s.wait_for("[" + std::to_string(++prompt) + "]> ")) << r.what << "\n" << s.shown();
        }
        s.type(r.form + "\r");
        // Output arrives while the session runs, so the marker must appear before the block is cut
        // out.
        ASSERT_TRUE(s.wait_for(r.marker)) << r.what << "\n" << s.shown();
        EXPECT_EQ(error_block(s, r.marker), r.shown) << r.what << "\n" << s.shown();
        // Quitting with exit code 0 shows the session still works after the error.
        s.type("(QUIT)\r");
        EXPECT_EQ(s.wait_exit(), 0) << r.what;
    }
}

// ASSERT cannot end a function that returns a value, so any wait that fails leaves "(no prompt)",
// which no caller's pattern matches.
std::string where::runaway(const std::string& definition, const std::string& call) {
    pty_session s(dir.path(), env);
    std::string block = "(no prompt)";
    if (s.wait_for("[1]> ")) {
        s.type(definition + "\r");
        if (s.wait_for("[2]> ")) {
            s.type(call + "\r");
            if (s.wait_for("?..> ")) block = error_block(s, "?..> ");
        }
    }
    // QUIT is typed whatever happened, so the session always has a way to end before wait_exit.
    s.type("(QUIT)\r");
    EXPECT_EQ(s.wait_exit(), 0) << s.shown();
    return block;
}

// A runaway recursion stays readable: eight calls and a count of the rest.
TEST_F(where, ARunawayRecursionShowsEightCallsAndCountsTheRest) {
    // (DOWN 0) recurses with -1, -2 and so on, so every call line shown holds a negative argument.
    std::string block = runaway("(DEFUN DOWN (N) (+ 1 (DOWN (- N 1))))", "(DOWN 0)");
    std::smatch m;
    // Group 1 holds the eight call lines and group 3 the count; group 2 is only the repeated line
    // inside group 1.
    ASSERT_TRUE(std::regex_search(block, m,
                                  std::regex("^Error : Stack overflow\r\r\n  at \\(DOWN \\(- N 1\\)\\)\r\r\n"
                                             "((  in \\(DOWN -[0-9]+\\)\r\r\n){8})  \\.\\.\\. ([0-9,]+) more\r\r\n\\?\\.\\.> $")))
        << block;
    // Innermost first: the arguments count down from the caller to the callee.
    std::string calls = m[1];
    std::regex number("-[0-9]+");
    std::vector<long> args;
    for (auto i = std::sregex_iterator(calls.begin(), calls.end(), number); i != std::sregex_iterator(); ++i)
        args.push_back(std::stol(i->str()));
    ASSERT_EQ(args.size(), 8u);
    // Innermost first means each next line is one call further out, whose argument is one larger:
    // -20001 is followed by -20000.
    for (size_t i = 1; i < args.size(); ++i) EXPECT_EQ(args[i], args[i - 1] + 1) << block;
    // Thousands are grouped, and the count is the rest of the recursion.
    std::string count = m[3];
    // At least one comma is required, so the pattern alone already rules out counts under 1,000.
    EXPECT_TRUE(std::regex_match(count, std::regex("[0-9]{1,3}(,[0-9]{3})+"))) << count;
    count.erase(std::remove(count.begin(), count.end(), ','), count.end());
    // Commas are removed before stol, which would stop at the first comma: "12,345" would give 12.
    EXPECT_GT(std::stol(count), 10000);
}

// The same through a function without parameters. The stack may run out in
// the call or as LIST is about to run: either is the form at fault.
TEST_F(where, ARunawayRecursionWithoutArgumentsCountsTheRestToo) {
    // The "at" line is optional here, and its alternation is group 2; the repeated call line is
    // group 3, so the count is group 4.
    std::string block = runaway("(DEFUN DEEPER () (LIST (DEEPER)))", "(DEEPER)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(block, m,
                                  std::regex("^Error : Stack overflow\r\r\n(  at \\((DEEPER|LIST \\(DEEPER\\))\\)\r\r\n)?"
                                             "(  in \\(DEEPER\\)\r\r\n){8}  \\.\\.\\. ([0-9,]+) more\r\r\n\\?\\.\\.> $")))
        << block;
    std::string count = m[4];
    count.erase(std::remove(count.begin(), count.end(), ','), count.end());
    EXPECT_GT(std::stol(count), 10000);
}

// Ctrl-C in a loop of a function: the same lines as an error there.
TEST_F(where, AnInterruptShowsTheCallsThatWereRunning) {
    pty_session s(dir.path(), env);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    s.type("(SETQ K 0)\r");
    ASSERT_TRUE(s.wait_for("[2]> ")) << s.shown();
    s.type("(DEFUN SPIN (N) (LOOP (SETQ K (+ K N))))\r");
    ASSERT_TRUE(s.wait_for("[3]> ")) << s.shown();
    // A Ctrl-C that comes while the line is still being read interrupts the
    // reader (" ? > "): the form is typed again.
    bool interrupted_run = false;
    // Up to five tries: an interrupt that meets the reader shows " ? > ", and the form is typed
    // again.
    for (int attempt = 0; attempt < 5 && !interrupted_run; ++attempt) {
        s.type("(SPIN 1)\r");
        // The echo of the typed line shows the session has taken the form before the test waits
        // for it to run.
        ASSERT_TRUE(s.wait_for("(SPIN 1)\r\n")) << s.shown();
        ASSERT_TRUE(s.wait_until_running()) << s.shown();
        // press, not type: type waits for the editor to read key by key, but while SPIN runs, the
        // Ctrl-C must reach the session as the interrupt signal.
        s.press(ctrl_c);
        // "> " ends both " ? > " and "?..> ", so this waits for either outcome; the earlier
        // matches keep an old prompt from being matched again.
        ASSERT_TRUE(s.wait_for("> ")) << s.shown();
        // Only "?..> " means the running form was interrupted, not the reader.
        interrupted_run = s.output().ends_with("?..> ");
    }
    ASSERT_TRUE(interrupted_run) << s.shown();
    EXPECT_EQ(error_block(s, "?..> "),
              "Error : Interrupted\r\r\n"
              "  at (LOOP (SETQ K (+ K N)))\r\r\n"
              "  in (SPIN 1)\r\r\n"
              "?..> ");
    s.type("(QUIT)\r");
    EXPECT_EQ(s.wait_exit(), 0);
}

// A line longer than the terminal is cut, so that none wraps.
TEST_F(where, LinesAreCutToTheWidthOfTheTerminal) {
    // With 40 columns, the call line is cut to 39 characters, "  in (LONG (1000 2000 3000 4000
    // 5000..." with the dots counted, so it stays one column short of the edge.
    pty_session s(dir.path(), env, "tarvo", 40);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    s.type("(DEFUN LONG (L) (CAR (CAR L)))\r");
    ASSERT_TRUE(s.wait_for("[2]> ")) << s.shown();
    s.type("(LONG '(1000 2000 3000 4000 5000 6000 7000 8000 9000))\r");
    ASSERT_TRUE(s.wait_for("?..> ")) << s.shown();
    EXPECT_EQ(error_block(s, "?..> "),
              "Error : Parameter of CAR must be a list\r\r\n"
              "  at (CAR (CAR L))\r\r\n"
              "  in (LONG (1000 2000 3000 4000 5000...\r\r\n"
              "?..> ");
    s.type("(QUIT)\r");
    EXPECT_EQ(s.wait_exit(), 0);
}

}  // namespace
