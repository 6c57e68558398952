// SQRT, SIN, COS, EXP and RANDOM.
#include <cmath>
#include <string>
#include <string_view>

#include "builtins/builtins.h"
#include "builtins/numbers.h"
#include "eval/eval.h"
#include "eval/form_support.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Reports in the form "Function NAME: WHAT", through EXPECTED.
void function_expected(interp& I, std::string_view name, std::string_view what) {
    std::string msg = "Function ";
    msg += name;
    msg += ": ";
    msg += what;
    EXPECTED(I, msg);
}

// Evaluates the one operand of name into x; false (after a report) unless it is a number.
bool numeric_operand(interp& I, operands args, std::string_view name, std::string_view type_text, CELL& x) {
    if (!args) {
        function_expected(I, name, "Parameters");
        return false;
    }
    // A failed evaluation has already been reported, so it returns without adding another message.
    args.eval(I, x);
    if (halted(I)) return false;
    if (!NUMERIC(x)) {
        function_expected(I, name, type_text);
        return false;
    }
    return true;
}

// SIN and COS: a finite operand gives a finite result; anything else is refused.
void trigonometric(interp& I, operands args, CELL& result, std::string_view name, double (*fn)(double)) {
    CELL x;
    if (!numeric_operand(I, args, name, "Numeric operand", x)) return;
    // An infinite or NaN operand makes sin and cos return NaN, which isfinite rejects here.
    const double r = fn(as_double(x));
    if (!std::isfinite(r)) {
        function_expected(I, name, "Finite operand");
        return;
    }
    result = CELL::flonum(r);
}

double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }

}  // namespace

void DO_SQRT(interp& I, operands args, CELL& result) {
    CELL x;
    if (!numeric_operand(I, args, "SQRT", "Numeric operand", x)) return;
    const double v = as_double(x);
    // Negative zero does not compare below zero, so it passes, and sqrt returns it unchanged.
    if (v < 0) {
        function_expected(I, "SQRT", "Non-negative operand");
        return;
    }
    result = CELL::flonum(std::sqrt(v));
}

void DO_SIN(interp& I, operands args, CELL& result) { trigonometric(I, args, result, "SIN", sine); }
void DO_COS(interp& I, operands args, CELL& result) { trigonometric(I, args, result, "COS", cosine); }

void DO_EXP(interp& I, operands args, CELL& result) {
    CELL x;
    if (!numeric_operand(I, args, "EXP", "Numeric Type", x)) return;
    CELL f;
    // Ratios and FIXNUMs are turned into a FLOAT first. An operand past about 709.78, such as (EXP
    // 710), overflows to infinity and is reported.
    X_TO_FLOAT(I, x, f);
    const double r = std::exp(f.FLOATVAL);
    if (!std::isfinite(r)) {
        ERROR(I, "Floating point overflow");
        return;
    }
    result = CELL::flonum(r);
}

void DO_RANDOM(interp& I, operands args, CELL& result) {
    if (!args) {
        function_expected(I, "RANDOM", "Parameters");
        return;
    }
    CELL n;
    args.eval(I, n);
    if (halted(I)) return;
    if (n.TAG != SYMTYPE::FIXNUM) {
        function_expected(I, "RANDOM", "FIXNUM");
        return;
    }
    // One 32-bit draw scaled by 2^-32 is uniform on [0, 1) and never reaches 1.
    const double u = static_cast<double>(I.random_generator()) * 0x1p-32;
    // trunc rounds toward zero, so a negative n gives values in (n, 0]. With n = 10 and u = 0.73
    // the result is 7; with n = -5 and u = 0.5 it is -2; with n = 0 it is always 0.
    const double r = std::trunc(u * n.INTVAL);  // |r| < 32768
    result = CELL::fixnum(static_cast<int16_t>(r));
}

}  // namespace tarvo
