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
