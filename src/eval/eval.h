// Evaluation and operator dispatch.
#pragma once

#include "values/cell.h"

namespace tarvo {

struct interp;

// Every evaluation routine takes the argument chain as read and the caller's result cell.
using handler = void (*)(interp& I, CELLLIST* args, CELL& result);

// Evaluates the cell of node p (its NEXT is ignored). Does nothing while an
// error is pending or a THROW is unwinding.
void EVAL(interp& I, CELLLIST* p, CELL& result);
void EVAL_OP(interp& I, CELLLIST* p, CELL& result);

void QUOTE(interp& I, CELLLIST* args, CELL& result);
void SETQ(interp& I, CELLLIST* args, CELL& result);
void FUNC_EVAL(interp& I, CELLLIST* args, CELL& result);
void DO_HELP(interp& I, CELLLIST* args, CELL& result);

// Evaluates a value (not a node) into result, as EVAL of a node holding it.
void eval_value(interp& I, const CELL& value, CELL& result);

}  // namespace tarvo
