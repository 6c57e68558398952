// Sessions stepped form by form, so the evaluator's state can be checked between forms.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "driver/session.h"
#include "eval/catch.h"
#include "eval/function_table.h"
#include "eval/variables.h"
#include "platform/big_stack.h"
#include "platform/console.h"
#include "streams/read_eval_print.h"
#include "values/interp.h"

namespace tarvo {
namespace {

// Runs the read-eval-print loop over input on a large stack, calling check
// after every top-level step. Returns the screen output.
std::string step_session(const std::string& input, const std::function<void(interp&)>& check) {
    std::string shown;
    run_with_stack(size_t{256} << 20, [&](uintptr_t low) {
        scripted_console screen(input);
        interp I(screen);
        I.stack_limit = low + (size_t{1} << 20);
        INIT(I);
        do {
            I.EXIT_CODE = true;
            READ_EVAL_PRINT(I);
            check(I);
        } while (!I.STOP);
        shown = screen.output();
        return 0;
    });
    return shown;
}

size_t count_free_records(const interp& I) {
    size_t n = 0;
    for (VARTABLE* v = I.free_vars; v; v = v->next) ++n;
    for (LOCALVAR* l = I.free_locals; l; l = l->next) ++n;
    return n;
}

TEST(FormsBetweenSteps, NoCatchEntryThrowOrLocalBindingOutlivesATopLevelForm) {
    // Throws, errors and a stack overflow, out of every kind of binding form.
    const std::string input =
        "(SETQ G 1)\n"
        "(DEFUN R (X) (R X))\n"
        "(DEFUN TH (X) (THROW 'A X))\n"
        "(DEFMACRO MT (X) (LIST 'THROW ''A X))\n"
        "(CATCH 'A (TH 2))\n"
        "(CATCH 'A (LET ((L1 1)) (LET* ((L2 2)) (TH L1))))\n"
        "(CATCH 'A (DOTIMES (L3 5) (DOLIST (L4 '(1 2)) (DO ((L5 0 (+ L5 1))) (NIL 0) (MT L5)))))\n"
        "(CATCH 'B (CATCH 'A (THROW 'B 1)))\n"
        "(CATCH 'A (THROW 'A (HELP)))\n"
        "(CATCH 'A (R 1))\n"
        "(CATCH 'A (LET ((L1 1)) (CAR L1)))\n"
        "(CATCH 'A (CATCH 'B (DO* ((L6 1 (CAR L6))) (NIL 0) (THROW 'C 1))))\n"
        "(CATCH 'A (TH2 (THROW 'A 1)))\n"
        "(THROW 'A 1)\n"
        "(CATCH 'A (SETQ G (+ G 1)) (THROW 'A G))\n";
    int steps = 0;
    std::string shown = step_session(input, [&](interp& I) {
        ++steps;
        EXPECT_EQ(I.GLOBALRESULT, nullptr) << "after step " << steps;
        EXPECT_FALSE(I.THROWN) << "after step " << steps;
        // Only the global G may remain, bound once.
        std::multiset<std::string> names;
        for (VARTABLE* v = I.GLOBALVAR; v; v = v->next) names.insert(std::string(v->name->name->view()));
        EXPECT_LE(names.count("G"), 1u) << "after step " << steps;
        EXPECT_EQ(names.size(), names.count("G")) << "after step " << steps;
    });
    EXPECT_GE(steps, 15);
    EXPECT_NE(shown.find("Error : Stack overflow"), std::string::npos);
    EXPECT_NE(shown.find("Error : NULL type thrown"), std::string::npos);
    EXPECT_NE(shown.find("[9]> 2\r\n"), std::string::npos) << shown;  // the last CATCH got G's new value
}

TEST(FormsBetweenSteps, RepeatedCallsReuseTheirBindingRecords) {
    const std::string input =
        "(DEFUN FIB (N) (IF (< N 2) N (+ (FIB (- N 1)) (FIB (- N 2)))))\n"
        "(FIB 15)\n"
        "(FIB 15)\n"
        "(LET ((A 1) (B 2)) (DOTIMES (I 3) (FIB 10)))\n"
        "(LET ((A 1) (B 2)) (DOTIMES (I 3) (FIB 10)))\n";
    std::vector<size_t> free_after;
    step_session(input, [&](interp& I) { free_after.push_back(count_free_records(I)); });
    ASSERT_GE(free_after.size(), 5u);
    // Calls of plain functions keep their records in their own frame; LET
    // and DOTIMES take theirs from the free list and give them back.
    EXPECT_GT(free_after[3], 0u);
    EXPECT_EQ(free_after[2], free_after[1]);  // the second (FIB 15) allocated no new record
    EXPECT_EQ(free_after[4], free_after[3]);
}

TEST(FormsBetweenSteps, RedefinitionKeepsTheEntryAndItsPlaceInTheTable) {
    const FUNCTABLE* first_f = nullptr;
    std::string order;
    bool f_is_macro = false;
    step_session(
        "(DEFUN F () (LIST 1))\n(DEFUN G () (LIST 2))\n(DEFMACRO F (X) (LIST 'QUOTE X))\n"
        "(DEFUN H () (LIST 3))\n(DEFUN G 5 (LIST 4))\n",
        [&](interp& I) {
            symbol* f = I.symbols.intern("F");
            if (!first_f) first_f = f->function;
            EXPECT_EQ(f->function, first_f);
            f_is_macro = f->function && f->function->macro;
            order.clear();
            for (FUNCTABLE* e = I.FUNCTAB; e; e = e->next) order += std::string(e->name->name->view()) + " ";
        });
    EXPECT_NE(first_f, nullptr);
    EXPECT_TRUE(f_is_macro);
    EXPECT_EQ(order, "H G F ");
}

}  // namespace
}  // namespace tarvo
