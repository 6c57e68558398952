#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "values/cell.h"
#include "values/symbols.h"
#include "values/tables.h"
#include "builtins_session_test.h"

namespace tarvo {
namespace {

TEST(Tables, KeywordsRoundTripAndStayCaseSensitive) {
    for (int i = 0; i < opcode_count; ++i) EXPECT_EQ(ISKEYWORD(KWLIST[i]), i + 1) << KWLIST[i];
    EXPECT_EQ(ISKEYWORD("car"), 0);
    EXPECT_EQ(ISKEYWORD("****"), 0);
    EXPECT_EQ(ISKEYWORD("T"), 0);
    // The reader folds what is typed before it looks a name up, so every
    // keyword must be typable in any letter case and print back as itself.
    for (std::string_view k : KWLIST) {
        std::string typed(k);
        for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(testing::eval_text("(LIST (TYPE-OF '" + typed + ") '" + typed + ")"),
                  "(FUNCTION " + std::string(k) + ")");
    }
    EXPECT_EQ(WRITETYPE(SYMTYPE::NULL_T), "NULL");
    EXPECT_EQ(WRITETYPE(SYMTYPE::ARRAY), "ARRAY");
}

TEST(Cells, StringsAreCutAt255) {
    CELL s = CELL::string(std::string(300, 'x'));
    EXPECT_EQ(s.name().size(), 255u);
}

TEST(Cells, ListsShareNodesAndAreFreedIteratively) {
    // A million-node list and a deeply nested one must both be freed without
    // exhausting the stack.
    list_builder b;
    for (int i = 0; i < 1000000; ++i) b.ADDTOLIST(CELL::fixnum(static_cast<int16_t>(i)));
    CELL flat = b.take();
    CELL copy = flat;
    EXPECT_EQ(flat.FIRST, copy.FIRST);
    EXPECT_EQ(chain_length(copy.FIRST), 1000000u);

    CELL nested = CELL::empty_list();
    for (int i = 0; i < 1000000; ++i) nested = CELL::list_adopt(new_node(CELL(nested)));
    nested.clear();
    flat.clear();
    EXPECT_EQ(copy.FIRST->refs(), 1u);
}

// A list of many nested lists, some nested again, some holding strings, one
// also held from outside: freeing it gives back every byte it alone held,
// however many lists wait to be freed at once, and leaves the shared one whole.
TEST(Cells, WideNestedListsAreFreedWhole) {
    const size_t before = live_value_bytes();
    CELL shared;
    {
        list_builder outer;
        for (int i = 0; i < 5000; ++i) {
            list_builder inner;
            inner.ADDTOLIST(CELL::fixnum(static_cast<int16_t>(i)));
            inner.ADDTOLIST(CELL::string("text"));
            if (i % 3 == 0) {
                list_builder deeper;
                deeper.ADDTOLIST(CELL::string("deeper"));
                deeper.ADDTOLIST(CELL::empty_list());
                inner.ADDTOLIST(deeper.take());
            }
            CELL element = inner.take();
            if (i == 2500) shared = element;
            outer.ADDTOLIST(std::move(element));
        }
        CELL whole = outer.take();
        EXPECT_GT(live_value_bytes(), before + 5000 * 3 * sizeof(CELLLIST));
    }
    ASSERT_EQ(shared.TAG, SYMTYPE::LST);
    EXPECT_EQ(shared.FIRST->refs(), 1u);
    EXPECT_EQ(shared.FIRST->VALUE.INTVAL, 2500);
    EXPECT_EQ(shared.FIRST->NEXT->VALUE.name(), "text");
    EXPECT_EQ(chain_length(shared.FIRST), 2u);
    shared.clear();
    EXPECT_EQ(live_value_bytes(), before);
}

// A chain of a few nodes freed whole is kept whole, reset, and handed out
// again whole to a list of its length; a tail that something else holds is
// cut off first, left as it was. Kept chains go back to the free list before
// a block is taken.
TEST(Cells, FreedChainsAreReusedWholeAndCutAtASharedTail) {
    auto three = [] {
        CELLLIST* head = new_nodes(3);
        int16_t v = 1;
        for (CELLLIST* n = head; n; n = n->NEXT) n->VALUE = CELL::fixnum(v++);
        return head;
    };
    CELLLIST* head = three();
    CELLLIST* tail = head->NEXT->NEXT;
    retain(tail);  // the tail is shared
    CELLLIST* first = head;
    release(head);  // frees the first two
    EXPECT_EQ(tail->refs(), 1u);
    EXPECT_EQ(tail->VALUE.INTVAL, 3);

    CELLLIST* again = new_nodes(2);
    EXPECT_EQ(again, first);
    for (CELLLIST* n = again; n; n = n->NEXT) {
        EXPECT_EQ(n->VALUE.TAG, SYMTYPE::NULL_T);
        EXPECT_EQ(n->VALUE.bits, 0u);
        EXPECT_EQ(n->refs(), 1u);
    }
    ASSERT_NE(again->NEXT, nullptr);
    EXPECT_EQ(again->NEXT->NEXT, nullptr);
    release(again);
    release(tail);

    // Four nodes kept as a chain: drawing single nodes until the free list
    // runs dry reaches them, not a fresh block.
    CELLLIST* kept = new_nodes(4);
    std::vector<CELLLIST*> four;
    for (CELLLIST* n = kept; n; n = n->NEXT) four.push_back(n);
    release(kept);
    std::vector<CELLLIST*> drawn;
    bool reached = false;
    for (size_t i = 0; i < (size_t{1} << 24) && !reached; ++i) {
        drawn.push_back(new_node(CELL::fixnum(0)));
        reached = std::find(four.begin(), four.end(), drawn.back()) != four.end();
    }
    for (CELLLIST* n : drawn) release(n);
    EXPECT_TRUE(reached);
}

TEST(Cells, WritingANodesValueLeavesItsCountAlone) {
    // The count shares the CELL's record: no copy, move or swap may carry it.
    CELLLIST* a = new_node(CELL::fixnum(1));
    CELLLIST* b = new_node(CELL::string("b"));
    retain(a);
    retain(a);
    CELL x = CELL::list_adopt(b);  // x's spare is whatever; b's count is 1
    a->VALUE = x;
    EXPECT_EQ(a->refs(), 3u);
    EXPECT_EQ(b->refs(), 2u);
    a->VALUE = CELL::string("s");
    a->VALUE.swap(x);  // a holds b, x the string
    EXPECT_EQ(a->refs(), 3u);
    EXPECT_EQ(b->refs(), 1u);
    CELL y(std::move(a->VALUE));
    std::swap(a->VALUE, y);
    EXPECT_EQ(a->refs(), 3u);
    EXPECT_EQ(a->VALUE.FIRST, b);
    x = a->VALUE;
    EXPECT_EQ(b->refs(), 2u);
    release(a);
    release(a);
    release(a);
    EXPECT_EQ(b->refs(), 1u);
}

TEST(Symbols, OneSymbolPerSpellingAsTheTableGrows) {
    symbol_table table;
    std::vector<symbol*> made;
    for (int i = 0; i < 40000; ++i) made.push_back(table.intern("V" + std::to_string(i)));
    for (int i = 0; i < 40000; ++i) {
        std::string name = "V" + std::to_string(i);
        ASSERT_EQ(table.intern(name), made[i]) << name;
        ASSERT_EQ(made[i]->name->view(), name);
    }
    EXPECT_NE(table.intern("v1"), made[1]);
    EXPECT_EQ(table.intern(std::string(300, 'N')), table.intern(std::string(255, 'N')));
    EXPECT_EQ(table.intern(""), table.intern(""));
}

}  // namespace
}  // namespace tarvo
