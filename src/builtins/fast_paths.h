// The commonest arithmetic and comparisons, (- N 1) or (< N 2): two
// arguments that are FIXNUM literals or variables holding FIXNUMs. They are
// read in place, with the operator known at compile time; everything else
// goes the general way through COMPUTE and BINARYRELATIONS.
#pragma once

#include "builtins/builtins.h"
#include "builtins/numbers.h"
#include "eval/eval.h"
#include "values/interp.h"

namespace tarvo {

// The FIXNUM an argument stands for without evaluating anything, or null.
inline const CELL* leaf_fixnum(const CELL& c) {
    if (c.TAG == SYMTYPE::FIXNUM) return &c;
    if (c.TAG == SYMTYPE::ID && c.SYM->binding && c.SYM->binding->value.TAG == SYMTYPE::FIXNUM)
        return &c.SYM->binding->value;
    return nullptr;
}

// The FIXNUM an operand stands for without evaluating anything, or null.
inline const CELL* leaf_fixnum(const operands& o) {
    if (const code* c = o.analysed()) {
        const CELL* v = leaf_value(*c);
        return v && v->TAG == SYMTYPE::FIXNUM ? v : nullptr;
    }
    return leaf_fixnum(o.form());
}

// Both operands when the call has exactly two FIXNUM leaves.
inline bool two_leaf_fixnums(operands args, int32_t& a, int32_t& b) {
    if (!args || !args.has_rest() || args.rest().has_rest()) return false;
    const CELL* x = leaf_fixnum(args);
    if (!x) return false;
    const CELL* y = leaf_fixnum(args.rest());
    if (!y) return false;
    a = x->INTVAL;
    b = y->INTVAL;
    return true;
}

template <OPCODES op>
int16_t fixnum_result(int32_t a, int32_t b) {
    return low16(op == OPCODES::PLUS ? a + b : op == OPCODES::MINUS ? a - b : a * b);
}

template <OPCODES op>
void compute_fast(interp& I, operands args, CELL& result) {
    int32_t a, b;
    if (op != OPCODES::SLASH && two_leaf_fixnums(args, a, b)) {
        result = CELL::fixnum(fixnum_result<op>(a, b));
        return;
    }
    if (op == OPCODES::SLASH || !args || !args.has_rest() || args.rest().has_rest()) {
        COMPUTE(I, args, result, op);
        return;
    }
    // Two arguments, such as (+ 1 (F X)): the same steps as COMPUTE, with
    // the FIXNUM case first.
    CELL acc;
    args.eval(I, acc);
    if (halted(I)) return;
    if (acc.TAG != SYMTYPE::FIXNUM) {
        compute_rest(I, acc, args.rest(), result, op);
        return;
    }
    CELL operand;
    args.rest().eval(I, operand);
    if (halted(I)) return;
    if (operand.TAG == SYMTYPE::FIXNUM) {
        result = CELL::fixnum(fixnum_result<op>(acc.INTVAL, operand.INTVAL));
        return;
    }
    if (compute_step(I, acc, operand, op)) result = std::move(acc);
}

// For the test of an IF such as (< N 2): true, with the test's truth in
// holds, when it is a numeric comparison of two FIXNUM leaves. Such a test
// evaluates nothing, so it is decided in place.
inline bool leaf_comparison(const CELL& form, bool& holds) {
    if (form.TAG != SYMTYPE::LST || !form.FIRST || form.FIRST->VALUE.TAG != SYMTYPE::OP) return false;
    const unsigned which = static_cast<unsigned>(form.FIRST->VALUE.OPCODE) - static_cast<unsigned>(OPCODES::NUM_EQ);
    if (which > 5) return false;  // not one of = /= < > <= >=
    int32_t a, b;
    if (!two_leaf_fixnums(operands(form.FIRST->NEXT), a, b)) return false;
    holds = relation_holds(relation_outcomes(form.FIRST->VALUE.OPCODE), a, b);
    return true;
}

// For the test of an IF that is a constant or a bound variable: true, with
// the test's truth in holds. Such a test evaluates to a value already there,
// so its truth is read in place.
inline bool leaf_truth(const CELL& form, bool& holds) {
    switch (form.TAG) {
    case SYMTYPE::SPEC: holds = form.BOOLVAL; return true;
    case SYMTYPE::ID:
        if (!form.SYM->binding) return false;  // a stream name or an error
        holds = !is_false(form.SYM->binding->value);
        return true;
    case SYMTYPE::LST:
        if (form.FIRST) return false;  // a call
        holds = false;
        return true;
    case SYMTYPE::FIXNUM: case SYMTYPE::CHAR: case SYMTYPE::FLOAT: case SYMTYPE::RATIO:
    case SYMTYPE::STRING: case SYMTYPE::FILE_T:
        holds = true;
        return true;
    default: return false;  // NULL and operators go the general way
    }
}

template <OPCODES op>
void relation_fast(interp& I, operands args, CELL& result) {
    int32_t a, b;
    if (op != OPCODES::EQ && two_leaf_fixnums(args, a, b)) {
        result = CELL::truth(relation_holds(relation_outcomes(op), a, b));
        return;
    }
    BINARYRELATIONS(I, args, result, op);
}

}  // namespace tarvo
