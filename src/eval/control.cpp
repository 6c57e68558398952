// The conditionals IF and COND.
#include "builtins/fast_paths.h"
#include "eval/form_support.h"
#include "eval/forms.h"
#include "eval/where.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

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
