// Small helpers shared by the evaluation routines.
#pragma once

#include "driver/errors.h"
#include "eval/eval.h"
#include "values/interp.h"

namespace tarvo {

// Evaluates the forms of a chain in order into result; stops when halted.
inline void eval_sequence(interp& I, CELLLIST* forms, CELL& result) {
    for (CELLLIST* p = forms; p && !halted(I); p = p->NEXT) EVAL(I, p, result);
}

// IF once its test is decided: runs the form after the test when it holds,
// else the one after that (any more are never evaluated). A tail call:
// recursion through IF costs no frame here.
inline void if_branch(interp& I, operands test, bool holds, CELL& result) {
    const operands then = test.rest();
    (holds ? then : then.rest()).eval(I, result);
}

// Runs a loop's body once into value: false when the loop must end (RETURN
// was reached, or an error, a THROW, a Ctrl-C or the memory bound stopped
// it). Each pass looks for a Ctrl-C or the memory bound, even when no form in
// the body is a call: the stack check, made at the address of value (taking
// the frame address would cost each pass a frame of its own).
inline bool loop_pass(interp& I, operands body, CELL& value) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(&value);
    if (at < I.stack_limit.load(std::memory_order_relaxed)) [[unlikely]]
        if (stack_check_failed(I, at)) return false;
    for (; body; body = body.rest()) {
        if (I.BREAK) return false;
        if (const code* c = body.analysed()) c->run(I, *c, value);
        else eval_quick(I, body.node(), value);
        if (halted(I)) return false;
    }
    return true;
}

}  // namespace tarvo
