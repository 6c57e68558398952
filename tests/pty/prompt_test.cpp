// What the prompt shows at a terminal: Ctrl-C while a line or a form is
// typed, the prompt of a form still open, an empty line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pty_session.h"

namespace {

using namespace tarvo::testing;
using namespace tarvo::testing::keys;

struct prompt : ::testing::Test {
    work_folder dir;
    std::vector<std::pair<std::string, std::string>> env{{"TARVO_HISTORY", ""}};
};

struct interrupted_case {
    const char* what;
    // Lines typed before the Ctrl-C, each but the last ended by Enter, with
    // the prompt each further line must get.
    std::vector<std::string> lines;
    std::vector<std::string> prompts;
};

TEST_F(prompt, CtrlCAbandonsWhatIsTypedAndPromptsAgainWithTheSameNumber) {
    const interrupted_case cases[] = {
        {"an empty line", {""}, {}},
        {"a half-typed line", {"(SETQ N (+ N 1"}, {}},
        {"a form over several lines", {"(SETQ N (LIST", "(+ N 1)", "(+ N"}, {"(2> ", "(2> "}},
        {"a string over several lines", {"(SETQ N \"abc", "(SETQ N 5)"}, {"(1 \"> "}},
    };
    for (const auto& c : cases) {
        pty_session s(dir.path(), env);
        ASSERT_TRUE(s.wait_for("[1]> ")) << c.what << "\n" << s.shown();
        s.type("(SETQ N 0)\r");
        ASSERT_TRUE(s.wait_for_value("0", 2)) << c.what << "\n" << s.shown();
        for (size_t i = 0; i < c.lines.size(); ++i) {
            s.type(c.lines[i]);
            if (i + 1 == c.lines.size()) break;
            s.type(enter);
            ASSERT_TRUE(s.wait_for("\n" + c.prompts[i])) << c.what << "\n" << s.shown();
        }
        // Keys still queued when Ctrl-C comes are flushed by the terminal.
        ASSERT_TRUE(s.wait_for(c.lines.back())) << c.what << "\n" << s.shown();
        s.type(ctrl_c);
        ASSERT_TRUE(s.wait_for("Error : Interrupted")) << c.what << "\n" << s.shown();
        s.type("(SETQ N (+ N 1))\r");
        ASSERT_TRUE(s.wait_for_value("1", 3)) << c.what << "\n" << s.shown();
        // The message on a line of its own, the same prompt number, the next
        // line echoed once and evaluated once.
        const std::string& out = s.output();
        size_t at = out.rfind(c.lines.back() + "\r\r\nError : Interrupted");
        ASSERT_NE(at, std::string::npos) << c.what << "\n" << s.shown();
        EXPECT_EQ(out.substr(at + c.lines.back().size()),
                  "\r\r\nError : Interrupted\r\r\n\r\r\n[2]> (SETQ N (+ N 1))\r\n1\r\r\n\r\r\n[3]> ")
            << c.what << "\n" << s.shown();
    }
}

TEST_F(prompt, AnOpenFormShowsWhatIsOpenAndAnEmptyLinePromptsAgain) {
    pty_session s(dir.path(), env);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    struct step {
        const char* keys;  // Enter follows
        const char* shown;  // what follows the keys on the screen
    };
    // The terminal turns each line feed written into CR LF, the one within
    // the string too.
    const step steps[] = {
        {"", "\r\n[1]> "},
        {"'", "\r\n'> "},
        {"X", "\r\nX\r\r\n\r\r\n[2]> "},
        {"(DEFUN F (X)", "\r\n(1> "},
        {"", "\r\n(1> "},
        {"(LIST X", "\r\n(2> "},
        {"\"two", "\r\n(2 \"> "},
        {"lines\"", "\r\n(2> "},
        {"))", "\r\nF\r\r\n\r\r\n[3]> "},
        // A form that ended earlier on the line has its prompt; the open one follows it.
        {"(F 7) (LIST 8", "\r\n(7 \"two\r\r\nlines\")\r\r\n\r\r\n[4]> (1> "},
        {"9)", "\r\n(8 9)\r\r\n\r\r\n[5]> "},
    };
    for (const step& st : steps) {
        s.type(st.keys);
        s.type(enter);
        ASSERT_TRUE(s.wait_for(std::string(st.keys) + st.shown)) << st.keys << "\n" << s.shown();
    }
}

TEST_F(prompt, ALineLongerThan254BytesIsRefusedWholeAndKeptToEdit) {
    pty_session s(dir.path(), env);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    std::string ones;
    for (int i = 0; i < 150; ++i) ones += "1 ";
    const std::string long_line = "(+ " + ones + ")";
    s.type(long_line);
    s.type(enter);
    ASSERT_TRUE(s.wait_for("Line too long (304 bytes, at most 254): not read; Up brings it back\r\r\n[1]> "))
        << s.shown();
    // Nothing of it was read: the next line is a form of its own.
    s.type("(+ 1 2)\r");
    ASSERT_TRUE(s.wait_for_value("3", 2)) << s.shown();
    // Two lines back is the long one, whole: without its last 30 ones it fits.
    std::string edit = std::string(up) + std::string(up);
    for (int i = 0; i < 61; ++i) edit += backspace;
    s.type(edit + ")\r");
    ASSERT_TRUE(s.wait_for_value("120", 3)) << s.shown();
}

}  // namespace
