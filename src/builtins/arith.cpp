// The four arithmetic operators: a left fold over FIXNUM, RATIO and FLOAT.
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include "builtins/builtins.h"
#include "builtins/numbers.h"
#include "eval/eval.h"
#include "values/errors.h"
#include "values/interp.h"
#include "values/tables.h"

namespace tarvo {

namespace {


void numeric_type_expected(interp& I, OPCODES op) {
    std::string msg = "Numeric type for ";
    msg += keyword(op);
    EXPECTED(I, msg);
}

// A FIXNUM counts as n/1.
inline void ratio_parts(const CELL& c, int64_t& n, int64_t& d) {
    if (c.TAG == SYMTYPE::RATIO) {
        n = c.NUMER();
        d = c.DENOM();
    } else {
        n = c.INTVAL;
        d = 1;
    }
}

}  // namespace

namespace {

// The FIXNUM step, kept inline for the fold's fast path.
inline void int_step(interp& I, CELL& acc, const CELL& operand, OPCODES op) {
    // 32-bit exact results keep their low 16 bits; nothing here can overflow int32.
    const int32_t a = acc.INTVAL;
    const int32_t b = operand.INTVAL;
    switch (op) {
    case OPCODES::PLUS: acc.put_intval(low16(a + b)); return;
    case OPCODES::MINUS: acc.put_intval(low16(a - b)); return;
    case OPCODES::TIMES: acc.put_intval(low16(a * b)); return;
    default:
        if (b == 0) {
            ERROR(I, "Zero division");
            return;
        }
        acc.put_intval(low16(a / b));  // -32768 / -1 is 32768 here, -32768 once stored
        return;
    }
}

}  // namespace

void COMPUTE_INT(interp& I, CELL& acc, const CELL& operand, OPCODES op) { int_step(I, acc, operand, op); }

void COMPUTE_RATIO(interp& I, CELL& acc, const CELL& operand, OPCODES op) {
    int64_t an, ad, bn, bd;
    ratio_parts(acc, an, ad);
    ratio_parts(operand, bn, bd);
    int64_t n, d;
    switch (op) {
    case OPCODES::PLUS: n = an * bd + ad * bn; d = ad * bd; break;
    case OPCODES::MINUS: n = an * bd - ad * bn; d = ad * bd; break;
    case OPCODES::TIMES: n = an * bn; d = ad * bd; break;
    default:
        if (bn == 0) {
            ERROR(I, "Zero division");
            return;
        }
        n = an * bd;
        d = ad * bn;
        break;
    }
    int16_t num = low16(n);
    int16_t den = low16(d);
    // A denominator that wraps to 0 (1/256 * 1/256) would be a value that
    // every later division divides by.
    if (den == 0) {
        ERROR(I, "Zero division");
        return;
    }
    SIMPLIFY(num, den);
    if (den == 1) acc = CELL::fixnum(num);
    else acc = CELL::ratio(num, den);
}

void COMPUTE_FLOAT(interp& I, CELL& acc, const CELL& operand, OPCODES op) {
    const double x = as_double(acc);
    const double y = as_double(operand);
    double r;
    switch (op) {
    case OPCODES::PLUS: r = x + y; break;
    case OPCODES::MINUS: r = x - y; break;
    case OPCODES::TIMES: r = x * y; break;
    default:
        if (y == 0) {
            ERROR(I, "Zero division");
            return;
        }
        r = x / y;
        break;
    }
    // Values are finite, so only an overflow gives an infinity (or a NaN from one).
    if (!std::isfinite(r)) {
        ERROR(I, "Floating point overflow");
        return;
    }
    acc = CELL::flonum(r);
}

void COMPUTE_NEXT(interp& I, CELL& acc, const CELL& operand, OPCODES op) {
    if (acc.TAG == SYMTYPE::FLOAT || operand.TAG == SYMTYPE::FLOAT) COMPUTE_FLOAT(I, acc, operand, op);
    else if (acc.TAG == SYMTYPE::RATIO || operand.TAG == SYMTYPE::RATIO) COMPUTE_RATIO(I, acc, operand, op);
    else COMPUTE_INT(I, acc, operand, op);
}

int16_t MIN(int16_t a, int16_t b) { return a < b ? a : b; }

void SIMPLIFY(int16_t& num, int16_t& den) {
    // Trial division by 2..limit divides out every common prime factor up to
    // limit. Whenever limit >= 2 it is at least the gcd of the two, so that
    // is dividing by the gcd; a limit below 2 (a zero numerator over a
    // positive denominator, or -32768 whose magnitude wraps) reduces nothing.
    const int16_t limit = low16(std::abs(static_cast<int32_t>(MIN(num, den))));
    if (limit < 2) return;
    const int32_t g = std::gcd(static_cast<int32_t>(num), static_cast<int32_t>(den));
    if (g < 2) return;
    num = static_cast<int16_t>(num / g);
    den = static_cast<int16_t>(den / g);
}

void X_TO_FLOAT(interp& I, const CELL& x, CELL& result) {
    if (!NUMERIC(x)) {
        std::string msg = "Cannot coerce ";
        msg += WRITETYPE(x.TAG);
        msg += " into float";
        ERROR(I, msg);
        return;
    }
    result = CELL::flonum(as_double(x));
}

void COMPUTE(interp& I, operands args, CELL& result, OPCODES op) {
    if (!args || !args.has_rest()) {
        EXPECTED(I, "Arythmetic function: At least two arguments");
        return;
    }
    CELL acc;
    if (!args.evaluated(I, acc)) return;
    compute_rest(I, acc, args.rest(), result, op);
}

void compute_rest(interp& I, CELL& acc, operands rest, CELL& result, OPCODES op) {
    if (!NUMERIC(acc)) {
        numeric_type_expected(I, op);
        return;
    }
    CELL operand;
    for (operands p = rest; p; p = p.rest()) {
        operand.clear();  // an argument that yields nothing is no number
        if (!p.evaluated(I, operand)) return;
        if (!compute_step(I, acc, operand, op)) return;
    }
    result = std::move(acc);
}

bool compute_step(interp& I, CELL& acc, const CELL& operand, OPCODES op) {
    if (acc.TAG == SYMTYPE::FIXNUM && operand.TAG == SYMTYPE::FIXNUM) {
        int_step(I, acc, operand, op);
    } else if (NUMERIC(operand)) {
        COMPUTE_NEXT(I, acc, operand, op);
    } else {
        numeric_type_expected(I, op);
        return false;
    }
    return I.EXIT_CODE;
}

}  // namespace tarvo
