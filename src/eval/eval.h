// Evaluation and operator dispatch.
#pragma once

#include <array>

#include "eval/compiled.h"
#include "eval/operands.h"
#include "eval/where.h"
#include "values/interp.h"

namespace tarvo {

struct interp;

// An operator's entry: its one implementation, whether its operands are
// forms it evaluates (they are then analysed with the form that calls it)
// rather than text it reads as written, and where it has them, its routines
// for the commonest shapes of its calls.
struct operator_entry {
    handler run;
    bool evaluates_operands;
    code_specialiser specialise = nullptr;
};

// Evaluates the cell of node p (its NEXT is ignored). Does nothing while an
// error is pending or a THROW is unwinding.
void EVAL(interp& I, CELLLIST* p, CELL& result);

// The entry of each operator code.
extern const std::array<operator_entry, opcode_count> operator_table;

inline void EVAL_OP(interp& I, CELLLIST* p, CELL& result) {
    operator_table[static_cast<size_t>(p->VALUE.OPCODE)].run(I, operands(p->NEXT), result);
}

// Evaluates a form read at the top level (typed, loaded or run from a file):
// analysed first, as a function body is, so that both run the same way.
void eval_top_level(interp& I, CELLLIST* p, CELL& result);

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
    if (halted(I)) return;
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

inline void operands::eval(interp& I, CELL& result) const {
    if (codes_) {
        if (halted(I)) return;
        const code& c = **codes_;
        // A constant or a variable is read in place; anything else, a path
        // too, runs: this stays small enough to be in line in its callers.
        if (const CELL* v = constant_or_variable_value(c)) result = *v;
        else c.run(I, c, result);
    } else {
        eval_quick(I, forms_, result);
    }
}

inline bool operands::evaluated(interp& I, CELL& result) const {
    // Reading a constant or a variable cannot fail: no test after it.
    if (codes_ && !halted(I)) {
        if (const CELL* v = constant_or_variable_value(**codes_)) {
            result = *v;
            return true;
        }
    }
    eval(I, result);
    if (halted(I)) [[unlikely]] {
        failed_form(I, form());
        return false;
    }
    return true;
}

inline const CELL* operands::value(interp& I, CELL& scratch) const {
    if (halted(I)) return nullptr;
    if (codes_) {
        if (const CELL* v = leaf_value(**codes_)) return v;
    } else {
        const CELL& f = forms_->VALUE;
        if (f.TAG == SYMTYPE::FIXNUM) return &f;
        if (f.TAG == SYMTYPE::ID && f.SYM->binding) return &f.SYM->binding->value;
    }
    eval(I, scratch);
    if (halted(I)) [[unlikely]] {
        failed_form(I, form());
        return nullptr;
    }
    return &scratch;
}

void QUOTE(interp& I, CELLLIST* args, CELL& result);
void SETQ(interp& I, CELLLIST* args, CELL& result);
void FUNC_EVAL(interp& I, operands args, CELL& result);

// Evaluates a value (not a node) into result, as EVAL of a node holding it.
void eval_value(interp& I, const CELL& value, CELL& result);

}  // namespace tarvo
