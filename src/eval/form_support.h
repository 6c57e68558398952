// Small helpers shared by the evaluation routines.
#pragma once

#include "eval/eval.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

// The truth of an IF's test, found by eval_test(cell), in holds; false when
// the evaluation stopped.
template <typename EvalTest>
inline bool if_test_holds(interp& I, EvalTest eval_test, bool& holds) {
    CELL value;
    eval_test(value);
    if (halted(I)) return false;
    holds = !is_false(value);
    return true;
}

// IF once its test is decided, its codes analysed (test, then, else): a tail
// call of the branch. The two branches are two jumps, so that a test the
// processor guesses wrong is found out at the test itself, not only once the
// chosen branch's routine has been read.
inline void if_branch(interp& I, const code* const* codes, bool holds, CELL& result) {
    if (holds) {
        const code& then = *codes[1];
        return then.run(I, then, result);
    }
    const code& otherwise = *codes[2];
    otherwise.run(I, otherwise, result);
}

// IF with its test, then and else forms analysed as codes[0..2] (null:
// evaluated as written). In line, so that an analysed IF costs no call.
inline void if_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    if (!args || !args->NEXT || !args->NEXT->NEXT) [[unlikely]]
        return if_malformed(I);
    if (!codes) return if_as_written(I, args, result);
    // The analyser gave tests it can decide in place routines of their own:
    // this test is run. The branch is taken as a tail call.
    const code& test = *codes[0];
    bool holds;
    if (!if_test_holds(I, [&](CELL& value) { test.run(I, test, value); }, holds)) return;
    if_branch(I, codes, holds, result);
}

// IF once its test is decided: runs the form after the test when it holds,
// else the one after that (any more are never evaluated). A tail call:
// recursion through IF costs no frame here.
inline void if_branch(interp& I, operands test, bool holds, CELL& result) {
    const operands then = test.rest();
    (holds ? then : then.rest()).eval(I, result);
}

// Runs a loop's body once into value, the forms as written or their codes
// [codes, end) when analysed: false when the loop must end (RETURN was
// reached, or an error, a THROW, a Ctrl-C or the memory bound stopped it).
// Each pass looks for a Ctrl-C or the memory bound, even when no form in the
// body is a call: the stack check, made at the address of value (taking the
// frame address would cost each pass a frame of its own).
// A loop calls it with analysed known at compile time, so that each kind of
// body gets a routine of its own.
template <bool analysed>
inline bool loop_pass(interp& I, CELLLIST* forms, const code* const* codes, const code* const* end, CELL& value) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(&value);
    if (at < I.stack_limit.load(std::memory_order_relaxed)) [[unlikely]]
        if (stack_check_failed(I, at)) return false;
    if constexpr (analysed) {
        for (; codes != end; ++codes) {
            if (I.BREAK) return false;
            const code& c = **codes;
            c.run(I, c, value);
            if (halted(I)) return false;
        }
        return true;
    }
    for (; forms; forms = forms->NEXT) {
        if (I.BREAK) return false;
        eval_quick(I, forms, value);
        if (halted(I)) return false;
    }
    return true;
}

// SETQ once its form is checked: the binding of name visible before the
// value form runs (eval_value(cell) finds the value) gets the value, or a new
// global one when there was none. for_effect: nobody reads the SETQ's own
// value (a form of a loop's body), so the value goes to the binding alone and
// result is left as it was.
template <bool for_effect, typename EvalValue>
inline void assign(interp& I, symbol* name, EvalValue eval_value, CELL& result) {
    VARTABLE* binding = FINDVAR(name);
    CELL value;
    eval_value(value);
    if (halted(I)) return;
    if (!binding) {
        VARTABLE* rec;
        PUSHVAR(I, name, value, rec);
    } else if (for_effect) {
        binding->value = std::move(value);
    } else {
        binding->value = value;
    }
    if (!for_effect) result = std::move(value);
}

}  // namespace tarvo
