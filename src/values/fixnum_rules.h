// The FIXNUM rules that the operators and the evaluator's specialised
// routines share: 16-bit wrap-around and the numeric comparisons. Written
// once, here, below both.
#pragma once

#include <cstdint>

#include "values/cell.h"

namespace tarvo {

// The low 16 bits of an exact result, read as two's complement.
inline int16_t low16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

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

// + - * of two FIXNUMs.
template <OPCODES op>
int16_t fixnum_result(int32_t a, int32_t b) {
    return low16(op == OPCODES::PLUS ? a + b : op == OPCODES::MINUS ? a - b : a * b);
}

}  // namespace tarvo
