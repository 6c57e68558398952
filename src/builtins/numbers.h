// The numeric tower shared by arithmetic, comparisons and COERCE.
#pragma once

#include <cstdint>

#include "values/cell.h"

namespace tarvo {

struct interp;

inline bool NUMERIC(const CELL& c) {
    return c.TAG == SYMTYPE::FIXNUM || c.TAG == SYMTYPE::FLOAT || c.TAG == SYMTYPE::RATIO;
}

// The low 16 bits of an exact result, read as two's complement.
inline int16_t low16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

// A number as a double: a ratio is its numerator divided by its denominator.
inline double as_double(const CELL& c) {
    switch (c.TAG) {
    case SYMTYPE::FIXNUM: return c.INTVAL;
    case SYMTYPE::RATIO: return static_cast<double>(c.NUMER()) / c.DENOM();
    default: return c.FLOATVAL;
    }
}

// The numeric comparisons = /= < > <= >= as the outcomes that make each
// hold: greater (bit 0), equal (bit 1), less (bit 2).
constexpr uint8_t relation_outcomes(OPCODES op) {
    switch (op) {
    case OPCODES::NUM_EQ: return 02;
    case OPCODES::NUM_NE: return 05;
    case OPCODES::NUM_LT: return 04;
    case OPCODES::NUM_GT: return 01;
    case OPCODES::NUM_LE: return 06;
    default: return 03;  // >=
    }
}

// Whether a comparison with these outcomes holds for a and b: the one rule
// of every numeric comparison (numbers are never NaN: every operation that
// could make one reports an error instead). The second form takes the
// outcomes at compile time, where the rule folds to a single test.
template <typename T>
constexpr bool relation_holds(uint8_t outcomes, T a, T b) {
    return (outcomes >> ((a < b) * 2 + (a == b))) & 1u;
}
template <uint8_t outcomes, typename T>
constexpr bool relation_holds(T a, T b) {
    // The same expression written out: GCC folds it to one test only so
    // (calling the form above costs 7 instructions more per test).
    return (outcomes >> ((a < b) * 2 + (a == b))) & 1u;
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
