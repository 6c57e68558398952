// HELP: the manual's operator entries, the definitions of functions and the
// names that hold a text, written for a person at the keyboard.
#include "builtins/help.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "eval/function_table.h"
#include "eval/variables.h"
#include "persist/persist.h"
#include "platform/install_paths.h"
#include "printer/printer.h"
#include "values/interp.h"
#include "values/tables.h"

namespace tarvo {

namespace {

// Text for the screen, each line wrapped at blanks to the terminal's width.
class screen_text {
public:
    // The usable width is the console's column count, taken as at least 24, less one, so 80
    // columns give lines of at most 79 characters and a console reporting fewer than 24 still gets
    // 23.
    explicit screen_text(interp& I) : I_(I), width_(std::max<size_t>(I.con.columns(), 24) - 1) {}

    // Writes text from column indent; lines it wraps onto start at column hang.
    void line(std::string_view text, size_t indent = 0, size_t hang = 0) {
        // An empty text writes only the line break, without the indent's blanks.
        std::string out(text.empty() ? 0 : indent, ' ');
        size_t column = indent;
        bool first_word = true;
        while (!text.empty()) {
            // Words are split at single blanks; a run of blanks yields empty words, which are
            // skipped, so blanks in the text collapse to one.
            size_t blank = text.find(' ');
            std::string_view word = text.substr(0, blank);
            text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
            if (word.empty()) continue;
            size_t need = word.size() + (first_word ? 0 : 1);
            // A break is made only before a word that is not the first of its line, so every line
            // takes at least one word or a piece of one.
            if (!first_word && column + need > width_) {
                out += "\r\n";
                out.append(hang, ' ');
                column = hang;
                first_word = true;
                need = word.size();
            }
            if (!first_word) {
                out += ' ';
                ++column;
            }
            // A word wider than the line is cut where the line ends.
            while (column + word.size() > width_ && width_ > hang + 1) {
                size_t room = width_ - column;
                out.append(word.substr(0, room));
                out += "\r\n";
                out.append(hang, ' ');
                column = hang;
                word.remove_prefix(room);
            }
            out.append(word);
            column += word.size();
            first_word = false;
        }
        // Each call ends its output with a line break, written to the console in one piece.
        out += "\r\n";
        I_.con.write(out);
    }

    // A heading and the names after it, as one wrapped paragraph.
    void names(std::string_view heading, const std::vector<std::string>& names, size_t indent = 0) {
        // The names are joined by blanks so that line() wraps only between names; wrapped lines
        // start two columns deeper than the first.
        std::string all(heading);
        for (const std::string& n : names) all += ' ' + n;
        line(all, indent, indent + 2);
    }

private:
    interp& I_;
    size_t width_;
};

// The operators of an entry, apart.
std::vector<std::string_view> names_in(const help_entry& e) {
    std::vector<std::string_view> names;
    for (std::string_view rest = e.names; !rest.empty();) {
        size_t blank = rest.find(' ');
        names.push_back(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    }
    return names;
}

// A linear search through the list of names that the shipped library defines.
bool is_library_function(std::string_view name) {
    const std::string_view* end = library_functions + library_function_count;
    return std::find(library_functions, end, name) != end;
}

// Names beginning with % are the library's own parameters and helpers.
bool is_internal(std::string_view name) { return !name.empty() && name[0] == '%'; }

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

// Every name a session knows, in the order of the listings: operators, the
// library's functions, the user's functions and macros, variables.
struct known_names {
    std::vector<std::string> operators, library, functions, variables;
};

// User functions and library functions are told apart only by membership in library_functions;
// names beginning with % are left out of every list.
known_names names_of(const interp& I) {
    known_names k;
    for (std::string_view op : KWLIST) k.operators.emplace_back(op);
    for (const FUNCTABLE* f = I.FUNCTAB; f; f = f->next) {
        std::string_view name = f->name->name->view();
        if (is_internal(name)) continue;
        (is_library_function(name) ? k.library : k.functions).emplace_back(name);
    }
    // The set keeps only one copy of a name that appears in more than one entry of the global
    // variable list.
    std::set<std::string_view> seen;
    for (const VARTABLE* v = I.GLOBALVAR; v; v = v->next) {
        std::string_view name = v->name->name->view();
        if (!is_internal(name) && seen.insert(name).second) k.variables.emplace_back(name);
    }
    // Each list is sorted, so listings and suggestions come out in byte order.
    std::sort(k.operators.begin(), k.operators.end());
    std::sort(k.library.begin(), k.library.end());
    std::sort(k.functions.begin(), k.functions.end());
    std::sort(k.variables.begin(), k.variables.end());
    return k;
}

// Edits (insert, delete, replace, swap two neighbours) that turn a into b.
size_t edit_distance(std::string_view a, std::string_view b) {
    // The table has (|a|+1) by (|b|+1) cells, so the cost grows with the product of the lengths.
    // Example: CRA against CAR: the last cell finds R and A swapped and takes the cell two back
    // (0) plus one, giving 1.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// Tries the manual of the installed library first, then the source tree's page if it is a regular
// file, and otherwise gives a relative path.
std::string manual_place(const interp& I) {
    if (!I.installed_library.empty()) {
        std::string page = installed_manual(I.installed_library);
        if (!page.empty()) return page;
    }
    if (regular_file(std::string(manual_in_sources))) return std::string(manual_in_sources);
    return "docs/manual/index.md";
}

void overview(interp& I) {
    screen_text out(I);
    out.line("(HELP NAME) or (HELP 'NAME) shows what an operator does, or the definition of a "
             "function or macro; (HELP \"TEXT\") lists every name that holds TEXT.");
    out.line("Operators:");
    std::string_view group;
    std::vector<std::string> names;
    // The loop runs one past the last entry so that the final group is flushed. A group's entries
    // must stand together in help_entries, or its heading is printed more than once.
    for (size_t i = 0; i <= help_entry_count; ++i) {
        if (i == help_entry_count || help_entries[i].group != group) {
            if (!names.empty()) out.names(std::string(group) + ":", names, 2);
            names.clear();
            if (i == help_entry_count) break;
            group = help_entries[i].group;
        }
        for (std::string_view n : names_in(help_entries[i])) names.emplace_back(n);
    }
    // Variables are not listed in the overview; only library and user functions follow the
    // operators.
    known_names k = names_of(I);
    if (!k.library.empty()) out.names("The standard library (tarvo.lib):", k.library);
    if (!k.functions.empty()) out.names("Your functions and macros:", k.functions);
    out.line("The manual: " + manual_place(I));
}

void operator_entry(interp& I, const help_entry& e) {
    screen_text out(I);
    std::string title;
    for (std::string_view n : names_in(e)) title += (title.empty() ? "" : ", ") + std::string(n);
    out.line(title + " (" + std::string(e.group) + ")");
    std::string_view text = e.text;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view l = text.substr(0, end);
        // List items wrap two columns in, under the text after "- ".
        if (l.substr(0, 2) == "- ") out.line(l, 0, 2);
        else out.line(l);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    out.line("Example:");
    std::string_view ex = e.example;
    // The loop runs at least once, so an empty example prints one empty indented line. A trailing
    // newline gives a final empty line too.
    while (true) {
        size_t end = ex.find('\n');
        out.line(ex.substr(0, end), 2, 4);
        if (end == std::string_view::npos) break;
        ex.remove_prefix(end + 1);
    }
}

void variable_line(interp& I, symbol* s) {
    const VARTABLE* v = FINDVAR(s);
    if (!v) return;
    // A long value is cut to about a line: its start tells what it is.
    std::string value = printed_form(v->value);
    // Example: at 80 columns the room is 79, so a 100-character value is cut to 76 characters plus
    // "...".
    size_t room = std::max<size_t>(I.con.columns(), 24) - 1;
    if (value.size() > room) {
        value.resize(room - 3);
        value += "...";
    }
    screen_text(I).line(std::string(s->name->view()) + " is a variable; its value: " + value, 0, 2);
}

void name_help(interp& I, symbol* s) {
    std::string_view name = s->name->view();
    FUNCTABLE* f = nullptr;
    // INTABLE sets f. A name that is both a function and a variable gets both the definition and
    // the variable line.
    if (INTABLE(s, f)) {
        std::string kind = f->macro ? "a macro" : "a function";
        std::string whose = is_library_function(name) ? " of the standard library" : "";
        I.con.write(std::string(name) + " is " + kind + whose + ":\r\n");
        I.con.write(definition_text(*f));
    }
    variable_line(I, s);
    if (f || FINDVAR(s)) return;

    screen_text out(I);
    out.line(std::string(name) + " is not an operator, a function or a variable.");
    known_names k = names_of(I);
    std::vector<std::pair<size_t, std::string>> close;
    // The allowed distance grows with the name: 1 up to four letters, 2 up to eight, 3 beyond.
    // LENGHT (six letters) reaches LENGTH at distance 1.
    size_t allowed = name.size() <= 4 ? 1 : name.size() <= 8 ? 2 : 3;
    for (const auto* list : {&k.operators, &k.library, &k.functions, &k.variables})
        for (const std::string& candidate : *list) {
            size_t d = edit_distance(name, candidate);
            // A candidate that starts with the typed name (two letters or more) is ranked no worse
            // than the allowed distance. APP against APPEND has distance 3 but ranks as 1.
            bool begins = name.size() >= 2 && candidate.compare(0, name.size(), name) == 0;
            if (d <= allowed || begins) close.emplace_back(begins ? std::min(d, allowed) : d, candidate);
        }
    // Sorting by rank and then by name puts the closest first. A name found in two lists gives
    // equal pairs, which unique drops.
    std::sort(close.begin(), close.end());
    close.erase(std::unique(close.begin(), close.end()), close.end());
    if (close.size() > 12) close.resize(12);
    std::vector<std::string> found;
    for (auto& c : close) found.push_back(c.second);
    if (found.empty()) out.line("No name is close to it. (HELP) lists the operators.");
    else out.names("Close names:", found);
}

void apropos(interp& I, std::string_view part) {
    // Only ASCII letters are raised; the match is a plain substring test against the names as
    // stored.
    std::string wanted = upper(part);
    known_names k = names_of(I);
    screen_text out(I);
    bool any = false;
    auto show = [&](std::string_view heading, const std::vector<std::string>& list) {
        std::vector<std::string> found;
        for (const std::string& n : list)
            if (n.find(wanted) != std::string::npos) found.push_back(n);
        if (found.empty()) return;
        out.names(heading, found);
        any = true;
    };
    show("Operators:", k.operators);
    show("Library functions:", k.library);
    show("Your functions and macros:", k.functions);
    show("Variables:", k.variables);
    if (!any) out.line("No operator, function or variable has \"" + std::string(part) + "\" in its name.");
}

}  // namespace

// A linear search over every entry and its names; the first entry that names op wins.
const help_entry* help_entry_of(std::string_view op) {
    for (size_t i = 0; i < help_entry_count; ++i)
        for (std::string_view n : names_in(help_entries[i]))
            if (n == op) return &help_entries[i];
    return nullptr;
}

void DO_HELP(interp& I, CELLLIST* args, CELL&) {
    // A pipe, a file run or a loaded file gets nothing: its screen is the
    // dialect's, byte for byte.
    if (!I.con.edits_lines() || I.INPUTFILE != 0) return;
    if (!args) {
        overview(I);
        return;
    }
    // Only the first operand is examined; any others are ignored.
    const CELL* about = &args->VALUE;
    // (HELP 'CAR) is (HELP (QUOTE CAR)): the name is what is quoted.
    if (about->TAG == SYMTYPE::LST && about->FIRST && about->FIRST->VALUE.TAG == SYMTYPE::OP &&
        about->FIRST->VALUE.OPCODE == OPCODES::QUOTE && about->FIRST->NEXT)
        about = &about->FIRST->NEXT->VALUE;
    switch (about->TAG) {
    case SYMTYPE::OP:
        // An operator without a help entry prints nothing.
        if (const help_entry* e = help_entry_of(keyword(about->OPCODE))) operator_entry(I, *e);
        return;
    case SYMTYPE::ID:
        name_help(I, about->SYM);
        return;
    case SYMTYPE::STRING:
        apropos(I, about->name());
        return;
    default:
        screen_text(I).line("HELP takes a name, a quoted name or a string: (HELP CAR), (HELP \"CA\").");
        return;
    }
}

}  // namespace tarvo
