// Function bodies are analysed once at DEFUN and run by fast paths. Whatever a
// body is, a call must give exactly what the general evaluator gives for the
// same forms: the same value, the same error text, the same side effects.
// Each random body is defined twice, as F (run analysed) and as G, whose body
// hands the same forms to EVAL (run the general way); two sessions differ
// only in calling F or G, and must show the same screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "session_harness.h"

namespace tarvo {
namespace {

// Random bodies: mostly well-typed numeric forms and tests, so that most run
// to the end and their comparisons decide branches; now and then a form that
// goes wrong, to compare the errors too.
class body_maker {
public:
    explicit body_maker(unsigned seed) : rng_(seed) {}

    // A body must be a list: the top form is never a leaf.
    std::string body(int depth) {
        std::string f;
        do f = pick(3) ? number(depth) : test(depth); while (f[0] != '(');
        return f;
    }

    std::string argument() { return pick(4) ? one_of(numbers_) : one_of(others_); }

private:
    std::string number(int depth) {
        if (depth == 0 || pick(4) == 0) return pick(10) ? one_of(numeric_leaves_) : one_of(leaves_);
        if (pick(10) == 0) return wild(depth - 1);
        const std::string a = number(depth - 1), b = number(depth - 1);
        switch (pick(14)) {
        case 13: return "(P " + a + ")";  // the value is traced, whatever the body does after
        case 12: return "(" + one_of(arith_) + " " + one_of(uneven_) + " " + operand(depth - 1) + ")";
        case 11: return "(CAR " + list(depth - 1) + ")";
        case 0: case 1: return "(+ " + a + " " + b + ")";
        case 2: return "(- " + a + " " + b + ")";
        case 3: return "(* " + a + " " + b + ")";
        case 4: case 5: case 6: return "(IF " + test(depth - 1) + " " + a + " " + b + ")";
        case 7: return "(H " + a + ")";          // a plain function
        case 8: return "(K " + a + ")";          // a macro
        case 9: return "(SETQ N " + a + ")";
        default: return "(+ N (SETQ N " + a + "))";  // the operand changes a variable read before
        }
    }

    // A form that must be run, as the second operand of a constant: a swap
    // of the two shows only when their order matters and the value is seen;
    // one that writes no value must not hand on what the cell held.
    std::string operand(int depth) {
        switch (pick(5)) {
        case 3: return one_of(no_value_);
        case 0: return "(CAR " + list(depth) + ")";
        case 1: return "(H " + number(depth) + ")";
        default: return "(P " + number(depth) + ")";
        }
    }

    // Forms meant to give lists; some give something else.
    std::string list(int depth) {
        if (depth == 0 || pick(3) == 0) return one_of(list_leaves_);
        const std::string a = number(depth - 1), l = list(depth - 1);
        switch (pick(6)) {
        case 0: case 1: return "(CONS " + a + " " + l + ")";
        case 2: return "(CDR " + l + ")";
        case 3: return "(SETQ L " + l + ")";
        case 4: return "(IF " + test(depth - 1) + " " + l + " " + list(depth - 1) + ")";
        default: return "(CONS " + l + " " + l + ")";  // a list in a list: CAR of it is no number
        }
    }

    std::string test(int depth) {
        switch (pick(8)) {
        case 0: return one_of(leaves_);
        case 1: return number(depth);  // numbers are true
        case 2: return "(IF " + test(depth) + " " + test(depth) + " " + test(depth) + ")";
        default: return "(" + one_of(relations_) + " " + number(depth) + " " + number(depth) + ")";
        }
    }

    // Forms that go wrong, or go a way no fast path takes.
    std::string wild(int depth) {
        const std::string a = number(depth), b = number(depth), c = number(depth);
        const std::string l = list(depth);
        switch (pick(41)) {
        case 32: return "(" + one_of(arith_) + " " + a + " " + one_of(no_value_) + ")";
        case 33: return "(LET () " + a + " (" + one_of(arith_) + " " + one_of(uneven_) + " " + one_of(no_value_) + "))";
        case 34: return "(DOTIMES (I 3) (DOTIMES (J " + a + ") (SETQ W (+ W J))) (SETQ W (- 10 W)))";
        case 35: return "(DOTIMES (I 4) (SETQ I (+ I " + a + ")) (SETQ W (- 10 I)))";  // the count goes on
        case 36: return "(DOLIST (X L) (SETQ X (- 10 X)) (SETQ W (- W X)))";
        case 37: return "(DOTIMES (I 2) (DEFUN H (X) (- 10 X)) (SETQ W (H " + a + ")) (DEFUN H (X) (+ X 1)))";
        case 38: return "(DOTIMES (I 2) (DEFUN F (N M) (P N)) (SETQ W (- 10 I)))";  // F redefines itself
        case 39: return "(DOTIMES (I 3) (DOLIST (X L) (IF (> X I) (THROW 'TT (- 10 X)) (SETQ W X))))";
        case 40: return "(DOTIMES (I 100) (DOTIMES (J 1000) (SETQ BIG (CONS J BIG))))";  // meets the memory bound
        case 20: return "(DOLIST (X " + l + ") (SETQ W (+ W X)))";
        case 21: return "(DOLIST (X L) (SETQ L (CDR L)) (SETQ W X))";  // the list walked is held
        case 22: return "(DOLIST (X " + a + ") (SETQ W 1))";            // not a list
        case 23: return "(DOLIST (X L) (IF (> X 1) (RETURN) (SETQ L (CONS X L))))";
        case 24: return "(DOLOOP (N '(5 6)) (SETQ W (+ W N)))";         // shadows a parameter
        case 25: return "(DOTIMES (I 2) (SETQ V" + std::to_string(pick(3)) + " " + a + "))";  // maybe unbound: made global
        case 26: return "(SETQ W " + a + " " + b + ")";                 // the extra form is not run
        case 27: return "(CONS " + a + ")";
        case 28: return "(CDR " + a + ")";
        case 29: return "(CAR)";
        case 30: return "(CONS (SETQ L (CDR L)) L)";  // the second operand is read after the first ran
        case 31: return "(SETQ)";
        case 11: return "(LET ((A " + a + ") (B " + b + ")) (+ A B))";
        case 12: return "(LET ((N " + a + ")) (- N M))";  // shadows a parameter
        case 13: return "(LET () " + a + " " + b + ")";
        case 14: return "(LET ((A 1) (A " + a + ")) A)";  // the last binding of a name is seen
        case 15: return "(LET (A (B " + a + ")) B)";       // a bare name: the general way
        case 16: return "(DOTIMES (I 3) (SETQ W (+ W I)))";
        case 17: return "(DOTIMES (I " + a + ") (IF (> I 2) (RETURN) (SETQ W (+ W 1))))";
        case 18: return "(DOTIMES (I 2))";
        case 19: return "(DOTIMES (I 'X) (SETQ W 7))";
        case 0: return "(IF " + a + " " + b + ")";                        // too few
        case 1: return "(IF " + a + " " + b + " " + c + " (SETQ W 9))";  // extra form never run
        case 2: return "(+ " + a + ")";
        case 3: return "(- " + a + " " + b + " " + c + ")";
        case 4: return "(/ " + a + " " + b + ")";
        case 5: return "(" + one_of(relations_) + " " + a + ")";
        case 6: return "(H " + a + " " + b + ")";  // wrong arity: the general binder's message
        case 7: return "(U " + a + ")";            // undefined
        case 8: return "(QUOTE " + a + ")";
        case 9: return "(CAR (LIST " + a + " " + b + "))";
        default: return one_of(leaves_);
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::string one_of(const std::vector<std::string>& v) { return v[pick(static_cast<int>(v.size()))]; }

    std::mt19937 rng_;
    const std::vector<std::string> numeric_leaves_{"N", "M", "N", "M", "0", "1", "2", "32767", "W"};
    const std::vector<std::string> leaves_{"Z", "1.5", "1/2", "\"s\"", "T", "NIL", "()", "'(1 2)", "'A", "STREAM01"};
    const std::vector<std::string> list_leaves_{"L", "L", "'(1 2)", "()", "NIL", "N", "(CDR L)"};
    const std::vector<std::string> relations_{"=", "/=", "<", ">", "<=", ">="};
    const std::vector<std::string> arith_{"+", "-", "*"};
    const std::vector<std::string> uneven_{"10", "7"};
    // Operands that write no value, and a THROW that no CATCH takes.
    const std::vector<std::string> no_value_{"(HELP)", "(TERPRI)", "(RETURN)", "(THROW 'NOWHERE 1)", "(RETURN 5)"};
    const std::vector<std::string> numbers_{"1", "2", "0", "(- 0 3)", "32767"};
    const std::vector<std::string> others_{"1.5", "1/3", "'X", "\"s\"", "NIL", "'(1)"};
};

// Keyboard lines are cut at 254 characters: a long body goes over several lines.
std::string broken_into_lines(std::string form) {
    for (size_t at = form.find(" ("); at != std::string::npos; at = form.find(" (", at)) form[at] = '\n';
    return form;
}

std::string session(const std::vector<std::string>& bodies, const std::vector<std::string>& calls,
                    const char* callee) {
    // P traces the values it is given in TR, which is shown after each call.
    std::string in = "(DEFUN H (X) (+ X 1))\n(DEFMACRO K (X) (LIST '- X 1))\n(SETQ W 0)\n(SETQ L '(1 2 3))\n"
                     "(SETQ BIG NIL)\n(SETQ TR NIL)\n(DEFUN P (X) (LET () (SETQ TR (CONS X TR)) X))\n";
    for (size_t i = 0; i < bodies.size(); ++i) {
        const std::string body = broken_into_lines(bodies[i]);
        in += "(DEFUN F (N M) " + body + ")\n";
        in += "(DEFUN G (N M) (EVAL (QUOTE " + body + ")))\n";
        // Every other call is made at the prompt, after a value there.
        const std::string call = "(" + std::string(callee) + " " + calls[i] + ")";
        in += i % 2 ? "(CATCH 'TT " + call + ")\n" : "42\n" + call + "\n";
        in += "W\nL\nTR\n(SETQ TR NIL)\n(SETQ BIG NIL)\n";
    }
    // A bound that a growing list meets in a few passes of a loop.
    return testing::run_whole_session(in, size_t{64} << 20, size_t{1} << 20);
}

TEST(AnalysedBodies, RandomBodiesMatchTheGeneralEvaluator) {
    for (unsigned seed : {1u, 2u, 3u}) {
        body_maker make(seed);
        std::vector<std::string> bodies, calls;
        for (int i = 0; i < 400; ++i) {
            bodies.push_back(make.body(4));
            calls.push_back(make.argument() + " " + make.argument());
        }
        const std::string analysed = session(bodies, calls, "F");
        const std::string general = session(bodies, calls, "G");
        ASSERT_EQ(analysed.find("Expected\r\n ? > "), std::string::npos) << "a form was cut";
        EXPECT_NE(analysed.find("Error : Out of memory"), std::string::npos) << "no body met the bound";
        if (analysed == general) continue;
        // Point at the first body whose call differs.
        size_t at = 0;
        while (at < analysed.size() && at < general.size() && analysed[at] == general[at]) ++at;
        ADD_FAILURE() << "seed " << seed << ": first difference near\n  analysed: "
                      << analysed.substr(at > 200 ? at - 200 : 0, 300) << "\n  general:  "
                      << general.substr(at > 200 ? at - 200 : 0, 300);
    }
}

// Every comparison in every shape of test an IF decides in place, over
// arguments below, equal to and above each other.
TEST(AnalysedBodies, ComparisonTestsDecideAsTheGeneralWay) {
    std::vector<std::string> bodies, calls;
    for (const char* relation : {"=", "/=", "<", ">", "<=", ">="}) {
        for (const char* shape : {"(%s N 1)", "(%s N M)", "(%s 1 N)", "(%s N 1.5)"}) {
            char test[32];
            std::snprintf(test, sizeof test, shape, relation);
            for (const char* args : {"0 1", "1 1", "2 1", "(- 0 1) 1", "1.5 1", "'X 1"}) {
                bodies.push_back("(IF " + std::string(test) + " 10 20)");
                calls.push_back(args);
            }
        }
    }
    const std::string analysed = session(bodies, calls, "F");
    EXPECT_EQ(analysed, session(bodies, calls, "G"));
    EXPECT_NE(analysed.find("> 10\r\n"), std::string::npos);
    EXPECT_NE(analysed.find("> 20\r\n"), std::string::npos);
}

// CARs of CDRs and CARs of a leaf are read in place, and tests of EQ on them
// (or on the TYPE-OF of one) are decided in place, in IF and in COND. Over
// lists of every shape they meet (too short, nested, not a list at all, an
// unbound name at the root), each must give what the steps give one by one.
TEST(AnalysedBodies, PathsEqTestsAndCoercionsDecideAsTheGeneralWay) {
    const char* const forms[] = {
        "(CAR N)", "(CAR (CDR N))", "(CAR (CAR N))", "(CAR (CDR (CAR N)))", "(CAR (CAR (CDR N)))",
        "(CAR (CDR (CDR (CDR (CDR (CDR (CDR (CDR N))))))))",           // eight steps
        "(CAR (CDR (CDR (CDR (CDR (CDR (CDR (CDR (CDR N)))))))))",      // nine: the rest is run
        "(CDR (CAR N))", "(CAR (CDR '(1 2 3)))", "(CAR (CDR Q))",      // Q is unbound
        "(LIST (CAR N) (CAR (CDR N)))", "(CONS (CAR N) (CDR N))", "(+ (CAR N) M)", "(TYPE-OF (CAR (CDR N)))",
        "(EQ (CAR N) M)", "(EQ (CAR (CDR N)) 'B)", "(EQ (TYPE-OF N) 'LST)", "(EQ (TYPE-OF (CAR N)) 'FIXNUM)",
        "(EQ (TYPE-OF Q) 'ATOM)", "(EQ (CAR N) (SETQ N 5))", "(IF (EQ (CAR N) 'A) 10 20)",
        "(IF (EQ (TYPE-OF N) 'FIXNUM) 10 20)", "(IF (< (CAR N) (CAR (CDR N))) 10 20)",
        "(COND ((EQ (TYPE-OF N) 'FIXNUM) 1) ((EQ (CAR N) 'A) 2) ((< (CAR (CDR N)) M) 3) ((CAR N)) (T 4))",
        "(COND ((EQ N M) 1) (M))",
        "(COERCE N 'LST)", "(COERCE (CAR N) 'FIXNUM)", "(COERCE M 'CHAR)", "(COERCE M 'RATIO)",
        "(COERCE M 'FLOAT)", "(COERCE N 'STRING)", "(COERCE (COERCE N 'LST) 'STRING)", "(COERCE M 'NULL)",
        "(COERCE M 'BOGUS)", "(COERCE M 'FIXNUM 'MORE)",
    };
    const char* const arguments[] = {
        "'(A B C) 'A", "'(1 2 3) 2", "'((A B) (C D)) 'B", "'(A) 'A", "() 2", "5 5", "'A 'A",
        "'(1 2 3 4 5 6 7 8 9 10) 3", "'(\"s\" 1.5) 2",
    };
    std::vector<std::string> bodies, calls;
    for (const char* form : forms) {
        for (const char* args : arguments) {
            bodies.push_back(form);
            calls.push_back(args);
        }
    }
    const std::string analysed = session(bodies, calls, "F");
    EXPECT_EQ(analysed, session(bodies, calls, "G"));
    // The nested lists tell the order of the steps apart.
    for (const char* value : {"> (C D)\r\n", "> B\r\n", "> C\r\n", "> 10\r\n"})
        EXPECT_NE(analysed.find(value), std::string::npos) << value << analysed;
}

// Forms whose operands write no value, or that fail: a body leaves the
// session's value as the same form typed does, which (HELP) shows after it.
TEST(AnalysedBodies, OperandsWithoutAValueAsTyped) {
    const std::vector<std::string> forms{
        "(+ 1 (HELP))",          "(- 10 (TERPRI))",         "(* 2 (THROW 'NOWHERE 5))",
        "(+ 1 (RETURN))",        "(DOTIMES (I 2) (SETQ W (+ 1 (RETURN))))",
        "(CAR (HELP))",          "(CAR 5)",                 "(CDR 5)",
        "(CONS (CAR 5) 1)",      "(CONS 1 (CDR 5))",        "(CONS 1 5)",
        "(LET ((A (HELP))) A)",
        "(SETQ W (+ 1 (HELP)))", "(IF (HELP) 1 2)",
    };
    for (const std::string& form : forms) {
        const std::string typed = testing::run_transcript("(DEFUN F () (LIST 0))\n42\n" + form + "\n(HELP)\n");
        const std::string body = testing::run_transcript("(DEFUN F () " + form + ")\n42\n(F)\n(HELP)\n");
        EXPECT_EQ(body, typed) << form;
    }
}

// A body that fails or throws ends its bindings all the same, in an analysed
// body and in a call the general binder makes: the names are unbound after.
TEST(AnalysedBodies, BindingsEndWhenTheBodyFails) {
    struct row {
        const char* defun;
        const char* call;
        std::vector<const char*> names;
    };
    const std::vector<row> rows{
        {"(DEFUN F () (LET ((X 1)) (CAR 5)))", "(F)", {"X"}},
        {"(DEFUN F () (LET ((X 1) (Y 2)) (CAR 5)))", "(F)", {"X", "Y"}},
        {"(DEFUN F (A) (LET ((X 1)) (THROW 'K 5)))", "(CATCH 'K (F 1))", {"X", "A"}},
        {"(DEFUN F () (LET* ((X 1)) (CAR 5)))", "(F)", {"X"}},
        {"(DEFUN F () (DOTIMES (X 2) (CAR 5)))", "(F)", {"X"}},
        {"(DEFUN F () (DOLIST (X '(1)) (CAR 5)))", "(F)", {"X"}},
        {"(DEFUN F () (DO ((X 1)) (NIL) (CAR 5)))", "(F)", {"X"}},
        {"(DEFUN F (A &OPTIONAL B) (CAR 5))", "(F 1 2)", {"A", "B"}},
        {"(DEFUN F (A &OPTIONAL B) (CAR 5))", "(F 1)", {"A", "B"}},
        {"(DEFUN F (A &OPTIONAL B) (LET ((X 1)) (THROW 'K 5)))", "(CATCH 'K (F 1))", {"X", "A", "B"}},
        {"(DEFUN F (A &REST B) (CAR 5))", "(F 1 2 3)", {"A", "B"}},
    };
    for (const row& r : rows) {
        std::string typed = std::string(r.defun) + "\n" + r.call + "\n";
        for (const char* name : r.names) typed += std::string(name) + "\n";
        const std::string out = testing::run_transcript(typed);
        for (const char* name : r.names)
            EXPECT_NE(out.find("\r\nError : Undefined name " + std::string(name) + "\r\n"), std::string::npos)
                << r.defun << " " << r.call << "\n" << out;
    }
}

// Calls of functions with &OPTIONAL and &REST, made from a body, bind in the
// call's frame; through EVAL they take the general binder. For each list and
// each count of arguments both must bind the same names to the same values,
// leave the same names unbound (their globals then show) and fail alike.
TEST(AnalysedBodies, CallsWithMarkersBindAsTheGeneralBinder) {
    const char* const lists[] = {
        "(A &OPTIONAL B)", "(A &OPTIONAL B C)", "(A &REST R)", "(&REST R)", "(A B &OPTIONAL C &REST R)",
        "(&OPTIONAL &REST R)", "(A &OPTIONAL)", "(&OPTIONAL A B C D E F G H)", "(A B C D E F G H &REST R)",
        "(A B C D E F G &OPTIONAL H &REST R)", "(A &OPTIONAL B B)", "(A &REST R S)", "(&OPTIONAL A &OPTIONAL B)",
    };
    const char* const arguments[] = {"", "1", "1 (+ 1 1)", "1 2 'X", "1 2 3 (LIST 4)", "1 2 3 4 \"S\"",
                                     "1 2 3 4 5 6 7 8 9", "1 (CAR 5) 3", "1 2 (THROW 'K 7) 4"};
    auto session = [&](bool through_eval) {
        std::string in;
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "R", "S"})
            in += "(SETQ " + std::string(name) + " 'GLOBAL-" + name + ")\n";
        for (const char* list : lists) {
            in += "(DEFUN FN " + std::string(list) + " (LIST A B C D E F G H R S))\n";
            for (const char* args : arguments) {
                const std::string call = "(FN " + std::string(args) + ")";
                in += through_eval ? "(DEFUN CALLER () (EVAL (QUOTE " + call + ")))\n"
                                   : "(DEFUN CALLER () " + call + ")\n";
                in += "(CATCH 'K (CALLER))\n";
            }
        }
        return testing::run_transcript(in);
    };
    const std::string in_frame = session(false);
    EXPECT_EQ(in_frame, session(true));
    // The binder's own rules show: one empty list where no optional argument
    // came, the rest as a list, and the counts it refuses.
    EXPECT_NE(in_frame.find("(1 () GLOBAL-C GLOBAL-D"), std::string::npos) << in_frame;
    EXPECT_NE(in_frame.find("(1 GLOBAL-B GLOBAL-C GLOBAL-D GLOBAL-E GLOBAL-F GLOBAL-G GLOBAL-H (2 X) GLOBAL-S)"),
              std::string::npos)
        << in_frame;
    EXPECT_NE(in_frame.find("Error : Too few params"), std::string::npos) << in_frame;
    EXPECT_NE(in_frame.find("Error : Too many params"), std::string::npos) << in_frame;
}

// A macro of plain parameters binds the forms of its call in the call's
// frame; the same macro with an &OPTIONAL marker takes the general binder.
// Called with every parameter given (or one too many), both must expand and
// run alike: the parameters visible while the expansion runs, errors and
// THROW in either step, a macro that redefines itself, a count that does not
// match.
TEST(AnalysedBodies, MacrosBindTheirFormsAsTheGeneralBinder) {
    const char* const macros[] = {
        "(LIST 'SETQ A (LIST '+ A B))",
        "(LIST 'LIST 'A 'B A B)",  // the expansion reads the parameters themselves
        "(LIST 'CAR B)",
        "(CAR B)",
        "(LIST 'THROW ''K A)",
        "(THROW 'K B)",
        "(LIST 'IF (LIST 'DEFMACRO 'M '(A B) ''REDEFINED) A NIL)",
        "(LIST 'M2 A B)",
    };
    const char* const calls[] = {"(M X 5)", "(M (+ X 1) '(7 8))", "(M X 1 2)", "(M X 5)"};
    auto session = [&](const char* params) {
        std::string in = "(DEFMACRO M2 (P Q) (LIST 'LIST P Q))\n";
        for (const char* body : macros) {
            for (const char* call : calls) {
                in += "(SETQ X 1)\n(DEFMACRO M " + std::string(params) + " " + body + ")\n";
                in += "(DEFUN CALLER () " + std::string(call) + ")\n";
                in += "(CATCH 'K (CALLER))\n(CATCH 'K " + std::string(call) + ")\nX\n";
            }
        }
        return testing::run_transcript(in);
    };
    const std::string in_frame = session("(A B)");
    EXPECT_EQ(in_frame, session("(A &OPTIONAL B)"));
    EXPECT_NE(in_frame.find("(X 5 1 5)"), std::string::npos) << in_frame;
    EXPECT_NE(in_frame.find("REDEFINED"), std::string::npos) << in_frame;
}

// A function that redefines itself while it runs keeps running the body it
// started with; the next call runs the new one.
TEST(AnalysedBodies, RedefinitionDuringACall) {
    const std::string out = testing::run_transcript(
        "(DEFUN F (N) (IF (= N 0) (CAR (LIST 0 (DEFUN F (N) (* N 100)))) (+ 1 (F (- N 1)))))\n"
        "(F 3)\n"
        "(F 3)\n");
    EXPECT_NE(out.find("[2]> 3\r\n"), std::string::npos) << out;  // the calls under way finish the old body
    EXPECT_NE(out.find("[3]> 300\r\n"), std::string::npos) << out;
}

// An argument that redefines the called function: the parameters already
// taken are bound, and the body is the one in force once they are.
TEST(AnalysedBodies, ArgumentRedefinesTheCallee) {
    const std::string out = testing::run_transcript(
        "(DEFUN F (A) (+ A 1))\n"
        "(DEFUN CALL () (F (IF (DEFUN F (A) (* A 10)) 5 0)))\n"
        "(CALL)\n");
    EXPECT_NE(out.find("[3]> 50"), std::string::npos) << out;
}

// A deep body nests beyond what is analysed and still evaluates.
TEST(AnalysedBodies, DeeplyNestedBody) {
    std::string body = "N";
    for (int i = 0; i < 300; ++i) body = "(+ 1\n" + body + "\n)";  // lines are cut at 254 characters
    const std::string out = testing::run_transcript("(DEFUN F (N) " + body + ")\n(F 5)\n");
    EXPECT_NE(out.find("[2]> 305"), std::string::npos) << out;
}

}  // namespace
}  // namespace tarvo
