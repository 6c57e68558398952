// Numbers: ratio reduction, the promotion table, 16-bit wrapping, the float
// guards, the messages of the arithmetic and a differential test of random
// arithmetic and comparison forms against a model of the rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "builtins/numbers.h"
#include "builtins_session_test.h"
#include "printer/printer.h"

namespace tarvo {
namespace {

using testing::case_row;
using testing::check_rows;
using testing::eval_text;
using testing::session_output;

// Keeps the low 16 bits as a two's-complement value. 90000 becomes 90000 - 65536 = 24464, which is
// what (* 300 300) shows.
int16_t wrap16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

// The reduction exactly as the steps of the language describe it: trial
// divisors from 2 up to |MIN(num, den)|, the magnitude kept in 16 bits.
void trial_division(int16_t& num, int16_t& den) {
    // A signed minimum, so for 12/-18 it picks -18, giving a limit of 18.
    const int16_t smaller = num < den ? num : den;  // the second one when equal
    // The magnitude of -32768 is 32768, which wraps back to -32768. The limit is then negative and
    // the loop never runs, so any pair containing -32768 stays as it is.
    const int16_t limit = wrap16(std::abs(static_cast<int32_t>(smaller)));
    for (int32_t i = 2; i <= limit; ++i) {
        // Divides by i as often as both values share it. For 12/-18, i=2 gives 6/-9 and i=3 gives
        // 2/-3, and the sign stays where it was. For 0/-6 the limit is 6, and the steps 0/-3 then
        // 0/-1 show that a zero numerator takes the whole denominator's factors.
        while (num % i == 0 && den % i == 0) {
            num = static_cast<int16_t>(num / i);
            den = static_cast<int16_t>(den / i);
        }
    }
}

void expect_same_reduction(int16_t n, int16_t d) {
    int16_t fn = n, fd = d, tn = n, td = d;
    // SIMPLIFY and the model work on separate copies of the same pair, and the ASSERT stops at the
    // first pair where they differ.
    SIMPLIFY(fn, fd);
    trial_division(tn, td);
    ASSERT_TRUE(fn == tn && fd == td) << n << "/" << d << ": SIMPLIFY gives " << fn << "/" << fd
                                      << ", trial division " << tn << "/" << td;
}

TEST(Simplify, KeepsTheQuirksOfTrialDivision) {
    struct row { int16_t n, d, rn, rd; };
    // Some rows traced: -4/0 has a limit of 4 and reduces by 2 twice to -1/0. 32767/32767 reduces
    // at i=32767 to 1/1. -16384/-32767 shares no factor (16384 is a power of two and 32767 is
    // odd), so it is unchanged.
    const row rows[] = {
        {9, 18, 1, 2},         {6, 6, 1, 1},       {0, 4, 0, 4},     {0, -6, 0, -1},
        {5, -1, 5, -1},        {-32768, 2, -32768, 2}, {2, -32768, 2, -32768},
        {-32768, -32768, -32768, -32768},           {12, -18, 2, -3}, {-4, 0, -1, 0},
        {0, 0, 0, 0},          {7, 0, 7, 0},       {32767, 32767, 1, 1}, {-16384, -32767, -16384, -32767},
    };
    for (const row& r : rows) {
        int16_t n = r.n, d = r.d;
        SIMPLIFY(n, d);
        EXPECT_EQ(n, r.rn) << r.n << "/" << r.d;
        EXPECT_EQ(d, r.rd) << r.n << "/" << r.d;
    }
}

TEST(Simplify, EqualsTrialDivisionOnASweepAndRandomPairs) {
    // Every pair of small magnitudes, signs and zeros included.
    for (int n = -200; n <= 200; ++n)
        for (int d = -200; d <= 200; ++d) expect_same_reduction(static_cast<int16_t>(n), static_cast<int16_t>(d));
    // -32768 against every value: its magnitude wraps, so no reduction at all.
    for (int v = -32768; v <= 32767; ++v) {
        expect_same_reduction(-32768, static_cast<int16_t>(v));
        expect_same_reduction(static_cast<int16_t>(v), -32768);
    }
    // The other extremes against small values and against each other.
    const int16_t extremes[] = {-32767, 32767, 32766, -30030, 30030, 16384, -16384};
    for (int16_t e : extremes) {
        for (int v = -1000; v <= 1000; ++v) {
            expect_same_reduction(e, static_cast<int16_t>(v));
            expect_same_reduction(static_cast<int16_t>(v), e);
        }
        for (int16_t f : extremes) expect_same_reduction(e, f);
    }
    // A fixed seed gives the same random pairs on every run.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> any(-32768, 32767);
    // Unrelated pairs over the whole range...
    for (int i = 0; i < 4000; ++i)
        expect_same_reduction(static_cast<int16_t>(any(rng)), static_cast<int16_t>(any(rng)));
    // ...and pairs built with large common factors, where the reduction matters.
    std::uniform_int_distribution<int> factor(1, 200), part(-160, 160);
    // f is at most 200 and part at most 160 in size, so each product is at most 32000 in size.
    // wrap16 therefore leaves it unchanged and the pair really does share the factor f.
    for (int i = 0; i < 20000; ++i) {
        const int f = factor(rng);
        expect_same_reduction(wrap16(f * part(rng)), wrap16(f * part(rng)));
    }
}

// The promotion table: the kind of arithmetic follows the wider operand.
TEST(ComputeNext, PromotesByTheTable) {
    // The rows cover each kind of accumulator against each kind of operand. A float on either side
    // gives FLOAT. 1/2 + 1/2 reduces to 1/1 and so comes out as FIXNUM rather than RATIO.
    const CELL one = CELL::fixnum(1), half = CELL::ratio(1, 2), quarter = CELL::flonum(0.25);
    struct row { CELL acc, operand; SYMTYPE result; };
    const row rows[] = {
        {one, CELL::fixnum(2), SYMTYPE::FIXNUM}, {one, half, SYMTYPE::RATIO},   {one, quarter, SYMTYPE::FLOAT},
        {half, one, SYMTYPE::RATIO},             {half, half, SYMTYPE::FIXNUM}, {half, quarter, SYMTYPE::FLOAT},
        {quarter, one, SYMTYPE::FLOAT},          {quarter, half, SYMTYPE::FLOAT}, {quarter, quarter, SYMTYPE::FLOAT},
    };
    scripted_console con("");
    interp I(con);
    for (const row& r : rows) {
        CELL acc = r.acc;
        // COMPUTE_NEXT folds the operand into acc in place, and the test reads only the kind of
        // the result.
        COMPUTE_NEXT(I, acc, r.operand, OPCODES::PLUS);
        EXPECT_EQ(acc.TAG, r.result) << printed_form(r.acc) << " + " << printed_form(r.operand);
    }
    // No row of the table may raise an error.
    EXPECT_TRUE(I.EXIT_CODE);
}

// Every product, quotient and sum of 16-bit values keeps its low 16 bits and never traps.
TEST(ComputeInt, WrapsEveryOperation) {
    scripted_console con("");
    interp I(con);
    // The values are chosen around overflow: 181*181 = 32761 just fits, 256*256 wraps to 0, and
    // -32768 / -1 = 32768 wraps back to -32768.
    const int16_t values[] = {-32768, -32767, -256, -1, 0, 1, 2, 255, 256, 181, 32767};
    const OPCODES ops[] = {OPCODES::PLUS, OPCODES::MINUS, OPCODES::TIMES, OPCODES::SLASH};
    for (int16_t a : values) {
        for (int16_t b : values) {
            for (OPCODES op : ops) {
                // Division by zero is skipped here and checked once, on its own, after the loops.
                if (op == OPCODES::SLASH && b == 0) continue;
                CELL acc = CELL::fixnum(a);
                COMPUTE_INT(I, acc, CELL::fixnum(b), op);
                // The exact value is taken as int64 and then wrapped. Division truncates toward
                // zero, as C++ does, which is the rule the fold must match.
                int64_t exact = op == OPCODES::PLUS ? a + b : op == OPCODES::MINUS ? a - b
                              : op == OPCODES::TIMES ? int64_t{a} * b : int64_t{a} / b;
                EXPECT_EQ(acc.INTVAL, wrap16(exact)) << a << " op " << static_cast<int>(op) << " " << b;
            }
        }
    }
    EXPECT_TRUE(I.EXIT_CODE);
    CELL acc = CELL::fixnum(5);
    // Dividing by fixnum zero must clear EXIT_CODE and write the message, not trap.
    COMPUTE_INT(I, acc, CELL::fixnum(0), OPCODES::SLASH);
    EXPECT_FALSE(I.EXIT_CODE);
    EXPECT_NE(con.output().find("Error : Zero division"), std::string::npos);
}

// Expected floats are written with the interpreter's own format_float, so the rows do not depend
// on any other way of printing doubles.
std::string flo(double x) { return format_float(x); }

TEST(Arithmetic, ValuesOfTheFold) {
    // Traced example: 200/3 times 200/7 gives 40000/21. 40000 wraps to -25536 before reduction,
    // and dividing out 3 and 7 leaves -1216/1, which prints as a FIXNUM. (/ 0/1 (- 0 6)) reduces
    // to 0/-1 and keeps its ratio form, because its denominator is not 1.
    check_rows({
        {"(+ 1 1/2 0.5)", flo(2.0)},
        {"(+ 1 1/2)", "3/2"},
        {"(/ 7 2.0)", flo(3.5)},
        {"(* 300 300)", "24464"},
        {"(/ (- 0 32767 1) (- 0 1))", "-32768"},
        {"(/ 1/2 1/4)", "2"},
        {"(+ 4/2 0)", "2"},
        {"(/ 0/1 (- 0 6))", "0/-1"},
        {"(/ 1 (- 0 2) 1/1)", "0"},
        {"(/ 3 (- 0 4) 1/1)", "0"},
        {"(/ 1/1 (- 0 4))", "1/-4"},
        // Numerators wrap to 16 bits before the reduction.
        {"(* 200/3 200/7)", "-1216"},
        {"(* 300/7 300/11)", "2224/7"},
        {"(+ 1/2 0.25)", flo(0.75)},
        {"(- 0.5 1/4)", flo(0.25)},
    });
}

TEST(Arithmetic, MessagesAndGuards) {
    const std::string fewer = "Error : Arythmetic function: At least two arguments Expected";
    // The arity check runs before any argument is evaluated. 1/256 + 1/256 forms a denominator of
    // 256*256 = 65536, which wraps to 0 and gives "Zero division". 1.0E250*1.0E58 is finite, but
    // the sum of two of them is infinite and is reported as an overflow.
    check_rows({
        {"(+ 1)", fewer},
        {"(+)", fewer},
        {"(- 5)", fewer},
        {"(/ 5)", fewer},
        {"(- 1 #\\a)", "Error : Numeric type for - Expected"},
        {"(/ 1 2 NIL)", "Error : Numeric type for / Expected"},
        {"(/ 1/2 0/3)", "Error : Zero division"},
        {"(/ 1.5 0.0)", "Error : Zero division"},
        {"(/ 1 0.0)", "Error : Zero division"},
        // A denominator wrapping to 0 forms no value.
        {"(+ 1/256 1/256)", "Error : Zero division"},
        {"(/ 1/256 256)", "Error : Zero division"},
        // No infinity or NaN ever becomes a value.
        {"(+ (* 1.0E250 1.0E58) (* 1.0E250 1.0E58))", "Error : Floating point overflow"},
        {"(- 0 (* 1.0E250 1.0E58) (* 1.0E250 1.0E58))", "Error : Floating point overflow"},
        {"(/ 1.0E200 0.000000001 1.0E-200)", "Error : Floating point overflow"},
    });
}

TEST(Arithmetic, FailuresStopTheEvaluationOfLaterArguments) {
    // Each form fails before reaching its SETQ. (+ (SETQ C 1)) is refused on its argument count,
    // so C is never assigned. The final LIST must then show that none of B, C and D is bound.
    const std::string out = session_output("(+ 1 'X (SETQ B 2))\n(+ (SETQ C 1))\n(* 2 (/ 1 0) (SETQ D 1))\n"
                                           "(LIST (BOUNDP 'B) (BOUNDP 'C) (BOUNDP 'D))\n");
    EXPECT_NE(out.find("Numeric type for + Expected"), std::string::npos);
    EXPECT_NE(out.find("Zero division"), std::string::npos);
    EXPECT_NE(out.find("(NIL NIL NIL)"), std::string::npos) << out;
}

TEST(MathFunctions, ValuesMessagesAndGuards) {
    check_rows({
        {"(SQRT 4)", flo(2.0)},
        {"(SQRT 1/4)", flo(0.5)},
        {"(SQRT 2.25)", flo(1.5)},
        {"(SQRT 0)", flo(0.0)},
        {"(SQRT (- 0 1))", "Error : Function SQRT: Non-negative operand Expected"},
        {"(SIN 0)", flo(0.0)},
        {"(SIN 1/2)", flo(std::sin(0.5))},
        {"(SIN 'A)", "Error : Function SIN: Numeric operand Expected"},
        {"(SIN)", "Error : Function SIN: Parameters Expected"},
        {"(COS 0)", flo(1.0)},
        {"(COS 2.5)", flo(std::cos(2.5))},
        {"(COS T)", "Error : Function COS: Numeric operand Expected"},
        {"(COS)", "Error : Function COS: Parameters Expected"},
        {"(EXP 0)", flo(1.0)},
        {"(EXP 1)", flo(std::exp(1.0))},
        {"(EXP (- 0 1000))", flo(0.0)},
        {"(EXP 710)", "Error : Floating point overflow"},
        {"(EXP 'A)", "Error : Function EXP: Numeric Type Expected"},
        {"(RANDOM 1.0)", "Error : Function RANDOM: FIXNUM Expected"},
        {"(RANDOM 1/1)", "Error : Function RANDOM: FIXNUM Expected"},
    });
    // Each successful result is followed by a blank line and the next numbered prompt "[n]> ", and
    // EXP must evaluate a variable argument.
    EXPECT_EQ(session_output("(SETQ X 1)\n(EXP X)\n"), "1\r\n\r\n[1]> " + flo(std::exp(1.0)) + "\r\n\r\n[2]> ");
}

// Each draw shows as "value\r\n\r\n[k]> ". stoi reads the leading number, and pos then jumps past
// the next "]> " to the following value.
std::vector<int> random_draws(const std::string& n, int count) {
    std::string input;
    for (int i = 0; i < count; ++i) input += "(RANDOM " + n + ")\n";
    const std::string out = session_output(input);
    std::vector<int> values;
    size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        values.push_back(std::stoi(out.substr(pos)));
        pos = out.find("]> ", pos) + 3;
    }
    return values;
}

TEST(MathFunctions, RandomIsUniformInRangeAndTheSameAtEveryStart) {
    // Two fresh sessions must give identical sequences, so RANDOM starts from the same state in
    // every session.
    const std::vector<int> first = random_draws("10", 2000);
    EXPECT_EQ(first, random_draws("10", 2000));
    std::vector<int> counts(10, 0);
    for (int v : first) {
        ASSERT_TRUE(v >= 0 && v < 10) << v;
        ++counts[static_cast<size_t>(v)];
    }
    // With 2000 draws over 10 values each count should be near 200, and the bound of 120 allows
    // for chance variation.
    for (int c : counts) EXPECT_GT(c, 120);  // 200 expected for each
    // A negative limit gives values in (-5, 0], mirroring the positive range.
    for (int v : random_draws("(- 0 5)", 200)) EXPECT_TRUE(v > -5 && v <= 0) << v;
    std::set<int> wide;
    for (int v : random_draws("32767", 200)) {
        EXPECT_TRUE(v >= 0 && v < 32767) << v;
        wide.insert(v);
    }
    // 200 draws below 32767 should nearly all differ, so more than 190 distinct values rules out a
    // generator with few states.
    EXPECT_GT(wide.size(), 190u);
}

// ---- Differential test: random forms against a model of the rules ----

struct model_value {
    // n and d hold a FIXNUM or RATIO, with d ignored for a FIXNUM, and f holds a FLOAT.
    char kind = 'i';  // 'i' FIXNUM, 'r' RATIO, 'f' FLOAT
    int16_t n = 0, d = 1;
    double f = 0;
};

struct outcome {
    std::string error;  // empty when there is a value
    model_value v;
};

double to_double(const model_value& v) {
    // A ratio divides in double, so 1/4 becomes 0.25.
    return v.kind == 'i' ? v.n : v.kind == 'r' ? static_cast<double>(v.n) / v.d : v.f;
}

// Builds the same text the session shows. A ratio always prints as n/d, so a negative denominator
// shows as in "0/-1".
std::string shown(const outcome& o) {
    if (!o.error.empty()) return "Error : " + o.error;
    if (o.v.kind == 'i') return std::to_string(o.v.n);
    if (o.v.kind == 'r') return std::to_string(o.v.n) + "/" + std::to_string(o.v.d);
    return format_float(o.v.f);
}

// One step of the fold by the rules, written independently of the interpreter.
std::string fold(model_value& acc, const model_value& b, char op) {
    // Any float operand sends both operands through double. An infinite or NaN result becomes an
    // error and never a value, so 1.5E200 * 1.5E200 reports overflow.
    if (acc.kind == 'f' || b.kind == 'f') {
        const double x = to_double(acc), y = to_double(b);
        double r = op == '+' ? x + y : op == '-' ? x - y : op == '*' ? x * y : 0;
        if (op == '/') {
            if (y == 0) return "Zero division";
            r = x / y;
        }
        if (std::isinf(r) || std::isnan(r)) return "Floating point overflow";
        acc.kind = 'f';
        acc.f = r;
        return "";
    }
    if (acc.kind == 'i' && b.kind == 'i') {
        const int32_t a = acc.n, c = b.n;
        if (op == '/' && c == 0) return "Zero division";
        // Computed in int32 and then wrapped, so -32768 / -1 gives 32768, which wraps to -32768,
        // as in the ComputeInt test.
        acc.n = wrap16(op == '+' ? a + c : op == '-' ? a - c : op == '*' ? a * c : a / c);
        return "";
    }
    // A FIXNUM acts as n/1. Cross-multiplication in int64 is exact, and wrapping to 16 bits
    // happens only after it, before the reduction.
    const int64_t an = acc.n, ad = acc.kind == 'r' ? acc.d : 1;
    const int64_t bn = b.n, bd = b.kind == 'r' ? b.d : 1;
    int64_t n, d;
    switch (op) {
    case '+': n = an * bd + ad * bn; d = ad * bd; break;
    case '-': n = an * bd - ad * bn; d = ad * bd; break;
    case '*': n = an * bn; d = ad * bd; break;
    default:
        // Division checks the divisor's numerator before forming the quotient, since a zero
        // divisor would otherwise become a zero denominator.
        if (bn == 0) return "Zero division";
        n = an * bd;
        d = ad * bn;
    }
    int16_t num = wrap16(n), den = wrap16(d);
    // A denominator that wraps to 0, as in 1/256 * 1/256, is a division by zero rather than a
    // value.
    if (den == 0) return "Zero division";
    trial_division(num, den);
    // Only a denominator of exactly 1 turns into a FIXNUM: 1/2 + 1/2 gives 4/4 and then 1/1, so it
    // is 1. 0/-1 stays a RATIO.
    acc.kind = den == 1 ? 'i' : 'r';
    acc.n = num;
    acc.d = den;
    return "";
}

// A float literal as the reader makes it (its digits are not under test here).
double read_float(const std::string& text) {
    // The literal is scanned by the interpreter's own reader, so the model holds the same double
    // that the session will compute with.
    scripted_console con(text + "\n");
    interp I(con);
    GETCHAR(I);
    node_ref form(SCAN(I));
    return form->VALUE.FLOATVAL;
}

class form_generator {
public:
    explicit form_generator(uint32_t seed) : rng_(seed) {}

    // Gives an atom at depth 0 and one time in three otherwise. An operator form has two
    // arguments, or three one time in four, and o is built alongside the text.
    std::string arithmetic(int depth, outcome& o) {
        if (depth == 0 || pick(3) == 0) return atom(o);
        static const char ops[] = {'+', '-', '*', '/'};
        const char op = ops[pick(4)];
        const int count = 2 + (pick(4) == 0 ? 1 : 0);
        std::string text = std::string("(") + op;
        o = outcome{};
        for (int i = 0; i < count; ++i) {
            outcome arg;
            text += " " + arithmetic(depth - 1, arg);
            // After the first error the remaining arguments are still generated so the text is
            // complete, but they are not folded, because the interpreter stops evaluating at the
            // first failure.
            if (!o.error.empty()) continue;
            if (!arg.error.empty()) o.error = arg.error;
            else if (i == 0) o.v = arg.v;
            else o.error = fold(o.v, arg.v, op);
        }
        return text + ")";
    }

    // Compares two depth-2 arithmetic forms. Two FIXNUMs are compared as integers and any other
    // pair as doubles. An error in either side becomes the outcome, with a's error taking
    // precedence.
    std::string relation(outcome& o, std::string& truth) {
        static const char* rels[] = {"=", "/=", "<", ">", "<=", ">=", "EQ"};
        const char* rel = rels[pick(7)];
        outcome a, b;
        std::string text = std::string("(") + rel + " " + arithmetic(2, a) + " " + arithmetic(2, b) + ")";
        o = outcome{};
        if (!a.error.empty()) o.error = a.error;
        else if (!b.error.empty()) o.error = b.error;
        const std::string r = rel;
        bool t = false;
        // When a side has failed its v may be a default value, but the caller then shows the error
        // and ignores truth.
        if (a.v.kind == 'i' && b.v.kind == 'i') {
            const int x = a.v.n, y = b.v.n;
            t = r == "=" ? x == y : r == "/=" ? x != y : r == "<" ? x < y : r == ">" ? x > y : r == "<=" ? x <= y : x >= y;
        } else {
            const double x = to_double(a.v), y = to_double(b.v);
            t = r == "=" ? x == y : r == "/=" ? x != y : r == "<" ? x < y : r == ">" ? x > y : r == "<=" ? x <= y : x >= y;
        }
        if (r == "EQ") t = false;  // numbers are never EQ
        truth = t ? "T" : "NIL";
        return text;
    }

private:
    // A fresh distribution on each call draws uniformly from 0 to n-1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string atom(outcome& o) {
        o = outcome{};
        // Small FIXNUMs 0 to 12 come up two times in six. Large FIXNUMs come up one in six, chosen
        // so that products overflow (181*181 fits, 256*256 wraps to 0). The remaining cases are
        // ratios, floats, and negatives written as (- 0 m).
        switch (pick(6)) {
        case 0: case 1: {
            o.v.n = static_cast<int16_t>(pick(13));
            return std::to_string(o.v.n);
        }
        case 2: {
            static const int16_t big[] = {181, 255, 256, 1000, 30000, 32767};
            o.v.n = big[pick(6)];
            return std::to_string(o.v.n);
        }
        case 3: {
            o.v.kind = 'r';
            o.v.n = static_cast<int16_t>(pick(41));
            // Numerators run from 0 to 40 over denominators from 1 to 300, written unreduced. 256
            // can occur, so products of denominators can wrap to 0.
            o.v.d = static_cast<int16_t>(1 + pick(300));
            return std::to_string(o.v.n) + "/" + std::to_string(o.v.d);
        }
        case 4: {
            static const char* texts[] = {"0.5", "2.25", "12.125", "3.0", "0.0", "1.5E200", "2.5E-3"};
            const int k = pick(7);
            o.v.kind = 'f';
            o.v.f = read_float(texts[k]);
            return texts[k];
        }
        default: {
            const int16_t m = static_cast<int16_t>(pick(300));
            // A negative value is written as a subtraction form rather than a literal, and m = 0
            // gives 0.
            o.v.n = static_cast<int16_t>(-m);
            return "(- 0 " + std::to_string(m) + ")";
        }
        }
    }

    std::mt19937 rng_;
};

TEST(Differential, RandomArithmeticAndComparisonsMatchTheModel) {
    // A fixed seed makes the same forms appear on every run.
    form_generator gen(20261212u);
    // One session for a batch of forms; an error shows its message and the
    // following prompt is "?..> " instead of a numbered one.
    int errors = 0, ratios = 0, floats = 0, fixnums = 0;
    // 60 sessions of 100 forms each. Every third form, where i % 3 == 2, is a comparison and the
    // rest are arithmetic.
    for (int batch = 0; batch < 60; ++batch) {
        std::vector<std::string> forms, expected;
        for (int i = 0; i < 100; ++i) {
            outcome o;
            std::string truth;
            std::string text;
            if (i % 3 == 2) {
                text = gen.relation(o, truth);
                expected.push_back(o.error.empty() ? truth : shown(o));
            } else {
                text = gen.arithmetic(3, o);
                expected.push_back(shown(o));
                // Counts only successful results by kind, for the coverage checks at the end.
                if (o.error.empty()) (o.v.kind == 'i' ? fixnums : o.v.kind == 'r' ? ratios : floats)++;
            }
            if (!o.error.empty()) ++errors;
            forms.push_back(text);
        }
        std::string input;
        for (const std::string& f : forms) input += f + "\n";
        const std::string out = session_output(input);
        // Split the screen into one piece per form at the prompts.
        std::vector<std::string> pieces;
        size_t pos = 0;
        while (pos < out.size()) {
            // After a value the next numbered prompt begins with "\r\n\r\n[". After an error the
            // prompt is the "?..> " marker, and whichever comes first ends this form's piece.
            size_t numbered = out.find("\r\n\r\n[", pos), marker = out.find("?..> ", pos);
            size_t end = std::min(numbered, marker);
            if (end == std::string::npos) break;
            std::string piece = out.substr(pos, end - pos);
            // An error piece begins with a CRLF, and is cut down to the single "Error : ..." line
            // so it matches shown().
            if (piece.rfind("\r\nError : ", 0) == 0) piece = piece.substr(2, piece.find("\r\n", 2) - 2);
            pieces.push_back(piece);
            // Moves past the 5-character marker, or past the "]> " that ends a numbered prompt.
            pos = end == marker ? marker + 5 : out.find("]> ", end) + 3;
        }
        // A different piece count means the screen split failed, and comparing the pieces form by
        // form would then be meaningless.
        ASSERT_EQ(pieces.size(), forms.size()) << out;
        for (size_t i = 0; i < forms.size(); ++i) EXPECT_EQ(pieces[i], expected[i]) << forms[i];
    }
    // The generator must reach every kind of result.
    EXPECT_GT(errors, 50);
    EXPECT_GT(ratios, 100);
    EXPECT_GT(floats, 100);
    EXPECT_GT(fixnums, 100);
}

// Every FIXNUM prints as the library writes it in decimal, into a printed
// list and into gathered output alike.
TEST(Numbers, EveryFixnumPrintsInDecimal) {
    // Every 16-bit value is tested, from -32768 to 32767.
    for (int v = -32768; v <= 32767; ++v) {
        // The array holds longest_fixnum + 2 characters and starts with "##". Writing begins at
        // index 1, so index 0 is a guard that must still read '#' afterwards.
        char digits[longest_fixnum + 2] = "##";
        // write_fixnum returns the number of characters written, and the digits are compared with
        // std::to_string.
        const size_t len = write_fixnum(digits + 1, static_cast<int16_t>(v));
        ASSERT_EQ(std::string(digits + 1, len), std::to_string(v)) << v;
        ASSERT_EQ(digits[0], '#') << v;  // nothing written before the digits
    }
    EXPECT_EQ(printed_form(CELL::fixnum(-32768)), "-32768");
    EXPECT_EQ(printed_form(CELL::ratio(-7, 3)), "-7/3");
}

}  // namespace
}  // namespace tarvo
