// Line editing, history, completion and Ctrl-D, typed on a terminal.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "pty_session.h"

namespace {

namespace fs = std::filesystem;
using namespace tarvo::testing;
using namespace tarvo::testing::keys;

// Joins text and key sequences into one string to type, e.g. {"(+ 1 2)", left, left, "4"}.
std::string cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (auto p : parts) s += p;
    return s;
}

// What a line of output leaves on the screen: characters written over one
// another as Backspace moves the cursor back; trailing blanks dropped.
std::string visible(std::string_view written) {
    // Models one screen row: Backspace moves the cursor left without erasing and stops at column
    // 0; any other byte overwrites at the cursor or extends the row. For example, "ab\b\bc" leaves
    // "cb".
    std::string line;
    size_t cursor = 0;
    for (char c : written) {
        if (c == '\b') {
            if (cursor > 0) --cursor;
            continue;
        }
        if (cursor == line.size()) line += c;
        else line[cursor] = c;
        ++cursor;
    }
    // If the row is all blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and the result
    // is empty.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

struct typed_case {
    const char* what;
    std::string keys;  // Enter follows
    const char* value;
};

// Types each case at the next prompt and checks the value of the line as edited.
void run_cases(pty_session& s, const std::vector<typed_case>& cases, int first_prompt) {
    // Each Enter yields a value and the next prompt, so the case at index k ends at prompt
    // first_prompt + k + 1.
    int prompt = first_prompt;
    for (const auto& c : cases) {
        s.type(c.keys);
        // Enter is typed separately, so type again waits for the editor to be reading before
        // sending it.
        s.type(enter);
        ASSERT_TRUE(s.wait_for_value(c.value, ++prompt)) << c.what << "\n" << s.shown();
    }
}

struct keyboard : ::testing::Test {
    work_folder dir;
    // The history lives in the test's own folder, so each test starts without one and no test sees
    // another's.
    fs::path history = dir.path() / "history";
    std::vector<std::pair<std::string, std::string>> env{{"TARVO_HISTORY", history.string()}};
};

TEST_F(keyboard, APlainLineShowsAsItAlwaysHas) {
    pty_session s(dir.path(), env);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    s.type("(+ 1 2)\r");
    ASSERT_TRUE(s.wait_for_value("3", 2)) << s.shown();
    // The prompt, the line as typed, the cursor at the start of the next line, the value.
    EXPECT_NE(s.output().find("\r\r\n\r\r\n[1]> (+ 1 2)\r\n3\r\r\n\r\r\n[2]> "), std::string::npos) << s.shown();
}

TEST_F(keyboard, EditingKeysChangeTheLineThatIsRead) {
    pty_session s(dir.path(), env);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    // Traces: "(+ 1 2)" with Left twice puts the cursor before "2", so typing 4 gives (+ 1 42) =
    // 43; "2 21", Home, "(* ", End, ")" gives (* 2 21) = 42; Ctrl-W removes "oops", leaving (+ 40
    // 5) = 45.
    run_cases(s,
              {
                  {"arrows move the cursor", cat({"(+ 1 2)", left, left, "4"}), "43"},
                  {"Home and End", cat({"2 21", home, "(* ", end, ")"}), "42"},
                  {"Ctrl-U clears the line", cat({"(junk junk", ctrl_u, "(- 50 6)"}), "44"},
                  {"Ctrl-W deletes the word before the cursor", cat({"(+ 40 oops", ctrl_w, "5)"}), "45"},
                  {"Backspace", cat({"(+ 40 7", backspace, "6)"}), "46"},
                  {"typing in the middle", cat({"(+ 40 )", left, "7"}), "47"},
              },
              1);
}

TEST_F(keyboard, ArrowsRecallEarlierLinesOfTheSession) {
    pty_session s(dir.path(), env);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    // After three entries the history from newest is 101, 102, 101, so Up three times then Down
    // gives 102; then Up recalls (+ 100 2), two Backspaces drop "2)", and "9)" makes (+ 100 9) =
    // 109.
    run_cases(s,
              {
                  {"first line", "(+ 100 1)", "101"},
                  {"second line", "(+ 100 2)", "102"},
                  {"two lines back", cat({up, up}), "101"},
                  {"up three, down one", cat({up, up, up, down}), "102"},
                  {"a recalled line edited", cat({up, backspace, backspace, "9)"}), "109"},
              },
              1);
}

TEST_F(keyboard, HistoryCarriesOverToTheNextSessionWithoutBlankOrRepeatedLines) {
    {
        pty_session first(dir.path(), env);
        ASSERT_TRUE(first.wait_for("[1]> ")) << first.shown();
        run_cases(first, {{"kept", "(* 11 11)", "121"}, {"kept once", "(+ 1 2)", "3"}}, 1);
        // The empty line and the line of spaces leave the prompt at [3], so the repeated (+ 1 2)
        // ends with prompt 4.
        first.type("\r   \r(+ 1 2)\r");  // a blank line, a line of spaces, the same line again
        ASSERT_TRUE(first.wait_for_value("3", 4)) << first.shown();
        first.type(ctrl_d);
        EXPECT_EQ(first.wait_exit(), 0) << first.shown();
    }
    ASSERT_TRUE(fs::exists(history));
    pty_session second(dir.path(), env);
    ASSERT_TRUE(second.wait_for("[1]> ")) << second.shown();
    // Two Ups give 121 only if the file kept neither the blank lines nor the second (+ 1 2).
    run_cases(second, {{"the line before the last one", cat({up, up}), "121"}}, 1);
}

TEST_F(keyboard, HistoryFileKeepsTheNewest1000Lines) {
    {
        pty_session first(dir.path(), env);
        ASSERT_TRUE(first.wait_for("[1]> ")) << first.shown();
        // The values 1001 to 2005 are typed, each number evaluating to itself.
        for (int i = 1; i <= 1005; ++i) {
            first.type(std::to_string(1000 + i) + "\r");
            ASSERT_TRUE(first.wait_for_value(std::to_string(1000 + i), i + 1)) << first.shown();
        }
        first.type(ctrl_d);
        EXPECT_EQ(first.wait_exit(), 0) << first.shown();
    }
    pty_session second(dir.path(), env);
    ASSERT_TRUE(second.wait_for("[1]> ")) << second.shown();
    // One step further back than the history reaches stays at its oldest line.
    std::string back;
    for (int i = 0; i < 1001; ++i) back += up;
    // The newest 1000 of the values 1001 to 2005 are 1006 to 2005, and the 1001st Up must stay on
    // 1006.
    run_cases(second, {{"the oldest line kept", back, "1006"}}, 1);
}

TEST_F(keyboard, HistoryFileThatCannotBeWrittenOrIsSwitchedOffLosesNothingElse) {
    // plain is a regular file, so plain/history cannot be created under it.
    std::ofstream(dir.path() / "plain").put('x');
    struct setting {
        const char* what;
        std::string value;
    };
    for (const setting& h : {setting{"under a plain file", (dir.path() / "plain" / "history").string()},
                             setting{"switched off", ""}}) {
        pty_session s(dir.path(), {{"TARVO_HISTORY", h.value}});
        ASSERT_TRUE(s.wait_for("[1]> ")) << h.what << "\n" << s.shown();
        // Up must still recall the line within the session when the file is unusable or switched
        // off.
        run_cases(s, {{h.what, "(+ 2 2)", "4"}, {h.what, std::string(up), "4"}}, 1);
        s.type(ctrl_d);
        EXPECT_EQ(s.wait_exit(), 0) << h.what << "\n" << s.shown();
    }
    // No history file turned up anywhere else, HOME included.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("history"), std::string::npos) << entry.path();
    // The failed write must not have turned plain into a folder.
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "plain"));
}

TEST_F(keyboard, TabCompletesOperatorsFunctionsAndVariablesInUpperCase) {
    pty_session s(dir.path(), env);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    // Completion inserts names in upper case: "squ" plus Tab becomes SQUARE-IT, and "my-v" becomes
    // MY-VAR.
    run_cases(s,
              {
                  {"define a function", "(defun square-it (x) (* x x))", "SQUARE-IT"},
                  {"bind a variable", "(setq my-var 7)", "7"},
                  {"a user function", cat({"(squ", tab, "3)"}), "9"},
                  {"a bound variable", cat({"(+ my-v", tab, "1)"}), "8"},
                  {"an operator", cat({"(type-o", tab, "5)"}), "FIXNUM"},
                  // tarvo.lib lies in the folder: completion offers no file names.
                  {"no match is left as typed", cat({"(car '(tar", tab, "))"}), "TAR"},
                  {"nothing inside a string", cat({"(car '(\"ex", tab, "\"))"}), "\"ex\""},
                  {"nothing on a further line of a string", cat({"(car '(\"ab", enter, "ex", tab, "\"))"}),
                   "\"ab\r\r\nex\""},
              },
              1);
    // find differing from rfind means SQUARE-IT shows at least twice: as the DEFUN's value and as
    // completed text.
    EXPECT_NE(s.output().find("SQUARE-IT"), s.output().rfind("SQUARE-IT")) << "inserted in upper case\n"
                                                                              << s.shown();
    EXPECT_NE(s.output().find("MY-VAR"), std::string::npos) << s.shown();
    // A name completed whole rings no bell.
    EXPECT_EQ(s.output().substr(0, s.output().find("(car '(tar")).find('\a'), std::string::npos) << s.shown();
}

TEST_F(keyboard, CtrlDEndsTheSessionOnlyOnAnEmptyLine) {
    pty_session s(dir.path(), env);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    // Ctrl-D on a line with text does not end the session; Enter still reads the line.
    run_cases(s, {{"Ctrl-D with text on the line", cat({"(+ 2 3)", ctrl_d}), "5"}}, 1);
    // A second Ctrl-D, now on the empty line at [2], must end the session with status 0.
    s.type(ctrl_d);
    EXPECT_EQ(s.wait_exit(), 0) << s.shown();
    // Nothing stays visible after the last prompt, as before there was an editor.
    EXPECT_EQ(visible(s.output().substr(s.output().rfind("[2]> ") + 5)), "") << s.shown();
}

}  // namespace
