// The conditionals IF and COND.
#include "eval/form_support.h"
#include "eval/forms.h"
#include "eval/where.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// For the test of an IF such as (< N 2): true, with the test's truth in
// holds, when it is a numeric comparison of two FIXNUM leaves. Such a test
// evaluates nothing, so it is decided in place.
inline bool leaf_comparison(const CELL& form, bool& holds) {
    if (form.TAG != SYMTYPE::LST || !form.FIRST || form.FIRST->VALUE.TAG != SYMTYPE::OP) return false;
    const unsigned which = static_cast<unsigned>(form.FIRST->VALUE.OPCODE) - static_cast<unsigned>(OPCODES::NUM_EQ);
    if (which > 5) return false;  // not one of = /= < > <= >=
    int32_t a, b;
    if (!two_leaf_fixnums(operands(form.FIRST->NEXT), a, b)) return false;
    holds = relation_holds(relation_outcomes(form.FIRST->VALUE.OPCODE), a, b);
    return true;
}

// For the test of an IF that is a constant or a bound variable: true, with
// the test's truth in holds. Such a test evaluates to a value already there,
// so its truth is read in place.
inline bool leaf_truth(const CELL& form, bool& holds) {
    switch (form.TAG) {
    case SYMTYPE::SPEC: holds = form.BOOLVAL; return true;
    case SYMTYPE::ID:
        if (!form.SYM->binding) return false;  // a stream name or an error
        holds = !is_false(form.SYM->binding->value);
        return true;
    case SYMTYPE::LST:
        if (form.FIRST) return false;  // a call
        holds = false;
        return true;
    case SYMTYPE::FIXNUM: case SYMTYPE::CHAR: case SYMTYPE::FLOAT: case SYMTYPE::RATIO:
    case SYMTYPE::STRING: case SYMTYPE::FILE_T:
        holds = true;
        return true;
    default: return false;  // NULL and operators go the general way
    }
}


// A call of its own, so IF itself needs no frame.
[[gnu::noinline]] bool test_holds(interp& I, operands test, bool& holds) {
    return if_test_holds(I, [&](CELL& value) { test.eval(I, value); }, holds);
}

}  // namespace

void if_malformed(interp& I) { ERROR(I, "IF wants three parameters"); }

void if_as_written(interp& I, CELLLIST* args, CELL& result) {
    // A test that evaluates nothing is decided in place.
    const operands test(args);
    bool holds;
    if (!(leaf_comparison(args->VALUE, holds) || leaf_truth(args->VALUE, holds)))
        if (!test_holds(I, test, holds)) return;
    if_branch(I, test, holds, result);
}

void EVAL_IF(interp& I, CELLLIST* args, CELL& result) { if_of(I, args, nullptr, result); }

void cond_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    if (!args || !args->NEXT) {
        EXPECTED(I, "Function COND: parameters");
        return;
    }
    for (CELLLIST* clause = args; clause; clause = clause->NEXT, codes = codes ? codes + 2 : nullptr) {
        if (clause->VALUE.TAG != SYMTYPE::LST) {
            EXPECTED(I, "Function COND: list");
            return;
        }
        if (!clause->VALUE.FIRST) {
            EXPECTED(I, "Function COND: test in clause");
            return;
        }
        // The test and the one form after it (any more are never evaluated).
        const operands test(clause->VALUE.FIRST, codes);
        CELL value;
        test.eval(I, value);
        if (halted(I)) [[unlikely]] return failed_form(I, test.form());
        if (ISFALSE(value)) continue;
        // A clause holding only its test yields the test's value.
        if (test.has_rest()) test.rest().eval(I, result);
        else result = std::move(value);
        return;
    }
    result = CELL::truth(false);
}

void EVAL_COND(interp& I, CELLLIST* args, CELL& result) { cond_of(I, args, nullptr, result); }

}  // namespace tarvo
