// HELP typed at a terminal: the overview, an operator's entry, a definition,
// names that hold a text, close names; and nothing from a loaded file.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pty_session.h"

namespace {

using namespace tarvo::testing;

// The terminal turns each line feed written into CR LF.
std::string on_screen(std::string_view text) {
    // Builds the expected screen text: each '\n' becomes "\r\r\n", the program's CR followed by
    // the terminal's CR LF, so "A\nB" becomes "A\r\r\nB"; other bytes pass unchanged.
    std::string s;
    for (char c : text) s += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
    return s;
}

// shown parts must appear in this order in the text printed after the echo of typed; a set
// not_shown must be absent from it and also makes the awaited value empty.
struct help_case {
    const char* typed;
    std::vector<const char*> shown;  // in this order, each a run of whole lines
    const char* not_shown = nullptr;
};

TEST(help, ATerminalIsToldAboutNamesAndTheValueBeforeIsShownAgain) {
    work_folder dir;
    // The library defines CADR, so (HELP) lists it under the standard library and (HELP "ca")
    // finds it among library functions.
    std::ofstream(dir.path() / "tarvo.lib") << "(DEFUN CADR (%L) (CAR (CDR %L)))\n";
    // Loaded by the last case, which checks that none of these three HELP calls prints anything
    // containing "Operators".
    std::ofstream(dir.path() / "quiet.lsp") << "(HELP)\n(HELP CAR)\n(HELP \"CA\")\n";
    const help_case cases[] = {
        {"(HELP)",
         {"(HELP NAME) or (HELP 'NAME) shows what an operator does",
          "Operators:\n  Arithmetic: + - * / SQRT SIN COS EXP RANDOM\n", "  Lists: CAR CDR CONS LIST\n",
          "The standard library (tarvo.lib): CADR\nYour functions and macros: SCALE SQ\nThe manual: "}},
        {"(HELP CAR)",
         {"CAR, CDR (Lists)\n- (CAR L): the first element of the list L; () for the empty list.\n",
          "Messages:\n", "- Parameter of CAR must be a list, Parameter of CDR must be a list: not a list\n",
          "Example:\n  [1]> (CAR '(A B C))\n  A\n"}},
        {"(HELP 'DOLOOP)", {"DOLIST, DOLOOP (Loops)\n"}},
        {"(HELP SQ)", {"SQ is a function:\n(DEFUN SQ (X)\n    (* X X))\n"}},
        {"(HELP \"ca\")",
         {"Operators: CAR CATCH\nLibrary functions: CADR\nYour functions and macros: SCALE\n"
          "Variables: CASH\n"}},
        {"(HELP CASH)", {"CASH is a variable; its value: 5\n"}},
        {"(HELP SCLAE)", {"SCLAE is not an operator, a function or a variable.\nClose names: SCALE\n"}},
        {"(HELP CRA)", {"Close names: CAR\n"}},
        {"(LOAD 'quiet.lsp)", {"QUIET.LSP Loaded\nT\n"}, "Operators"},
    };
    pty_session s(dir.path(), {{"TARVO_HISTORY", ""}});
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    // Three forms on one line use prompts 1 to 3, so the last value, 5, comes before prompt [4];
    // every HELP case after this must show 5 again.
    s.type("(DEFUN SQ (X) (* X X)) (DEFUN SCALE (X) (* X 2)) (SETQ CASH 5)\r");
    ASSERT_TRUE(s.wait_for_value("5", 4)) << s.shown();
    int prompt = 4;
    // mark lets the echo search skip earlier output, so a repeated typed line finds its own echo.
    size_t mark = s.output().size();
    for (const help_case& c : cases) {
        const std::string echo = std::string(c.typed) + "\r\n";
        s.type(std::string(c.typed) + "\r");
        ASSERT_TRUE(s.wait_for(echo)) << c.typed << "\n" << s.shown();
        const size_t from = s.output().find(echo, mark) + echo.size();
        // HELP leaves the result as it was: the value before is shown again.
        const std::string value = c.not_shown ? "" : "5";
        // For the LOAD case, its T is already among the shown parts, so only the blank line and
        // the next prompt are awaited.
        ASSERT_TRUE(s.wait_for_value(value, ++prompt)) << c.typed << "\n" << s.shown();
        const std::string said = s.output().substr(from);
        mark = s.output().size();
        // Each part is searched from where the previous one began, so parts found out of order
        // fail.
        size_t at = 0;
        for (const char* part : c.shown) {
            at = said.find(on_screen(part), at);
            ASSERT_NE(at, std::string::npos) << c.typed << ": " << part << "\n" << s.shown();
        }
        if (c.not_shown) {
            EXPECT_EQ(said.find(c.not_shown), std::string::npos) << c.typed << "\n" << s.shown();
        }
    }
    // BYE must end the session with exit status 0.
    s.type("(BYE)\r");
    EXPECT_EQ(s.wait_exit(), 0) << s.shown();
}

}  // namespace
