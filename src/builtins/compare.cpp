// The numeric relations, EQ and the string relations.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "builtins/builtins.h"
#include "builtins/numbers.h"
#include "eval/eval.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Unsigned byte order; a proper prefix sorts first.
int compare_texts(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    // memcmp orders the common prefix as unsigned bytes; the n check keeps memcmp away from the
    // data pointer of an empty view, which may be null.
    if (n) {
        const int c = std::memcmp(a.data(), b.data(), n);
        if (c) return c;
    }
    if (a.size() == b.size()) return 0;
    // On an equal prefix the shorter text sorts first, so "AB" comes before "ABC".
    return a.size() < b.size() ? -1 : 1;
}

// Both arguments of the string relations are literal strings, taken as written.
bool string_operands(interp& I, CELLLIST* args, std::string_view& a, std::string_view& b) {
    if (!args || !args->NEXT || args->NEXT->NEXT) {
        // The message names STRING= for all four string relations.
        EXPECTED(I, "Function STRING=: Two parameters");
        return false;
    }
    // A symbol or a nested form is refused even if it would yield a string, because only the tag
    // as written is checked.
    if (args->VALUE.TAG != SYMTYPE::STRING || args->NEXT->VALUE.TAG != SYMTYPE::STRING) {
        EXPECTED(I, "Function STRING=: String parameters");
        return false;
    }
    a = args->VALUE.TEXT->view();
    b = args->NEXT->VALUE.TEXT->view();
    return true;
}

template <typename Test>
void string_relation(interp& I, CELLLIST* args, CELL& result, Test test) {
    std::string_view a, b;
    if (!string_operands(I, args, a, b)) return;
    // test receives only the sign of the comparison, never its magnitude.
    result = CELL::truth(test(compare_texts(a, b)));
}

}  // namespace

void BINARYRELATIONS(interp& I, operands args, CELL& result, OPCODES op) {
    if (!args || !args.has_rest()) {
        ERROR(I, "Two parameters required for binary relations");
        return;
    }
    // a gets its own cell because reading the second operand in place may reuse storage; a is
    // evaluated first, keeping left-to-right order.
    CELL a, scratch;
    args.eval(I, a);
    if (halted(I)) return;
    // The second operand is the last one evaluated: read in place where it can be.
    const CELL* second = args.rest().value(I, scratch);
    // Null means the second evaluation failed and its error is already set.
    if (!second) return;
    const CELL& b = *second;
    if (op == OPCODES::EQ) {
        // EQ accepts any two values, numeric or not.
        result = CELL::truth(is_eq(a, b));
        return;
    }
    if (a.TAG == SYMTYPE::FIXNUM && b.TAG == SYMTYPE::FIXNUM) {
        // Two FIXNUMs compare exactly as int32_t without the double conversion.
        result = CELL::truth(relation_holds<int32_t>(relation_outcomes(op), a.INTVAL, b.INTVAL));
        return;
    }
    if (!NUMERIC(a) || !NUMERIC(b)) {
        EXPECTED(I, "Numeric type");
        return;
    }
    // Mixed numeric types compare as doubles: 1/3 against 0.3 is 0.333… against 0.3.
    result = CELL::truth(relation_holds(relation_outcomes(op), as_double(a), as_double(b)));
}

void STR_EQ(interp& I, CELLLIST* args, CELL& result) {
    // The four relations differ only in how they read the sign from compare_texts.
    string_relation(I, args, result, [](int c) { return c == 0; });
}
void STR_NE(interp& I, CELLLIST* args, CELL& result) {
    string_relation(I, args, result, [](int c) { return c != 0; });
}
void STR_LT(interp& I, CELLLIST* args, CELL& result) {
    string_relation(I, args, result, [](int c) { return c < 0; });
}
void STR_GT(interp& I, CELLLIST* args, CELL& result) {
    string_relation(I, args, result, [](int c) { return c > 0; });
}

}  // namespace tarvo
