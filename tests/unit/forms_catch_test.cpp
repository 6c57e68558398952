// The list of active CATCH tags.
#include <gtest/gtest.h>

#include "eval/catch.h"
#include "platform/console.h"
#include "values/interp.h"

namespace tarvo {
namespace {

// MAKENEWENTRY pushes onto the head of GLOBALRESULT, so the list reads inner_a, middle_b, outer_a.
// FINDVALUE searches from the head and therefore finds the newest entry of a name first.
TEST(CatchList, NewestEntryOfANameIsFoundAndAnyEntryCanBeUnlinked) {
    scripted_console screen("");
    interp I(screen);
    text* a = I.symbols.intern("A")->name;
    text* b = I.symbols.intern("B")->name;
    MAKENEWENTRY(I.GLOBALRESULT, a);
    GLOBALRES outer_a = I.GLOBALRESULT;
    MAKENEWENTRY(I.GLOBALRESULT, b);
    GLOBALRES middle_b = I.GLOBALRESULT;
    MAKENEWENTRY(I.GLOBALRESULT, a);
    GLOBALRES inner_a = I.GLOBALRESULT;
    // A fresh entry holds no value yet: its tag is NULL_T.
    EXPECT_EQ(inner_a->value.TAG, SYMTYPE::NULL_T);

    GLOBALRES found;
    FINDVALUE(I, found, "A");
    EXPECT_EQ(found, inner_a);
    FINDVALUE(I, found, "a");  // letter case matters
    EXPECT_EQ(found, nullptr);

    // Unlinking from the middle also clears the caller's handle and joins inner_a directly to
    // outer_a, as the next checks confirm.
    DISPOSEGLOBAL(I, middle_b);
    EXPECT_EQ(middle_b, nullptr);
    FINDVALUE(I, found, "B");
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(I.GLOBALRESULT, inner_a);
    EXPECT_EQ(inner_a->next, outer_a);

    DISPOSEGLOBAL(I, inner_a);
    FINDVALUE(I, found, "A");
    EXPECT_EQ(found, outer_a);
    DISPOSEGLOBAL(I, outer_a);
    EXPECT_EQ(I.GLOBALRESULT, nullptr);
}

}  // namespace
}  // namespace tarvo
