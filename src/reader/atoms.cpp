// Names, numbers, strings and characters.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "reader/reader.h"
#include "values/errors.h"
#include "values/interp.h"
#include "values/tables.h"

namespace tarvo {

namespace {

// The maximal run of digits at LOOK.
std::string GETINT(interp& I) {
    // Stops at the first non-digit, so the result may be empty when LOOK is not a digit.
    std::string s;
    while (ISDIGIT(I.LOOK)) {
        s.push_back(static_cast<char>(I.LOOK));
        GETCHAR(I);
    }
    return s;
}

}  // namespace

// Digits accumulate modulo 65536 and are then reinterpreted as signed: "40000" gives -25536 and ""
// gives 0.
int16_t STR2INT(const std::string& digits) {
    uint16_t v = 0;
    for (char c : digits) v = static_cast<uint16_t>(v * 10u + static_cast<unsigned>(c - '0'));
    return static_cast<int16_t>(v);
}

void GETNAME(interp& I, CELLLIST* p) {
    // A name starting with '|' keeps its lower-case letters; any other name is upper-cased.
    I.UPCASEON = I.LOOK != '|';
    char spelling[max_text];
    size_t n = 0;
    while (ISALNUM(I.LOOK)) {
        // Characters beyond max_text are still consumed but are dropped from the spelling.
        if (n < max_text) spelling[n++] = static_cast<char>(UPPERCASE(I, I.LOOK));
        GETCHAR(I);
    }
    // Restored so that later reads upper-case again.
    I.UPCASEON = true;
    const std::string_view s(spelling, n);
    // One lookup per name: the symbol remembers whether it is a keyword, T or NIL.
    symbol* sym = I.symbols.intern(s);
    // The classification is computed on the first read only and cached in the symbol.
    if (sym->reads_as == symbol::unknown_reading) {
        // A nonzero k is stored as k-1, which the test below reads as an opcode when it is not
        // negative.
        if (int k = ISKEYWORD(s)) sym->reads_as = static_cast<int16_t>(k - 1);
        else if (s == "T") sym->reads_as = symbol::reads_as_t;
        else if (s == "NIL") sym->reads_as = symbol::reads_as_nil;
        else sym->reads_as = symbol::reads_as_id;
    }
    if (sym->reads_as >= 0) p->VALUE = CELL::op(static_cast<OPCODES>(sym->reads_as));
    else if (sym->reads_as == symbol::reads_as_t) p->VALUE = CELL::truth(true);
    else if (sym->reads_as == symbol::reads_as_nil) p->VALUE = CELL::truth(false);
    else p->VALUE = CELL::id(sym);
    p->NEXT = nullptr;
}

void GETNUM(interp& I, CELLLIST* p) {
    std::string digits = GETINT(I);
    int16_t i = STR2INT(digits);
    // For a float, the integer part already converted is unused; only its digit text is kept.
    if (I.LOOK == '.') {
        // The characters of a float literal are read as the nearest double.
        GETCHAR(I);
        std::string literal = digits + "." + GETINT(I);
        if (I.LOOK == 'E') {
            GETCHAR(I);
            std::string exponent = "e";
            if (I.LOOK == '+' || I.LOOK == '-') {
                exponent.push_back(static_cast<char>(I.LOOK));
                GETCHAR(I);
            }
            std::string e = GETINT(I);
            // An E with no digits after it is consumed and ignored: 1.5E reads as 1.5.
            if (!e.empty()) literal += exponent + e;
        }
        errno = 0;
        double x = std::strtod(literal.c_str(), nullptr);
        // Only overflow to infinity is an error; an underflow that also sets ERANGE keeps strtod's
        // result.
        if (errno == ERANGE && std::isinf(x)) {
            ERROR(I, "Floating point number out of range");
            p->VALUE.clear();
        } else {
            p->VALUE = CELL::flonum(x);
        }
    } else if (I.LOOK == '/') {
        GETCHAR(I);
        // A slash followed by no digits reads as denominator 0 and reports zero division.
        int16_t d = STR2INT(GETINT(I));
        if (d == 0) {
            ERROR(I, "Zero division");
            p->VALUE.clear();
        } else {
            p->VALUE = CELL::ratio(i, d);
        }
    } else {
        p->VALUE = CELL::fixnum(i);
    }
    p->NEXT = nullptr;
}

void GETSTRING(interp& I, CELLLIST* p) {
    p->NEXT = nullptr;
    GETCHAR(I);  // the opening double quote
    std::string s;
    I.string_open = true;
    // String text stops at the end of input as well, and string_open lets the keyboard prompt show
    // an open string.
    while (I.LOOK != '"' && I.LOOK != end_of_input) {
        if (s.size() < max_text) s.push_back(static_cast<char>(I.LOOK));
        GETCHAR(I);
    }
    I.string_open = false;
    p->VALUE = CELL::string(s);
    MATCH(I, '"');  // the closing one; missing only at the end of the input
}

void GETCHARACTER(interp& I, CELLLIST* p) {
    MATCH(I, '#');
    MATCH(I, '\\');
    // Whatever byte follows the backslash is taken as is, including a blank.
    p->VALUE = CELL::character(I.LOOK);
    p->NEXT = nullptr;
    GETCHAR(I);
}

}  // namespace tarvo
