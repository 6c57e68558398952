// HELP's entries, made from the manual's operator page, and how HELP cuts
// its text to the width of the terminal.
#include <gtest/gtest.h>

#include <string>

#include "builtins/help.h"
#include "builtins_session_test.h"
#include "values/tables.h"

namespace tarvo {
namespace {

// The names field of each entry is split at blanks and each piece is compared exactly. Every
// operator in KWLIST must be matched by exactly one entry, and that entry must have both text and
// an example.
TEST(help_entries, EveryOperatorHasExactlyOneEntryAndEveryEntryNamesOperators) {
    for (std::string_view op : KWLIST) {
        int entries = 0;
        for (size_t i = 0; i < help_entry_count; ++i) {
            std::string_view names = help_entries[i].names;
            // With end clamped to the size, "CAR CDR" yields "CAR", then "CDR" ending at 7, after
            // which at becomes 8 and the loop stops. An empty names field yields one empty piece.
            for (size_t at = 0; at <= names.size();) {
                size_t end = std::min(names.find(' ', at), names.size());
                if (names.substr(at, end - at) == op) ++entries;
                at = end + 1;
            }
        }
        EXPECT_EQ(entries, 1) << op;
        const help_entry* e = help_entry_of(op);
        ASSERT_NE(e, nullptr) << op;
        EXPECT_FALSE(e->text.empty()) << op;
        EXPECT_FALSE(e->example.empty()) << op;
    }
    // This is the reverse direction: every piece of every entry must be a keyword, so ISKEYWORD
    // must not return 0 for it.
    for (size_t i = 0; i < help_entry_count; ++i) {
        std::string_view names = help_entries[i].names;
        for (size_t at = 0; at <= names.size();) {
            size_t end = std::min(names.find(' ', at), names.size());
            EXPECT_NE(ISKEYWORD(names.substr(at, end - at)), 0) << "not an operator: " << names;
            at = end + 1;
        }
    }
}

// A terminal of a chosen width, typed at from a script.
class terminal_of_width : public scripted_console {
public:
    // Claims to edit lines and reports a fixed column count, so HELP wraps its text to columns_.
    terminal_of_width(std::string input, size_t columns) : scripted_console(std::move(input)), columns_(columns) {}
    bool edits_lines() const override { return true; }
    size_t columns() const override { return columns_; }

private:
    size_t columns_;
};

std::string shown_at_width(const std::string& typed, size_t columns) {
    terminal_of_width con(typed, columns);
    interp I(con);
    testing::run_typed(I);
    return con.output();
}

// The words of a screen, one blank between each two.
std::string words(const std::string& screen) {
    // Maps CR and LF to blanks and drops a blank that follows a blank or starts the text. Two
    // screens then match when they differ only in where lines break.
    std::string out;
    for (char c : screen) {
        if (c == '\r' || c == '\n') c = ' ';
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    return out;
}

TEST(help, TextIsWrappedAtBlanksToTheWidthOfTheTerminal) {
    const char* const forms[] = {"(HELP COERCE)", "(HELP \"STRING\")", "(HELP STRNG=)"};
    for (const char* form : forms) {
        // 30 columns forces wrapping, and 1000 columns leaves the text unwrapped.
        const std::string narrow = shown_at_width(std::string(form) + "\n", 30);
        const std::string wide = shown_at_width(std::string(form) + "\n", 1000);
        EXPECT_EQ(words(narrow), words(wide)) << form;
        size_t lines = 0;
        // Measures each CRLF-terminated line of the narrow screen. Every line must fit in fewer
        // than 30 columns.
        for (size_t at = 0, end; (end = narrow.find("\r\n", at)) != std::string::npos; at = end + 2, ++lines)
            EXPECT_LT(end - at, 30u) << form << ": " << narrow.substr(at, end - at);
        // The narrow screen must have more lines than the wide one, which shows that wrapping
        // actually took place.
        EXPECT_GT(lines, static_cast<size_t>(std::count(wide.begin(), wide.end(), '\n'))) << form << "\n" << narrow;
    }
}

}  // namespace
}  // namespace tarvo
