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

// EVAL with the commonest arguments, numbers and bound variables, done in line.
inline void eval_quick(interp& I, CELLLIST* p, CELL& result) {
    const CELL& c = p->VALUE;
    if (I.THROWN || !I.EXIT_CODE) return;
    if (c.TAG == SYMTYPE::FIXNUM) {
        result = c;
    } else if (c.TAG == SYMTYPE::ID && c.SYM->binding) {
        result = c.SYM->binding->value;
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
