// The parameter binder INITPARAM, driven directly with parameter and argument chains.
#include <gtest/gtest.h>

#include <string>

#include "eval/forms.h"
#include "eval/variables.h"
#include "platform/console.h"
#include "printer/printer.h"
#include "reader/reader.h"
#include "values/interp.h"

namespace tarvo {
namespace {

// One row of the table: the parameter list and the argument list as source text, whether INITPARAM
// binds the arguments unevaluated as a macro does, the expected stack text and the expected error
// text.
struct binder_case {
    const char* params;
    const char* args;
    bool macro;
    const char* stack;   // the published bindings from the top, or "" when none
    const char* errors;  // the error lines written, in order
};

// The stack from the top down as "NAME=value ...".
std::string stack_text(const interp& I) {
    std::string s;
    // Walks GLOBALVAR from its head. Newer bindings sit nearer the head, so binding (A B) to (1 (+
    // 1 1)) reads "B=2 A=1", with the last parameter first.
    for (VARTABLE* v = I.GLOBALVAR; v; v = v->next) {
        if (!s.empty()) s += ' ';
        s += v->name->name->view();
        s += '=';
        s += printed_form(v->value);
    }
    return s;
}

std::string error_lines(const std::string& screen) {
    std::string s;
    // Each message runs from just after the 8-character "Error : " prefix to the next CRLF. The
    // search resumes at that CRLF, and several messages are joined with " | ".
    for (size_t at = screen.find("Error : "); at != std::string::npos; at = screen.find("Error : ", at)) {
        size_t end = screen.find("\r\n", at);
        if (!s.empty()) s += " | ";
        s += screen.substr(at + 8, end - at - 8);
        at = end;
    }
    return s;
}

class Binder : public ::testing::TestWithParam<binder_case> {};

TEST_P(Binder, BindsInParallelAndPublishesOnlyWithoutErrors) {
    const binder_case& c = GetParam();
    // Both lists go on one input line, so the two SCAN calls read the parameters first and the
    // arguments second.
    scripted_console screen(std::string(c.params) + " " + c.args + "\n");
    interp I(screen);
    GETCHAR(I);
    node_ref params(SCAN(I));
    node_ref args(SCAN(I));
    ASSERT_TRUE(params && args);

    LOCALVAR* locals = nullptr;
    // Only the first cells of the two lists are passed. The result is judged only by the global
    // stack, the screen and EXIT_CODE, while locals collects the records that were made.
    INITPARAM(I, params->VALUE.FIRST, args->VALUE.FIRST, c.macro, locals);
    EXPECT_EQ(stack_text(I), c.stack);
    EXPECT_EQ(error_lines(screen.output()), c.errors);
    // EXIT_CODE must be true exactly when the row expects no error lines, so a row with a message
    // must also fail the call.
    EXPECT_EQ(I.EXIT_CODE, std::string(c.errors).empty());

    // Every binding made, published or not, is released by the caller's DISPOSEALL.
    DISPOSEALL(I, locals);
    // This holds on every row, including error rows where nothing was published, so no record is
    // left on GLOBALVAR after DISPOSEALL.
    EXPECT_EQ(I.GLOBALVAR, nullptr);
    // Only identifier parameters are looked up. For (X X) both bindings must be gone, not just the
    // newer one that shadows the other.
    for (const CELLLIST* p = params->VALUE.FIRST; p; p = p->NEXT)
        if (p->VALUE.TAG == SYMTYPE::ID) {
            EXPECT_EQ(FINDVAR(p->VALUE.SYM), nullptr);
        }
}

// Rows with errors expect an empty stack, because bindings are published only when no error
// occurred. A macro row with NOWHERE as an argument raises no "Undefined name", since nothing is
// evaluated.
INSTANTIATE_TEST_SUITE_P(
    Cases, Binder,
    ::testing::Values(
        binder_case{"()", "()", false, "", ""},
        binder_case{"(A B)", "(1 (+ 1 1))", false, "B=2 A=1", ""},
        binder_case{"(X X)", "(1 2)", false, "X=2 X=1", ""},
        binder_case{"(A &OPTIONAL B)", "(1 2)", false, "B=2 A=1", ""},
        binder_case{"(A &OPTIONAL B)", "(1)", false, "B=() A=1", ""},
        binder_case{"(A &OPTIONAL B C)", "(1)", false, "B=() A=1", ""},
        binder_case{"(A &OPTIONAL B C)", "(1 2)", false, "", "Too few params"},
        binder_case{"(A &REST R)", "(1 2 (+ 1 2))", false, "R=(2 3) A=1", ""},
        binder_case{"(A &REST R)", "(1)", false, "R=() A=1", ""},
        binder_case{"(&REST R)", "()", false, "R=()", ""},
        binder_case{"(A &OPTIONAL)", "(1)", false, "A=1", ""},
        binder_case{"(A &REST)", "(1)", false, "A=1", ""},
        binder_case{"(A &OPTIONAL &REST R)", "(1)", false, "R=() A=1", ""},
        binder_case{"(A)", "()", false, "", "Too few params"},
        binder_case{"(A)", "(1 2)", false, "", "Too many params"},
        binder_case{"(A &OPTIONAL)", "(1 2)", false, "", "Too many params"},
        binder_case{"(A 5)", "(1 2)", false, "", "Ident expected in param list"},
        binder_case{"(A NIL)", "(1 2)", false, "", "Ident expected in param list"},
        binder_case{"(A &REST)", "(1 2)", false, "", "Identifier Expected"},
        binder_case{"(A &REST B C)", "(1 2)", false, "", "Too many params"},
        binder_case{"(A &REST 5)", "(1 2)", false, "", "Ident expected in param list"},
        binder_case{"(A &OPTIONAL 5)", "(1)", false, "", "Ident expected in param list"},
        // An argument's own error, then the count check that still runs.
        binder_case{"(A B)", "(1 NOWHERE)", false, "", "Undefined name NOWHERE"},
        binder_case{"(A B C)", "(NOWHERE)", false, "", "Undefined name NOWHERE | Too few params"},
        binder_case{"(A)", "(NOWHERE 2)", false, "", "Undefined name NOWHERE | Too many params"},
        // A macro binds the argument forms as written.
        binder_case{"(A B)", "((QUOTE Q) (+ 1 2))", true, "B=(+ 1 2) A=(QUOTE Q)", ""},
        binder_case{"(A &REST R)", "(X (F) NOWHERE)", true, "R=((F) NOWHERE) A=X", ""}));

TEST(BinderRecords, BindingRecordsAreRecycledAcrossCalls) {
    scripted_console screen("(A B C) (1 2 3)\n");
    interp I(screen);
    GETCHAR(I);
    node_ref params(SCAN(I));
    node_ref args(SCAN(I));
    // Binds the three parameters and releases them, so every record goes back to the interpreter's
    // free lists before the next call.
    auto bind_and_release = [&] {
        LOCALVAR* locals = nullptr;
        INITPARAM(I, params->VALUE.FIRST, args->VALUE.FIRST, false, locals);
        DISPOSEALL(I, locals);
    };
    auto free_vars = [&] {
        size_t n = 0;
        for (VARTABLE* v = I.free_vars; v; v = v->next) ++n;
        return n;
    };
    bind_and_release();
    // Records come in blocks: the first call may leave spare ones.
    const size_t vars_after_first = free_vars();
    const size_t blocks_after_first = I.var_blocks.size();
    // At least three VARTABLE records must be free after one round, one for each of A, B and C.
    ASSERT_GE(vars_after_first, 3u);
    ASSERT_NE(I.free_locals, nullptr);
    // If any of these rounds allocated, either var_blocks would grow or the free VARTABLE count
    // would change.
    for (int i = 0; i < 3; ++i) bind_and_release();
    // The same records come back each time: nothing new was allocated.
    size_t locals = 0;
    for (LOCALVAR* l = I.free_locals; l; l = l->next) ++locals;
    EXPECT_EQ(free_vars(), vars_after_first);
    EXPECT_EQ(I.var_blocks.size(), blocks_after_first);
    // Exactly three LOCALVAR records, one per parameter, circulate between the rounds.
    EXPECT_EQ(locals, 3u);
}

}  // namespace
}  // namespace tarvo
