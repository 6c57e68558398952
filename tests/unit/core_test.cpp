/*
 * Tests core pieces beneath the built-in functions: the 23-character float format, how the printer
 * shows empty elements, long strings and deep nesting, and the variable stack of VARTABLE records
 * with its push, queue, publish and dispose calls. The variable-stack tests share a fixture that
 * gives each test a fresh interpreter with X and Y already interned. The whole-session tests run
 * typed input through run_typed or run_transcript and judge only the text on the screen.
 */
#include <gtest/gtest.h>

#include "builtins_session_test.h"

#include "eval/variables.h"
#include "printer/printer.h"
#include "reader/reader.h"
#include "driver/session.h"
#include "session_harness.h"
#include "values/interp.h"

namespace tarvo {
namespace {

TEST(FloatFormat, SixteenDigitsAndThreeDigitExponent) {
    // Each printed float is 23 characters: a sign or a space, one digit, a point, 15 digits, E, an
    // exponent sign and three exponent digits. Negative zero prints like zero, with a space for
    // its sign.
    struct { double x; const char* printed; } cases[] = {
        {1.5, " 1.500000000000000E+000"},
        {-0.25, "-2.500000000000000E-001"},
        {100.0, " 1.000000000000000E+002"},
        {0.1, " 1.000000000000000E-001"},
        {1.0 / 3, " 3.333333333333333E-001"},
        {2.0 / 3, " 6.666666666666666E-001"},
        {1e-299, " 1.000000000000000E-299"},  // 9.99...99919E-300 rounds up into the next decade
        {12345.678, " 1.234567800000000E+004"},
        {0.0, " 0.000000000000000E+000"},
        {-0.0, " 0.000000000000000E+000"},
        {1e300, " 1.000000000000000E+300"},
        {5e-324, " 4.940656458412465E-324"},
        {-1.7976931348623157e308, "-1.797693134862316E+308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_float(c.x), c.printed) << c.x;
        EXPECT_EQ(format_float(c.x).size(), 23u);
    }
}

TEST(Printer, ListsNullElementsAndLongStrings) {
    list_builder b;
    b.ADDTOLIST(CELL::fixnum(1));
    b.ADDTOLIST(CELL());
    b.ADDTOLIST(CELL::flonum(2.5));
    b.ADDTOLIST(CELL::empty_list());
    // A default CELL prints as nothing, so the separator, the empty element, the next separator
    // and the float's leading sign space together leave three spaces after the 1.
    EXPECT_EQ(printed_form(b.take()), "(1   2.500000000000000E+000 ())");
    // The quotes are part of one counted string of 255 characters.
    EXPECT_EQ(printed_form(CELL::string(std::string(253, 'x'))), "\"" + std::string(253, 'x') + "\"");
    // 253 characters plus two quotes fill 255 exactly. With 254 the closing quote no longer fits,
    // and with 255 the opening quote takes one place, so only 254 x's are shown.
    EXPECT_EQ(printed_form(CELL::string(std::string(254, 'x'))), "\"" + std::string(254, 'x'));
    EXPECT_EQ(printed_form(CELL::string(std::string(255, 'x'))), "\"" + std::string(254, 'x'));
    EXPECT_EQ(printed_form(CELL::character(' ')), "#\\ ");
    EXPECT_EQ(printed_form(CELL::ratio(-3, 4)), "-3/4");
}

TEST(Printer, DeepNestingPrintsWithoutRecursion) {
    CELL nested = CELL::empty_list();
    for (int i = 0; i < 200000; ++i) nested = CELL::list_adopt(new_node(CELL(nested)));
    std::string s = printed_form(nested);
    // 200000 wrappings around the empty list give 200001 pairs of parentheses, which is 400002
    // characters.
    EXPECT_EQ(s.size(), 2u * 200001);
    EXPECT_EQ(s.substr(0, 3), "(((");
}

// Each test gets an interpreter on an empty scripted console, with X and Y interned before it
// starts.
class VariableStack : public ::testing::Test {
protected:
    scripted_console screen{""};
    interp I{screen};
    symbol* x = I.symbols.intern("X");
    symbol* y = I.symbols.intern("Y");

    std::string stack_names() {
        std::string s;
        // Walks from GLOBALVAR along next, so the names come out newest first.
        for (VARTABLE* v = I.GLOBALVAR; v; v = v->next) s += std::string(v->name->name->view()) + " ";
        return s;
    }
};

TEST_F(VariableStack, NewestBindingWinsAndDisposalFromTheMiddleKeepsOrder) {
    VARTABLE *g, *local;
    // PUSHVAR puts a record on top of the stack and returns it through its last argument. FINDVAR
    // returns the newest record for a symbol.
    PUSHVAR(I, x, CELL::fixnum(1), g);
    PUSHVAR(I, x, CELL::fixnum(2), local);
    VARTABLE* later_global;
    PUSHVAR(I, y, CELL::fixnum(3), later_global);
    EXPECT_EQ(FINDVAR(x)->value.INTVAL, 2);
    EXPECT_EQ(stack_names(), "Y X X ");
    // local sits below Y's record, so this removes a record from the middle of the stack. It also
    // sets the caller's pointer to null, and the older X binding shows again.
    DISPOSEVAR(I, local);
    EXPECT_EQ(local, nullptr);
    EXPECT_EQ(FINDVAR(x)->value.INTVAL, 1);
    EXPECT_EQ(FINDVAR(y)->value.INTVAL, 3);
    EXPECT_EQ(stack_names(), "Y X ");
}

TEST_F(VariableStack, QueuedBindingsPublishTogetherWithTheLastOnTop) {
    binding_queue queue;
    LOCALVAR* locals = nullptr;
    // PUTVARQUEUE makes records that stay off the stack until ADDTOGLOBAL moves the whole queue,
    // empties it and leaves the record queued last on top.
    VARTABLE* a = PUTVARQUEUE(I, queue, x);
    a->value = CELL::fixnum(1);
    ADDTOLOCAL(I, locals, a);
    VARTABLE* b = PUTVARQUEUE(I, queue, x);
    b->value = CELL::fixnum(2);
    ADDTOLOCAL(I, locals, b);
    EXPECT_EQ(FINDVAR(x), nullptr);  // nothing visible before publication
    ADDTOGLOBAL(I, queue);
    EXPECT_EQ(queue.head, nullptr);
    EXPECT_EQ(FINDVAR(x)->value.INTVAL, 2);  // the later one is visible
    // DISPOSEALL frees every record in the locals list, and with those two gone the stack is left
    // empty.
    DISPOSEALL(I, locals);
    EXPECT_EQ(FINDVAR(x), nullptr);
    EXPECT_EQ(I.GLOBALVAR, nullptr);
}

TEST_F(VariableStack, UnpublishedBindingsAreFreedWithoutTouchingTheStack) {
    VARTABLE* g;
    PUSHVAR(I, x, CELL::fixnum(1), g);
    binding_queue queue;
    LOCALVAR* locals = nullptr;
    VARTABLE* p = PUTVARQUEUE(I, queue, x);
    p->value = CELL::fixnum(2);
    ADDTOLOCAL(I, locals, p);
    // The queued record was never published, so disposing of it leaves the global X binding and
    // the stack unchanged.
    DISPOSEALL(I, locals);
    EXPECT_EQ(FINDVAR(x)->value.INTVAL, 1);
    EXPECT_EQ(stack_names(), "X ");
}

// A recursion whose every level makes a new global while its own bindings
// are live: each binding then ends below all the globals made above it, and
// is taken out where it sits, without a walk past them.
TEST(BindingStack, BindingsEndBelowNewGlobalsWithoutAWalk) {
    // Each shape gives R a local in a different way: LET with no variables, LET, LET*, an
    // &OPTIONAL parameter, and DOTIMES. L gains one more C at each level, so MAKE sets a global
    // whose name is new at every level.
    const char* shapes[] = {
        "(DEFUN R (N L) (LET () (MAKE L) (IF (= N 0) 0 (R (- N 1) (CONS C L)))))",  // the call's own
        "(DEFUN R (N L) (LET ((X N)) (MAKE L) (IF (= N 0) 0 (R (- N 1) (CONS C L)))))",
        "(DEFUN R (N L) (LET* ((X N)) (MAKE L) (IF (= N 0) 0 (R (- N 1) (CONS C L)))))",
        "(DEFUN R (N L &OPTIONAL X) (LET () (MAKE L) (IF (= N 0) 0 (R (- N 1) (CONS C L)))))",
        "(DEFUN R (N L) (DOTIMES (X 1) (MAKE L) (IF (= N 0) 0 (R (- N 1) (CONS C L)))))",
    };
    for (const char* shape : shapes) {
        scripted_console con(std::string("(SETQ C (COERCE 65 'CHAR))\n"
                                         "(DEFUN MAKE (L) (EVAL (LIST 'SETQ (MAKE-SYMBOL (COERCE L 'STRING)) 1)))\n") +
                             shape + "\n(R 200 (LIST C))\nX\n");
        interp I(con);
        tarvo::testing::run_typed(I);
        // X is undefined once the run is over, so every local binding of X ended with its call.
        EXPECT_NE(con.output().find("Error : Undefined name X"), std::string::npos) << shape;
        int records = 0;
        for (VARTABLE* v = I.GLOBALVAR; v; v = v->next) ++records;
        // N runs from 200 down to 0, so there are 201 levels, each making one global, plus C.
        // records_walked staying at zero shows that no removal had to walk past other records.
        EXPECT_EQ(records, 1 + 201) << shape;  // C and a global per level, no binding left
        EXPECT_EQ(I.records_walked, 0u) << shape;
    }
}

TEST(Session, DeeplyNestedInputReportsStackOverflowAndGoesOn) {
    // 200,000 nested lists over many lines on a small stack, then a good form.
    std::string input;
    for (int i = 0; i < 2000; ++i) input += std::string(100, '(') + "\n";
    for (int i = 0; i < 2000; ++i) input += std::string(100, ')') + "\n";
    input += "'DONE\n";
    std::string out = testing::run_transcript(input, size_t{8} << 20);
    // The reader reports the overflow, and the session still evaluates 'DONE afterwards and
    // prompts again.
    EXPECT_NE(out.find("Error : Stack overflow"), std::string::npos);
    EXPECT_NE(out.find("DONE\r\n\r\n["), std::string::npos);
}

TEST(Session, PromptCounterWrapsAfter32767) {
    std::string input;
    for (int i = 0; i < 32768; ++i) input += "1\n";
    std::string out = testing::run_transcript(input);
    // The prompt after [32767] is [-32768], so the counter wraps like a signed 16-bit value.
    EXPECT_NE(out.find("[32767]> 1\r\n\r\n[-32768]> "), std::string::npos);
}

}  // namespace
}  // namespace tarvo
