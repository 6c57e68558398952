// Small helpers shared by the evaluation routines.
#pragma once

#include "eval/eval.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

// Evaluates the forms of a chain in order into result; stops when halted.
inline void eval_sequence(interp& I, CELLLIST* forms, CELL& result) {
    for (CELLLIST* p = forms; p && !halted(I); p = p->NEXT) EVAL(I, p, result);
}

// DOTIMES once its header is checked: binds name to 0, finds the count with
// eval_count (which sees that binding) and runs the body with run_once (false
// when the loop must end), the variable counting the passes.
template <typename EvalCount, typename RunOnce>
void dotimes_steps(interp& I, symbol* name, EvalCount eval_count, RunOnce run_once) {
    VARTABLE* var;
    PUSHVAR(I, I.GLOBALVAR, name, CELL::fixnum(0), var);
    CELL count;
    eval_count(count);
    if (!halted(I) && count.TAG != SYMTYPE::FIXNUM) EXPECTED(I, "FIXNUM");
    if (!halted(I)) {
        // The test follows the pass: a count of 0 or less still runs the body once.
        CELL scratch;
        int i = 0;
        do {
            var->value = CELL::fixnum(static_cast<int16_t>(i));
            if (!run_once(scratch) && halted(I)) break;
            ++i;
        } while (!I.BREAK && i < count.INTVAL);
    }
    DISPOSEVAR(I, var);
    I.BREAK = false;
}

// DOLIST once its header is checked: binds name to (), finds the list with
// eval_list (which sees that binding) and runs the body with run_once for
// each element, the variable bound to it.
template <typename EvalList, typename RunOnce>
void dolist_steps(interp& I, symbol* name, EvalList eval_list, RunOnce run_once) {
    VARTABLE* var;
    PUSHVAR(I, I.GLOBALVAR, name, CELL::empty_list(), var);
    CELL list;  // held here while the body runs
    eval_list(list);
    if (!halted(I) && list.TAG != SYMTYPE::LST) EXPECTED(I, "LIST");
    if (!halted(I)) {
        CELL scratch;
        for (CELLLIST* e = list.FIRST; e && !I.BREAK; e = e->NEXT) {
            var->value = e->VALUE;
            if (!run_once(scratch) && halted(I)) break;
        }
    }
    DISPOSEVAR(I, var);
    I.BREAK = false;
}

}  // namespace tarvo
