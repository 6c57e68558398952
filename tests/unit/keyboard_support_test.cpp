// The pieces of keyboard line editing that need no terminal: where the
// prompt begins, which lines the history keeps, which names Tab offers.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver/completion.h"
#include "driver/session.h"
#include "platform/big_stack.h"
#include "platform/line_editor.h"
#include "values/interp.h"
#include "values/tables.h"

namespace tarvo {
namespace {

// The split is made after the last CR or LF. A tail that holds a control character gives an empty
// prompt, and the whole text then counts as before.
TEST(SplitPrompt, TheTextAfterTheLastLineBreakIsThePrompt) {
    struct split_case {
        std::string_view pending, before, prompt;
    };
    // In "a\nb\rtail" the last break is the CR at index 3, so before is "a\nb\r" and the prompt is
    // "tail".
    const split_case cases[] = {
        {"3\r\n\r\n[2]> ", "3\r\n\r\n", "[2]> "},
        {"\r\nError : x\r\n ? > ", "\r\nError : x\r\n", " ? > "},
        {"[1]> ", "", "[1]> "},
        {"", "", ""},
        {"done\r\n", "done\r\n", ""},
        {"a\nb\rtail", "a\nb\r", "tail"},
        // Control characters in the tail would confuse the redraw: written as they are.
        {"x\r\n\x1b[Hab", "x\r\n\x1b[Hab", ""},
        {"1\r\n\tab", "1\r\n\tab", ""},
    };
    for (const auto& c : cases) {
        prompt_split got = split_prompt(c.pending);
        EXPECT_EQ(got.before, c.before) << c.pending;
        EXPECT_EQ(got.prompt, c.prompt) << c.pending;
    }
}

// worth_keeping takes the new line and the previous one. It refuses lines that are empty or made
// only of blanks and tabs, as well as exact repeats, so " (+ 1 2)" differs from "(+ 1 2)".
TEST(HistoryKeeps, NoBlankLinesAndNoLineTwiceInARow) {
    EXPECT_TRUE(worth_keeping("(+ 1 2)", ""));
    EXPECT_TRUE(worth_keeping("(+ 1 2)", "(+ 1 3)"));
    EXPECT_TRUE(worth_keeping(" (+ 1 2)", "(+ 1 2)"));
    EXPECT_FALSE(worth_keeping("(+ 1 2)", "(+ 1 2)"));
    EXPECT_FALSE(worth_keeping("", "x"));
    EXPECT_FALSE(worth_keeping(" \t ", "x"));
}

// TARVO_HISTORY wins whenever it is set, and set to empty it gives an empty path. Next comes an
// absolute XDG_STATE_HOME with "/tarvo/history" added, then HOME with
// "/.local/state/tarvo/history", and otherwise an empty path.
TEST(HistoryPath, OwnSettingFirstThenTheStateFolder) {
    struct path_case {
        const char *own, *state, *home, *expected;
    };
    const path_case cases[] = {
        {"/tmp/h", "/s", "/home/u", "/tmp/h"},
        {"", "/s", "/home/u", ""},
        {nullptr, "/s", "/home/u", "/s/tarvo/history"},
        {nullptr, "relative", "/home/u", "/home/u/.local/state/tarvo/history"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/state/tarvo/history"},
        {nullptr, nullptr, nullptr, ""},
    };
    // setenv is told to overwrite, and a null value unsets the variable, so every case starts from
    // exactly the three values it lists.
    auto set = [](const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    };
    // The three variables are recorded first and restored after the loop. A variable that was
    // unset before is unset again.
    std::string saved[3];
    const char* names[] = {"TARVO_HISTORY", "XDG_STATE_HOME", "HOME"};
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        if (v) saved[i] = v;
    }
    for (const auto& c : cases) {
        set("TARVO_HISTORY", c.own);
        set("XDG_STATE_HOME", c.state);
        set("HOME", c.home);
        EXPECT_EQ(default_history_path(), c.expected);
    }
    for (int i = 0; i < 3; ++i) set(names[i], had[i] ? saved[i].c_str() : nullptr);
}

// The candidates after a session has defined the given things.
std::vector<std::string> candidates_after(const std::string& input, std::string_view typed) {
    std::vector<std::string> found;
    // The session runs on a 64 MiB stack, with stack_limit placed 1 MiB above its low end as a
    // margin.
    run_with_stack(size_t{64} << 20, [&](uintptr_t low) {
        scripted_console screen(input);
        interp I(screen);
        I.stack_limit = low + (size_t{1} << 20);
        run_session(I);
        // Candidates are read from the interpreter after run_session has consumed the whole input,
        // so redefinitions count.
        found = completion_candidates(I, typed);
        return 0;
    });
    return found;
}

TEST(Completion, OffersOperatorsFunctionsMacrosAndVariablesWhateverTheCase) {
    std::string defs =
        "(defun lo-fun (x) (list x))\n(defmacro lo-mac (x) (list x))\n(setq lo-var 1)\n(setq |lo-low| 2)\n"
        "(defun lo-fun (y) (list y))\n(setq lo-var 3)\n";
    using names = std::vector<std::string>;
    // Matching ignores letter case, and the names come out upper-case and sorted. lo-fun and
    // lo-var were each defined twice but appear once, and operators such as LOAD are mixed with
    // the user's names.
    EXPECT_EQ(candidates_after(defs, "lo"), (names{"LO-FUN", "LO-MAC", "LO-VAR", "LOAD", "LOAD-FONT", "LOAD-KEYB", "LOOP"}));
    EXPECT_EQ(candidates_after(defs, "Lo-"), (names{"LO-FUN", "LO-MAC", "LO-VAR"}));
    // A name written between bars keeps its bars and its letter case.
    EXPECT_EQ(candidates_after(defs, "|LO"), (names{"|lo-low|"}));
    // '/' in the prefix is an ordinary character, so only STRING/= begins with "STRING/".
    EXPECT_EQ(candidates_after(defs, "string/"), (names{"STRING/="}));
    // A prefix that matches nothing gives an empty list, not an error.
    EXPECT_EQ(candidates_after(defs, "zz"), names{});
    // With nothing defined and nothing typed, every operator in KWLIST must be offered.
    names everything = candidates_after("", "");
    for (std::string_view k : KWLIST)
        EXPECT_TRUE(std::find(everything.begin(), everything.end(), k) != everything.end()) << k;
}

// Tab completes nothing where the reader would be inside a string.
TEST(Completion, NothingIsCompletedInsideAString) {
    struct row {
        const char* before_cursor;
        bool starts_inside;  // a string opened on an earlier line of the form
        bool inside;
    };
    // #\" is a character and opens no string. A ';' outside a string starts a comment, so a later
    // quote does not count, while inside a string ';' is literal. Starting inside means the first
    // quote closes the string.
    const row rows[] = {
        {"(LOAD \"ex", false, true},
        {"\"", false, true},
        {"(LIST \"a\" \"b\" \"", false, true},
        {"(LOAD \"ex\") (ca", false, false},
        {"(LIST \"a\" \"b\" ca", false, false},
        {"(PRINT #\\\" ca", false, false},
        {"(PRINT #\\\" \"ca", false, true},
        {"(CAR X) ; say \"hi", false, false},
        {"(SETQ S \"a;b", false, true},
        {"(ca", false, false},
        {"", false, false},
        {"more ex", true, true},
        {"end\" (ca", true, false},
        {"; no comment in a string \" ca", true, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(inside_string(r.before_cursor, r.starts_inside), r.inside) << r.before_cursor;
}

}  // namespace
}  // namespace tarvo
