// Evaluation and operator dispatch.
#pragma once

#include <array>

#include "values/interp.h"

namespace tarvo {

struct interp;

// Every evaluation routine takes the argument chain as read and the caller's result cell.
using handler = void (*)(interp& I, CELLLIST* args, CELL& result);

// Evaluates the cell of node p (its NEXT is ignored). Does nothing while an
// error is pending or a THROW is unwinding.
void EVAL(interp& I, CELLLIST* p, CELL& result);

// The handler of each operator code.
extern const std::array<handler, opcode_count> operator_table;

inline void EVAL_OP(interp& I, CELLLIST* p, CELL& result) {
    operator_table[static_cast<size_t>(p->VALUE.OPCODE)](I, p->NEXT, result);
}

// The call of a user function or macro: p is the node of its name.
void EVAL_FUNC(interp& I, CELLLIST* p, CELL& result);

// EVAL of a form (f ...) whose head is an operator or a name, without a
// frame of EVAL's own: deep recursion runs through here.
inline void eval_call(interp& I, CELLLIST* head, CELL& result) {
    if (stack_exhausted(I)) return;
    if (head->VALUE.TAG == SYMTYPE::OP) EVAL_OP(I, head, result);
    else EVAL_FUNC(I, head, result);
}

// True when EVAL of c would be eval_call of its head.
inline bool is_call(const CELL& c) {
    return c.TAG == SYMTYPE::LST && c.FIRST &&
           (c.FIRST->VALUE.TAG == SYMTYPE::OP || c.FIRST->VALUE.TAG == SYMTYPE::ID);
}

// EVAL with the commonest arguments, numbers, bound variables and calls, done in line.
[[gnu::always_inline]] inline void eval_quick(interp& I, CELLLIST* p, CELL& result) {
    const CELL& c = p->VALUE;
    if (I.THROWN || !I.EXIT_CODE) return;
    if (c.TAG == SYMTYPE::FIXNUM) {
        result = c;
    } else if (c.TAG == SYMTYPE::ID && c.SYM->binding) {
        result = c.SYM->binding->value;
    } else if (is_call(c)) {
        eval_call(I, c.FIRST, result);
    } else {
        EVAL(I, p, result);
    }
}

void QUOTE(interp& I, CELLLIST* args, CELL& result);
void SETQ(interp& I, CELLLIST* args, CELL& result);
void FUNC_EVAL(interp& I, CELLLIST* args, CELL& result);
void DO_HELP(interp& I, CELLLIST* args, CELL& result);

// Evaluates a value (not a node) into result, as EVAL of a node holding it.
void eval_value(interp& I, const CELL& value, CELL& result);

}  // namespace tarvo
