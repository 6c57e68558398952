#include <gtest/gtest.h>

#include "values/cell.h"
#include "values/tables.h"

namespace tarvo {
namespace {

TEST(Tables, KeywordsRoundTripAndStayCaseSensitive) {
    for (int i = 0; i < opcode_count; ++i) EXPECT_EQ(ISKEYWORD(KWLIST[i]), i + 1) << KWLIST[i];
    EXPECT_EQ(ISKEYWORD("car"), 0);
    EXPECT_EQ(ISKEYWORD("****"), 0);
    EXPECT_EQ(ISKEYWORD("T"), 0);
    EXPECT_EQ(KWLIST[72], "LOAD-KEYB");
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

}  // namespace
}  // namespace tarvo
