// The language's own forms: functions and macros, LET, backquote, control, CATCH.
#pragma once

#include "values/cell.h"

namespace tarvo {

struct interp;
struct LOCALVAR;

// Functions and macros
void DEFUN(interp& I, CELLLIST* args, CELL& result, bool macro);
void LAMBDA(interp& I, CELLLIST* args, CELL& result);
void EVAL_FUNC(interp& I, CELLLIST* p, CELL& result);
void INITPARAM(interp& I, CELLLIST* parameters, CELLLIST* arguments, bool macro, LOCALVAR*& locals);

// LET and LET*
void LET(interp& I, CELLLIST* args, CELL& result);
void LET_STAR(interp& I, CELLLIST* args, CELL& result);

// Backquote templates
void BACKQUOTE(interp& I, CELLLIST* args, CELL& result, bool substitute);

// Conditionals and loops
void EVAL_IF(interp& I, CELLLIST* args, CELL& result);
void EVAL_COND(interp& I, CELLLIST* args, CELL& result);
void LOOP(interp& I, CELLLIST* args, CELL& result);
void DOTIMES(interp& I, CELLLIST* args, CELL& result);
void DOLIST(interp& I, CELLLIST* args, CELL& result);
void EVAL_DO(interp& I, CELLLIST* args, CELL& result, bool sequential);

// CATCH and THROW
void CATCH(interp& I, CELLLIST* args, CELL& result);
void THROW(interp& I, CELLLIST* args, CELL& result);

}  // namespace tarvo
