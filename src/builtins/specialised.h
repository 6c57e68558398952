// The routines that arithmetic, the comparisons, EQ, CAR, CDR, CONS, LIST, TYPE-OF and COERCE
// choose for the commonest shapes of their calls when a call is analysed:
// two FIXNUM leaves read in place, (- N 1), (+ 1 (F X)), an operand read
// where it stands. Each works by the operator's own rules and hands every
// other case to the operator's implementation, so results and messages stay
// what the general way gives.
#pragma once

#include "eval/compiled.h"
#include "values/cell.h"

namespace tarvo {

// For + - * (op), the comparisons, EQ, CAR and CDR, CONS, LIST, TYPE-OF and COERCE: registered with
// each operator in the operator table.
template <OPCODES op>
bool specialise_arith(code& c);
template <OPCODES op>
bool specialise_relation(code& c);
bool specialise_eq(code& c);
template <OPCODES op>
bool specialise_part(code& c);
bool specialise_cons(code& c);
bool specialise_list(code& c);
bool specialise_coerce(code& c);
bool specialise_type_of(code& c);

}  // namespace tarvo
