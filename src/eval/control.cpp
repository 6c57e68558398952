// The conditionals IF and COND.
#include "builtins/fast_paths.h"
#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// The branch an IF takes after evaluating its test, or null when the
// evaluation stopped. A call of its own, so IF itself needs no frame.
[[gnu::noinline]] CELLLIST* branch_after_test(interp& I, CELLLIST* args) {
    CELL test;
    eval_quick(I, args, test);
    if (halted(I)) return nullptr;
    return ISFALSE(test) ? args->NEXT->NEXT : args->NEXT;
}

}  // namespace

void EVAL_IF(interp& I, CELLLIST* args, CELL& result) {
    if (!args || !args->NEXT || !args->NEXT->NEXT) {
        ERROR(I, "IF wants three parameters");
        return;
    }
    CELLLIST* branch;
    bool holds;
    if (leaf_comparison(args->VALUE, holds) || leaf_truth(args->VALUE, holds)) {
        branch = holds ? args->NEXT : args->NEXT->NEXT;
    } else {
        branch = branch_after_test(I, args);
        if (!branch) return;
    }
    eval_quick(I, branch, result);  // a tail call: recursion through IF costs no frame here
}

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
        if (halted(I)) return;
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
