// Built-in functions: numbers, comparisons, lists and symbols, conversion.
#pragma once

#include <string_view>

#include "eval/operands.h"
#include "values/cell.h"

namespace tarvo {

struct interp;

// Numbers
void COMPUTE(interp& I, operands args, CELL& result, OPCODES op);
// COMPUTE once its first argument is evaluated into acc.
void compute_rest(interp& I, CELL& acc, operands rest, CELL& result, OPCODES op);
// One step of the fold with an evaluated operand; false after an error.
bool compute_step(interp& I, CELL& acc, const CELL& operand, OPCODES op);
void DO_RANDOM(interp& I, operands args, CELL& result);
void DO_SQRT(interp& I, operands args, CELL& result);
void DO_SIN(interp& I, operands args, CELL& result);
void DO_COS(interp& I, operands args, CELL& result);
void DO_EXP(interp& I, operands args, CELL& result);

// Comparisons
void BINARYRELATIONS(interp& I, operands args, CELL& result, OPCODES op);
void STR_EQ(interp& I, CELLLIST* args, CELL& result);
void STR_NE(interp& I, CELLLIST* args, CELL& result);
void STR_GT(interp& I, CELLLIST* args, CELL& result);
void STR_LT(interp& I, CELLLIST* args, CELL& result);

// Lists, symbols and types
void CAR(interp& I, operands args, CELL& result);
void CDR(interp& I, operands args, CELL& result);
void CONS(interp& I, operands args, CELL& result);
void MAKE_LIST(interp& I, operands args, CELL& result);
// LIST of its n operands.
void list_of(interp& I, operands args, size_t n, CELL& result);
// CAR, CDR and CONS of operands already evaluated; they report what is not a
// list. x of cons_of is moved into the new node; result may be x or y.
[[gnu::cold]] void car_needs_list(interp& I);
[[gnu::cold]] void cdr_needs_list(interp& I);
[[gnu::cold]] void cons_needs_list(interp& I);
inline void car_of(interp& I, const CELL& x, CELL& result) {
    if (x.TAG != SYMTYPE::LST) [[unlikely]] {
        car_needs_list(I);
        return;
    }
    if (!x.FIRST) {
        result = CELL::empty_list();
        return;
    }
    CELL first = x.FIRST->VALUE;  // taken before result changes: x may be result itself
    result = static_cast<CELL&&>(first);
}
inline void cdr_of(interp& I, const CELL& x, CELL& result) {
    if (x.TAG != SYMTYPE::LST) [[unlikely]] {
        cdr_needs_list(I);
        return;
    }
    CELLLIST* rest = x.FIRST ? x.FIRST->NEXT : nullptr;
    if (rest) retain(rest);
    result = CELL::list_adopt(rest);
}
// CAR and CDR of an operand's value (null: its evaluation failed). One that
// fails leaves the caller's cell empty: no earlier value is left behind.
template <void (*Of)(interp&, const CELL&, CELL&)>
inline void take_part(interp& I, const CELL* x, CELL& result) {
    if (x && x->TAG == SYMTYPE::LST) [[likely]]
        return Of(I, *x, result);  // it writes the cell
    result.clear();
    if (x) Of(I, *x, result);  // reports what is not a list
}
inline void cons_of(interp& I, CELL& x, const CELL& y, CELL& result) {
    if (y.TAG != SYMTYPE::LST) [[unlikely]] {
        cons_needs_list(I);
        return;
    }
    CELLLIST* rest = y.FIRST;
    if (rest) retain(rest);
    result = CELL::list_adopt(new_node(static_cast<CELL&&>(x), rest));
}
void TYPE_OF(interp& I, operands args, CELL& result);
void SPELLING(interp& I, operands args, CELL& result);
void MAKESYMBOL(interp& I, operands args, CELL& result);
void BOUNDP(interp& I, operands args, CELL& result);
// The name TYPE-OF gives to a value of type t.

// Conversion
void COERCE(interp& I, operands args, CELL& result);

}  // namespace tarvo
