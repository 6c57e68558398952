// The language's own forms: functions and macros, LET, backquote, control, CATCH.
#pragma once

#include "eval/operands.h"
#include "values/cell.h"

namespace tarvo {

struct interp;
struct LOCALVAR;
struct VARTABLE;
struct code;

// Functions and macros
void DEFUN(interp& I, CELLLIST* args, CELL& result, bool macro);
void LAMBDA(interp& I, CELLLIST* args, CELL& result);
void EVAL_FUNC(interp& I, CELLLIST* p, CELL& result);
// Runs the form of node p (a node of the heap) the way the call of a
// function without parameters runs its body: analysed, in a call frame.
void eval_as_body(interp& I, CELLLIST* p, CELL& result);
// Binds a parameter chain to an argument chain (argument forms as written for
// a macro, their values otherwise); every binding made is listed in locals.
void INITPARAM(interp& I, CELLLIST* parameters, CELLLIST* arguments, bool macro, LOCALVAR*& locals);
// &OPTIONAL or &REST.
bool is_marker(const interp& I, const CELL& c);

// LET and LET*
void LET(interp& I, CELLLIST* args, CELL& result);
// LET with the value form of binding element k analysed as value_codes[k]
// (null where it has none) and the body forms as body_codes (null: every form
// is evaluated as written).
// plain: the binding list is known to pass plain_bindings, so nothing is checked again.
void let_of(interp& I, CELLLIST* args, const code* const* value_codes, const code* const* body_codes,
            CELL& result, bool plain);
// True when the binding list of a LET or LET* (args, its operands) is well
// formed, each element a name or (name [form]), and names no parameter
// marker: such a LET or LET* has nothing to report before it evaluates.
bool plain_bindings(const interp& I, const CELLLIST* args);
void LET_STAR(interp& I, CELLLIST* args, CELL& result);
// Splits a binding list into the names and the value forms, reporting every
// bad element (each reports its own error).
void LETPARAMS(interp& I, CELLLIST* bindings, CELL& names, CELL& forms);
// Reports every bad element of a binding list, as LETPARAMS does; false then.
bool check_bindings(interp& I, CELLLIST* bindings);
// LET* with the value form of binding k analysed as value_codes[k] and the
// body forms as body_codes (null: evaluated as written).
void let_star_of(interp& I, CELLLIST* args, const code* const* value_codes, const code* const* body_codes,
                 CELL& result, bool plain);
// Binds names one at a time, each value form seeing the bindings before it
// (LET* and DO*); the bindings are recorded in locals.
void bind_sequential(interp& I, CELLLIST* names, CELLLIST* forms, LOCALVAR*& locals);

// Backquote templates
void BACKQUOTE(interp& I, CELLLIST* args, CELL& result, bool substitute);
void CHECKDEREF(const CELLLIST* node, bool& flag);
void SPLICETOLIST(interp& I, list_builder& list, const CELLLIST* node);

// Conditionals and loops
inline bool ISFALSE(const CELL& c) { return is_false(c); }
void EVAL_IF(interp& I, CELLLIST* args, CELL& result);
// The parts of IF's one implementation, if_of (eval/form_support.h): the
// report of a form without three parameters, and an IF whose forms are
// evaluated as written.
[[gnu::cold]] void if_malformed(interp& I);
void if_as_written(interp& I, CELLLIST* args, CELL& result);
void EVAL_COND(interp& I, CELLLIST* args, CELL& result);
// COND with the test and the form of clause k analysed as codes[2k] and
// codes[2k + 1] (null: every form is evaluated as written).
void cond_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result);
// COND whose clauses were found well formed when analysed: [codes, end)
// holds the pairs of codes alone, the form's null where a clause has none.
void cond_analysed(interp& I, const code* const* codes, const code* const* end, CELL& result);
void LOOP(interp& I, CELLLIST* args, CELL& result);
void DOTIMES(interp& I, CELLLIST* args, CELL& result);
void DOLIST(interp& I, CELLLIST* args, CELL& result);
// The same with their forms analysed (codes null: evaluated as written). LOOP:
// codes[k] is body form k. DOTIMES and DOLIST: codes[0] is the count or list
// form of the header, codes[1 + k] body form k. The body's codes end in a null.
void loop_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result);
void dotimes_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result);
void dolist_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result);
// The parts of a DO or DO* that run at every pass, analysed: the step form
// of each variable that has one, in order, the end clause and the body forms.
struct do_codes {
    const code* const* steps;
    const code* end[2];  // the end test and the result form (null: none)
    const code* const* body;
};
// DO and DO*; codes null: every form is evaluated as written.
void EVAL_DO(interp& I, CELLLIST* args, CELL& result, bool sequential, const do_codes* codes = nullptr);
void UPDATEDO(interp& I, VARTABLE* queue, const code* const* step_codes = nullptr);

// CATCH and THROW (the catch list itself is in eval/catch.h)
void CATCH(interp& I, CELLLIST* args, CELL& result);
// CATCH with its tag form analysed as codes[0] and body form k as codes[1 + k]
// (codes null: evaluated as written).
void catch_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result);
void THROW(interp& I, CELLLIST* args, CELL& result);
// THROW with its tag and value forms analysed as codes[0] and codes[1] (codes
// null: evaluated as written). It writes no value.
void throw_of(interp& I, CELLLIST* args, const code* const* codes);

}  // namespace tarvo
