// The tarvo program as a user calls it: --help, --version, bad command
// lines, and runs of a file of forms (tarvo FILE, tarvo -).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_paths.h"
#include "program_run.h"

#include "tarvo_version.h"

namespace {

namespace fs = std::filesystem;

using tarvo::testing::read_file;
using tarvo::testing::run_result;

// Writes the text byte for byte; the temporary stream is closed, and so flushed, at the end of the
// statement, before tarvo is started.
void write_file(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Each test gets its own empty folder under /tmp, which is both tarvo's working folder and the
// place for the files it reads; SetUp makes it and TearDown removes it with all contents.
class tarvo_program : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tarvo-cli-XXXXXX";
        // A fatal assertion in SetUp skips the test body, so dir is never used unset.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs tarvo in dir with the arguments, standard input from a file.
    run_result run(const std::vector<std::string>& args, const std::string& input = "") const {
        return tarvo::testing::run_program(tarvo_path, args, dir, dir, input);
    }

    fs::path dir;
};

TEST_F(tarvo_program, HelpAndVersionGoToStandardOutput) {
    run_result help = run({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    // rfind(prefix, 0) == 0 checks that the text starts with the prefix; here the help text must
    // begin with "usage: tarvo".
    EXPECT_EQ(help.out.rfind("usage: tarvo", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_EQ(help.err, "");
    run_result version = run({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out, "tarvo " + std::string(tarvo::tarvo_version) + "\n");
    EXPECT_EQ(version.err, "");
}

TEST_F(tarvo_program, BadCommandLinesAreUsageErrorsOnStandardError) {
    write_file(dir / "prog.lsp", "(PRINT 1)\n");
    // Unknown options, a lone "--", an option carrying extra letters, two operands, two dashes and
    // an empty argument must all be refused the same way.
    const std::vector<std::vector<std::string>> bad = {
        {"-x"}, {"--helpme"}, {"-C"}, {"--"}, {"-cx"}, {"prog.lsp", "extra"}, {"-", "-"}, {""},
    };
    for (const auto& args : bad) {
        run_result r = run(args);
        // Only the first two arguments are shown in failure messages, which covers every row,
        // since none has more than two.
        std::string shown = args[0] + (args.size() > 1 ? " " + args[1] : "");
        EXPECT_EQ(r.exit_code, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("tarvo: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_NE(r.err.find("usage: tarvo"), std::string::npos) << shown;
    }
}

TEST_F(tarvo_program, NoArgumentAndDashCStillStartSessions) {
    run_result fresh = run({}, "(+ 1 2)\n");
    EXPECT_EQ(fresh.exit_code, 0);
    // The banner starts with two spaces, and results are echoed after the "[N]> " prompt with CR
    // LF line ends.
    EXPECT_EQ(fresh.out.rfind("  Tarvo Lisp 1.0", 0), 0u) << fresh.out;
    EXPECT_NE(fresh.out.find("[1]> 3\r\n"), std::string::npos) << fresh.out;
    // What follows "-c" is ignored: without a saved image a new session starts.
    run_result restart = run({"-c", "ignored"}, "(+ 1 2)\n");
    EXPECT_EQ(restart.exit_code, 0);
    EXPECT_NE(restart.out.find("Warning : the saved session cannot be restored"), std::string::npos) << restart.out;
    EXPECT_NE(restart.out.find("[1]> 3\r\n"), std::string::npos) << restart.out;
    EXPECT_EQ(restart.err, "");
}

TEST_F(tarvo_program, AFileRunsWithoutBannerPromptsOrValues) {
    write_file(dir / "prog.lsp",
               "(SETQ X 5)\n"
               "(+ X 1)\n"
               "(PRINT X)\n"
               "(PRINC \"text\")\n");
    run_result r = run({"prog.lsp"});
    EXPECT_EQ(r.exit_code, 0);
    // Only PRINT and PRINC write anything: PRINT writes the value followed by CR LF, and PRINC
    // writes the string here with its quotes and no line end. The results of SETQ and + are not
    // shown.
    EXPECT_EQ(r.out, "5\r\n\"text\"");
    EXPECT_EQ(r.err, "");
}

// Errors name the file and the line where the failing form starts, and the
// forms after a failing one still run.
TEST_F(tarvo_program, ErrorsShowTheLineWhereTheFailingFormStarts) {
    struct row {
        const char* what;
        std::string program;
        std::string out;
        std::string err;
    };
    const row rows[] = {
        {"line feeds, comments and blank lines",
         "; setup\n(SETQ X 5)\n\n;; a second comment\n(CAR X)\n(PRINT X)\n",
         "5\r\n",
         "p.lsp:5: Error : Parameter of CAR must be a list\n"},
        {"CR LF line ends",
         "(SETQ X 5)\r\n\r\n(CAR X)\r\n(PRINT (+ X 1))\r\n",
         "6\r\n",
         "p.lsp:3: Error : Parameter of CAR must be a list\n"},
        {"a form over several lines, with a comment inside",
         "(PRINT 1)\n(LIST 1 ; one\n  2\n  (CAR 3))\n(PRINT 2)\n",
         "1\r\n2\r\n",
         "p.lsp:2: Error : Parameter of CAR must be a list\n"},
        {"two forms on one line after a string of two lines",
         "(SETQ S \"a\nb\")\n(PRINT 1) (CAR 2) (CDR 3)\n",
         "1\r\n",
         "p.lsp:3: Error : Parameter of CAR must be a list\n"
         "p.lsp:3: Error : Parameter of CDR must be a list\n"},
        {"a reader error, then the rest of the line read as forms",
         "(PRINT 1)\n\n'@(PRINT 2)\n",
         "1\r\n2\r\n",
         "p.lsp:3: Error : \",\" only in \",@\"\n"},
    };
    for (const row& r : rows) {
        write_file(dir / "p.lsp", r.program);
        run_result got = run({"p.lsp"});
        // One failing form makes the exit code 1, even though the forms after it still run.
        EXPECT_EQ(got.exit_code, 1) << r.what;
        EXPECT_EQ(got.out, r.out) << r.what;
        EXPECT_EQ(got.err, r.err) << r.what;
    }
}

TEST_F(tarvo_program, QuitEndsTheRunAndAnEarlierFailureStillCounts) {
    struct row {
        std::string program;
        int exit_code;
        std::string out;
    };
    // QUIT and BYE stop the run at once, even in the middle of a line. In the third row the
    // earlier CAR error keeps the exit code at 1 although QUIT is reached.
    const row rows[] = {
        {"(PRINT 1)\n(QUIT)\n(PRINT 2)\n", 0, "1\r\n"},
        {"(PRINT 1)\n(BYE) (PRINT 2)\n", 0, "1\r\n"},
        {"(CAR 1)\n(QUIT)\n(PRINT 2)\n", 1, ""},
    };
    for (const row& r : rows) {
        write_file(dir / "p.lsp", r.program);
        run_result got = run({"p.lsp"});
        EXPECT_EQ(got.exit_code, r.exit_code) << r.program;
        EXPECT_EQ(got.out, r.out) << r.program;
    }
}

TEST_F(tarvo_program, AFileThatCannotBeReadRunsNothing) {
    // The library would leave a trace if it ran.
    write_file(dir / "tarvo.lib", "(SETQ S (OPEN \"ran.txt\" :DIRECTION :OUTPUT))\n(CLOSE S)\n");
    // A folder named like a program file must be refused just as a missing file is.
    fs::create_directories(dir / "folder.lsp");
    for (const char* name : {"missing.lsp", "folder.lsp"}) {
        run_result r = run({name});
        EXPECT_EQ(r.exit_code, 2) << name;
        EXPECT_EQ(r.out, "") << name;
        // The message is "tarvo: NAME cannot be opened: " followed by a reason whose text is not
        // checked.
        EXPECT_EQ(r.err.rfind(std::string("tarvo: ") + name + " cannot be opened: ", 0), 0u) << r.err;
        // ran.txt would exist if tarvo.lib had been loaded, so its absence shows that nothing ran
        // before the file was refused.
        EXPECT_FALSE(fs::exists(dir / "ran.txt")) << name;
    }
}

TEST_F(tarvo_program, DashReadsTheFormsFromStandardInput) {
    run_result r = run({"-"}, "(PRINT (* 6 7))\n(CAR 1)\n(PRINT 'AFTER)\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "42\r\nAFTER\r\n");
    // With "-" the forms come from standard input, and "-" takes the place of the file name in
    // error messages.
    EXPECT_EQ(r.err, "-:2: Error : Parameter of CAR must be a list\n");
}

TEST_F(tarvo_program, TheStartUpLibraryLoadsOutOfSight) {
    write_file(dir / "tarvo.lib",
               "(DEFUN TWICE (X) (* X 2))\n"
               "(PRINT 'FROM-THE-LIBRARY)\n"
               "(CAR 1)\n");
    write_file(dir / "p.lsp", "(PRINT (TWICE 21))\n");
    run_result r = run({"p.lsp"});
    // A library error is shown but is not the program's failure; the
    // library's output and its " Loaded" line are not shown.
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "42\r\n");
    // A library error carries no line number and leaves the exit code at 0.
    EXPECT_EQ(r.err, "tarvo.lib: Error : Parameter of CAR must be a list\n");
}

// The end of a run is the end of a session: the streams still open are
// recorded in temp (when there is one) and closed.
TEST_F(tarvo_program, TheEndOfARunRecordsTheOpenStreamsAsASessionDoes) {
    // The temp folder has to exist for the end of the run to record the open streams.
    fs::create_directories(dir / "temp");
    write_file(dir / "p.lsp",
               "(SETQ S (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n"
               "(WRITE-LINE \"first\" S)\n"
               "(WRITE-LINE \"second\" S)\n");
    run_result r = run({"p.lsp"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The program never closes S, so both lines reach the file only because the end of the run
    // closes the stream.
    EXPECT_EQ(read_file(dir / "out.txt"), "first\r\nsecond\r\n");
    EXPECT_EQ(read_file(dir / "temp" / "$filename.dat").rfind("out.txt\r\n", 0), 0u);
}

TEST_F(tarvo_program, AnErrorInALoadedFileIsShownAtItsLineAndEachLoadBelowWithoutMarkers) {
    write_file(dir / "part.lsp", "(PRINT 'PART)\n(CAR 1)\n(PRINT 'NOT-REACHED)\n");
    write_file(dir / "p.lsp", "(PRINT 'START)\n(LOAD 'part.lsp)\n(PRINT 'END)\n");
    run_result r = run({"p.lsp"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "START\r\nPART\r\nEND\r\n");
    // The loaded file's name is shown upper-cased, as read from the symbol 'part.lsp, while the
    // name given on the command line keeps its case. The loaded file stops at its error
    // (NOT-REACHED is never printed), but p.lsp goes on to print END.
    EXPECT_EQ(r.err, "PART.LSP:2: Error : Parameter of CAR must be a list\n  loaded from p.lsp:2\n");
}

// Two files deep, inside functions: the file and line of the failing form,
// each LOAD's own, then the calls that stood, innermost first.
TEST_F(tarvo_program, AnErrorInsideFunctionsOfANestedLoadShowsTheLoadsAndTheCalls) {
    write_file(dir / "inner.lsp",
               "(DEFUN SQ (X) (* X X))\n"
               "(DEFUN TWICE (L) (LIST (CAR L) (CAR L)))\n"
               "\n"
               "(TWICE 5)\n"
               "(SQ)\n");
    write_file(dir / "outer.lsp", "(SETQ A 1)\n(LOAD 'inner.lsp)\n");
    write_file(dir / "p.lsp", "(PRINT 'START)\n\n(LOAD 'outer.lsp)\n(SQ 1 2)\n");
    run_result r = run({"p.lsp"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "START\r\n");
    EXPECT_EQ(r.err,
              "INNER.LSP:4: Error : Parameter of CAR must be a list\n"
              "  loaded from OUTER.LSP:2\n"
              "  loaded from p.lsp:3\n"
              "  at (CAR L)\n"
              "  in (TWICE 5)\n"
              "p.lsp:4: Error : Too many params\n"
              "  in (SQ 1 2)\n");
}

}  // namespace
