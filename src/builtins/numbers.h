// The numeric tower shared by arithmetic, comparisons and COERCE.
#pragma once

#include <cstdint>

#include "values/cell.h"
#include "values/fixnum_rules.h"

namespace tarvo {

struct interp;

inline bool NUMERIC(const CELL& c) {
    return c.TAG == SYMTYPE::FIXNUM || c.TAG == SYMTYPE::FLOAT || c.TAG == SYMTYPE::RATIO;
}

// A number as a double: a ratio is its numerator divided by its denominator.
inline double as_double(const CELL& c) {
    switch (c.TAG) {
    case SYMTYPE::FIXNUM: return c.INTVAL;
    case SYMTYPE::RATIO: return static_cast<double>(c.NUMER()) / c.DENOM();
    default: return c.FLOATVAL;
    }
}

// Combine acc with one more operand by the operator op (+ - * /); errors go
// through ERROR, so callers look at EXIT_CODE afterwards.
void COMPUTE_NEXT(interp& I, CELL& acc, const CELL& operand, OPCODES op);
void COMPUTE_INT(interp& I, CELL& acc, const CELL& operand, OPCODES op);
void COMPUTE_RATIO(interp& I, CELL& acc, const CELL& operand, OPCODES op);
void COMPUTE_FLOAT(interp& I, CELL& acc, const CELL& operand, OPCODES op);

int16_t MIN(int16_t a, int16_t b);
// Ratio reduction; gives the same pairs as dividing out trial divisors 2..|MIN|.
void SIMPLIFY(int16_t& num, int16_t& den);

// Any number to FLOAT; anything else is the "Cannot coerce ... into float" error.
void X_TO_FLOAT(interp& I, const CELL& x, CELL& result);

}  // namespace tarvo
