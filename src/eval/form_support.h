// Small helpers shared by the evaluation routines.
#pragma once

#include "eval/eval.h"
#include "values/interp.h"

namespace tarvo {

// True once an error was reported or a THROW is unwinding: a form then
// evaluates nothing more and ends.
inline bool halted(const interp& I) { return !I.EXIT_CODE || I.THROWN; }

// Evaluates the forms of a chain in order into result; stops when halted.
inline void eval_sequence(interp& I, CELLLIST* forms, CELL& result) {
    for (CELLLIST* p = forms; p && !halted(I); p = p->NEXT) EVAL(I, p, result);
}

}  // namespace tarvo
