/*
 * Supplies Tab completion to the console's line editor. offer_completion installs a callback that
 * offers nothing while the cursor sits inside a string. Otherwise completion_candidates gathers
 * the operator keywords, function table entries and global variables whose names begin with the
 * typed text, ignoring letter case. The list is sorted and duplicates are dropped, so a name that
 * is both a function and a variable appears once.
 */
#include "driver/completion.h"

#include <algorithm>

#include "eval/function_table.h"
#include "eval/variables.h"
#include "values/interp.h"
#include "values/tables.h"

namespace tarvo {

namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool begins_with(std::string_view name, std::string_view typed) {
    // An empty typed text matches every name.
    if (name.size() < typed.size()) return false;
    for (size_t i = 0; i < typed.size(); ++i) {
        if (fold(name[i]) != fold(typed[i])) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> completion_candidates(const interp& I, std::string_view typed) {
    std::vector<std::string> found;
    auto consider = [&](std::string_view name) {
        if (begins_with(name, typed)) found.emplace_back(name);
    };
    for (std::string_view k : KWLIST) consider(k);
    for (const FUNCTABLE* f = I.FUNCTAB; f; f = f->next) consider(f->name->name->view());
    for (const VARTABLE* v = I.GLOBALVAR; v; v = v->next) consider(v->name->name->view());
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

bool inside_string(std::string_view before_cursor, bool starts_inside) {
    bool open = starts_inside;
    // Scans from the start of the line: in (PRINT "ab the quote opens a string that nothing
    // closes, so the result is true.
    for (size_t i = 0; i < before_cursor.size(); ++i) {
        char c = before_cursor[i];
        if (open) {
            open = c != '"';
        } else if (c == '"') {
            open = true;
        } else if (c == ';') {
            return false;  // a comment, to the end of the line
        } else if (c == '#' && i + 1 < before_cursor.size() && before_cursor[i + 1] == '\\') {
            // With the loop's ++i this steps over the #, the backslash and the character after it.
            i += 2;  // a character such as #\" is no string
        }
    }
    return open;
}

void offer_completion(interp& I) {
    I.con.set_completion([&I](std::string_view typed) {
        // While a line is edited the reader waits for it, so string_open says
        // whether the line begins inside a string.
        if (inside_string(I.con.line_before_cursor(), I.string_open)) return std::vector<std::string>{};
        return completion_candidates(I, typed);
    });
}

}  // namespace tarvo
