#include "persist/value_forms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "printer/printer.h"
#include "reader/reader.h"
#include "values/tables.h"

namespace tarvo {

namespace {

// What a bare X evaluates to inside (LET (X) X): the NULL value.
constexpr std::string_view null_form = "(LET (X) X)";

// The reader never folds a name that starts with a bar.
bool folds_differently(std::string_view name) {
    if (name.front() == '|') return false;
    for (char c : name)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}

// The reader has no escapes for a double quote or a byte 26; a line feed is
// kept out too, so that in the image files a "(" after a line feed always
// starts a form.
bool writes_quoted(std::string_view s) {
    return s.find_first_of(std::string_view("\"\n\x1a", 3)) == std::string_view::npos;
}

bool same_double(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The reader turns digits "." digits ["E" sign digits] into the nearest double.
bool float_text_reads_back(const std::string& text, double x) {
    return same_double(std::strtod(text.c_str(), nullptr), x);
}

bool atom_prints_back(const CELL& c) {
    switch (c.TAG) {
    case SYMTYPE::FIXNUM: return c.INTVAL >= 0;  // a minus sign reads as a name
    case SYMTYPE::CHAR: return c.CHARVAL != end_of_input;
    case SYMTYPE::ID: return name_reads_back(c.SYM->name->view());
    case SYMTYPE::OP: return true;
    case SYMTYPE::SPEC: return true;
    case SYMTYPE::FLOAT:
        return std::isfinite(c.FLOATVAL) && !std::signbit(c.FLOATVAL) &&
               float_text_reads_back(format_float(c.FLOATVAL), c.FLOATVAL);
    case SYMTYPE::RATIO: return c.NUMER() >= 0 && c.DENOM() > 0;
    case SYMTYPE::STRING: {
        // The printer cuts the quoted text at 255 characters.
        std::string_view s = c.TEXT->view();
        return s.size() + 2 <= max_text && writes_quoted(s);
    }
    default: return false;  // a stream reads as an identifier, NULL as nothing
    }
}

// Which lists print back, worked out once per list so that nested lists cost
// linear time; explicit stacks keep any depth of nesting off the call stack.
class list_survey {
public:
    bool prints_back(const CELLLIST* head) {
        if (!head) return true;
        if (auto it = known_.find(head); it != known_.end()) return it->second;
        struct frame {
            const CELLLIST* head;
            const CELLLIST* next;
            bool ok;
        };
        std::vector<frame> open{{head, head, true}};
        while (!open.empty()) {
            frame& f = open.back();
            if (!f.next) {
                bool ok = f.ok;
                known_[f.head] = ok;
                open.pop_back();
                if (!open.empty()) open.back().ok = open.back().ok && ok;
                continue;
            }
            const CELL& v = f.next->VALUE;
            f.next = f.next->NEXT;
            if (v.TAG != SYMTYPE::LST) {
                f.ok = f.ok && atom_prints_back(v);
            } else if (v.FIRST) {
                auto it = known_.find(v.FIRST);
                if (it != known_.end()) f.ok = f.ok && it->second;
                else open.push_back({v.FIRST, v.FIRST, true});  // f is not used after this
            }
        }
        return known_[head];
    }

private:
    std::unordered_map<const CELLLIST*, bool> known_;
};

std::string unsigned_spelling(int16_t v) { return std::to_string(static_cast<uint16_t>(v)); }

std::string char_form(uint8_t ch) {
    if (ch == end_of_input) return "(COERCE 26 (QUOTE CHAR))";
    std::string s = "#\\";
    s.push_back(static_cast<char>(ch));
    return s;
}

std::string string_form(std::string_view s) {
    if (writes_quoted(s)) {
        std::string out = "\"";
        out += s;
        out += '"';
        return out;
    }
    // The reader has no escapes: build the string from its characters.
    std::string out = "(COERCE (LIST";
    for (char ch : s) {
        out += ' ';
        out += char_form(static_cast<uint8_t>(ch));
    }
    out += ") (QUOTE STRING))";
    return out;
}

std::string float_form(double x) {
    if (!std::isfinite(x)) return std::string(null_form);  // arithmetic never makes one
    if (x == 0) return std::signbit(x) ? "(* (- 0.0 1.0) 0.0)" : format_float(0.0);
    double a = std::fabs(x);
    std::string text = format_float(a);
    if (!float_text_reads_back(text, a)) {
        // 17 significant digits always read back; the exponent gets three
        // digits, as the printer writes it.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.16E", a);
        text = buf;
        size_t e = text.find('E');
        int exponent = std::atoi(text.c_str() + e + 1);
        std::snprintf(buf, sizeof buf, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text = text.substr(0, e) + buf;
    }
    if (x > 0) return text;
    return "(- 0.0 " + text + ")";
}

std::string ratio_form(int16_t n, int16_t d) {
    // Arithmetic refuses a denominator that wraps to 0, so none exists to write.
    if (d == 0) return std::string(null_form);
    return unsigned_spelling(n) + "/" + unsigned_spelling(d);
}

std::string atom_form(const CELL& c) {
    switch (c.TAG) {
    case SYMTYPE::FIXNUM: return unsigned_spelling(c.INTVAL);
    case SYMTYPE::CHAR: return char_form(c.CHARVAL);
    case SYMTYPE::ID: return symbol_form(c.SYM->name->view());
    case SYMTYPE::OP: return "(QUOTE " + std::string(keyword(c.OPCODE)) + ")";
    case SYMTYPE::SPEC: return c.BOOLVAL ? "T" : "(QUOTE NIL)";
    case SYMTYPE::FLOAT: return float_form(c.FLOATVAL);
    case SYMTYPE::RATIO: return ratio_form(c.NUMER(), c.DENOM());
    case SYMTYPE::STRING: return string_form(c.TEXT->view());
    case SYMTYPE::FILE_T: {
        // An unbound STREAM name evaluates to the stream.
        std::string_view name = c.TEXT->view();
        if (name.substr(0, 6) == "STREAM" && name_reads_back(name)) return std::string(name);
        return std::string(null_form);
    }
    default: return std::string(null_form);
    }
}

}  // namespace

bool name_reads_back(std::string_view name) {
    if (name.empty() || name.size() > max_text) return false;
    if (!ISALPHA(static_cast<uint8_t>(name.front()))) return false;
    for (char ch : name)
        if (!ISALNUM(static_cast<uint8_t>(ch))) return false;
    if (folds_differently(name)) return false;
    if (name == "T" || name == "NIL") return false;
    return ISKEYWORD(name) == 0;
}

std::string symbol_form(std::string_view name) {
    if (name_reads_back(name)) return "(QUOTE " + std::string(name) + ")";
    return "(MAKE-SYMBOL " + string_form(name) + ")";
}

bool prints_back(const CELL& c) {
    if (c.TAG != SYMTYPE::LST) return atom_prints_back(c);
    list_survey survey;
    return survey.prints_back(c.FIRST);
}

size_t nesting_depth(const CELL& c, size_t limit) {
    if (c.TAG != SYMTYPE::LST) return 0;
    std::vector<const CELLLIST*> open{c.FIRST};
    size_t deepest = 1;
    while (!open.empty() && deepest <= limit) {
        const CELLLIST*& next = open.back();
        if (!next) {
            open.pop_back();
            continue;
        }
        const CELL& v = next->VALUE;
        next = next->NEXT;
        if (v.TAG == SYMTYPE::LST) {
            open.push_back(v.FIRST);  // next is not used after this
            deepest = std::max(deepest, open.size());
        }
    }
    return deepest;
}

std::string value_form(const CELL& c) {
    if (c.TAG != SYMTYPE::LST) return atom_form(c);
    list_survey survey;
    if (survey.prints_back(c.FIRST)) return "(QUOTE " + printed_form(c) + ")";
    // (LIST ...) rebuilds the list; its elements that print back stay quoted.
    std::string out = "(LIST";
    std::vector<const CELLLIST*> open{c.FIRST};
    while (!open.empty()) {
        const CELLLIST*& next = open.back();
        if (!next) {
            out += ')';
            open.pop_back();
            continue;
        }
        const CELL& v = next->VALUE;
        next = next->NEXT;
        out += ' ';
        if (v.TAG != SYMTYPE::LST) {
            out += atom_form(v);
        } else if (survey.prints_back(v.FIRST)) {
            out += "(QUOTE ";
            out += printed_form(v);
            out += ')';
        } else {
            out += "(LIST";
            open.push_back(v.FIRST);  // next is not used after this
        }
    }
    return out;
}

}  // namespace tarvo
