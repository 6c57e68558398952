/*
 * Tests the interpreter's file table: NEWFILE hands out slots, GETFILEIDFROMNAME and GETFILEID
 * search them, and stream_name and OCTAL format text. The fixture builds an interp on an empty
 * scripted console and calls INITFILES before any test opens a file. The helpers mirror what OPEN
 * sees: open resets EXIT_CODE before each call, and the lookups start from -1, so a result of 0
 * shows the lookup itself reported "not found". Slots count from 1 and are handed out in order,
 * and a closed slot comes back only for the same file name.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "streams/file_table.h"
#include "streams/streams.h"
#include "values/interp.h"

namespace tarvo {
namespace {

class file_table : public ::testing::Test {
protected:
    // INITFILES sets up the empty table the tests expect: FILEID at 0 and free slots with empty
    // names.
    file_table() : I(screen) { INITFILES(I); }

    // NEWFILE as OPEN uses it; the error flag is cleared before each call.
    bool open(const std::string& name, int16_t& id) {
        // A failed NEWFILE both returns false and clears EXIT_CODE, so setting it to true first
        // lets each test see what this call alone did.
        I.EXIT_CODE = true;
        return NEWFILE(I, name, id);
    }
    int16_t by_name(const std::string& name) {
        int16_t id = -1;
        GETFILEIDFROMNAME(I, name, id);
        return id;
    }
    int16_t by_stream(const std::string& name) {
        int16_t id = -1;
        GETFILEID(I, name, id);
        return id;
    }

    scripted_console screen{""};
    interp I;
};

TEST(stream_names, TwoDigitsFromOneToTwenty) {
    EXPECT_EQ(stream_name(1), "STREAM01");
    EXPECT_EQ(stream_name(9), "STREAM09");
    EXPECT_EQ(stream_name(10), "STREAM10");
    EXPECT_EQ(stream_name(20), "STREAM20");
}

TEST_F(file_table, IdsAreHandedOutInOrderUpToTwenty) {
    for (int n = 1; n <= 20; ++n) {
        int16_t id = 0;
        ASSERT_TRUE(open("f" + std::to_string(n), id));
        EXPECT_EQ(id, n);
        EXPECT_EQ(I.FILES[id].STREAMNAME, stream_name(n));
        EXPECT_TRUE(I.FILES[id].ISOPEN);
    }
    // Worked case: twenty opens leave FILEID at 20. The twenty-first open fails, leaves id at its
    // old 7, and claims no slot under the name f21.
    EXPECT_EQ(I.FILEID, 20);
    int16_t id = 7;
    EXPECT_FALSE(open("f21", id));
    EXPECT_FALSE(I.EXIT_CODE);
    EXPECT_EQ(id, 7);  // unchanged
    EXPECT_EQ(by_name("f21"), 0);
    EXPECT_NE(screen.output().find("Error : Too many open files"), std::string::npos);
    // A name that has a slot can still be opened again once closed.
    I.FILES[5].ISOPEN = false;
    ASSERT_TRUE(open("f5", id));
    EXPECT_EQ(id, 5);
}

TEST_F(file_table, ReuseIsByFileNameOnly) {
    int16_t a = 0, b = 0, c = 0, again = 0;
    ASSERT_TRUE(open("A", a));
    ASSERT_TRUE(open("B", b));
    I.FILES[a].ISOPEN = false;  // CLOSE A
    ASSERT_TRUE(open("C", c));
    // Worked case: A takes 1 and B takes 2. Closing A does not free slot 1 for C, which gets 3,
    // and reopening A returns slot 1 with its STREAM01 name.
    EXPECT_EQ(c, 3);  // A's slot stays A's
    ASSERT_TRUE(open("A", again));
    EXPECT_EQ(again, a);
    EXPECT_EQ(I.FILES[again].STREAMNAME, "STREAM01");
    EXPECT_EQ(I.FILEID, 3);
}

TEST_F(file_table, AnOpenNameIsRefusedWithTheNameInTheMessage) {
    int16_t id = 0;
    ASSERT_TRUE(open("data.txt", id));
    int16_t second = 9;
    EXPECT_FALSE(open("data.txt", second));
    EXPECT_EQ(second, id);  // set to the open slot
    // The expected message has no space between the file name and "is".
    EXPECT_NE(screen.output().find("Error : File data.txtis already open\r\n"), std::string::npos);
    EXPECT_EQ(I.FILEID, 1);
}

TEST_F(file_table, NamesCompareExactly) {
    int16_t lower = 0, upper = 0;
    ASSERT_TRUE(open("data.txt", lower));
    ASSERT_TRUE(open("DATA.TXT", upper));
    EXPECT_NE(lower, upper);
    EXPECT_EQ(by_name("data.txt"), lower);
    EXPECT_EQ(by_name("DATA.TXT"), upper);
    EXPECT_EQ(by_name("Data.txt"), 0);
    EXPECT_EQ(by_stream("STREAM02"), upper);
    EXPECT_EQ(by_stream("stream02"), 0);
    EXPECT_EQ(by_stream("STREAM77"), 0);
    // STREAM03 would be slot 3's name, but no lookup matches it while only two slots are in use.
    EXPECT_EQ(by_stream("STREAM03"), 0);  // never handed out
}

TEST_F(file_table, AnEmptyNameTakesNoFreeSlot) {
    // Free slots have empty names; an empty name must not claim one.
    int16_t id = 0;
    EXPECT_FALSE(open("", id));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(I.FILEID, 0);
    EXPECT_EQ(by_name(""), 0);
    EXPECT_EQ(by_stream(""), 0);
}

// The cases trace the digits: 8 gives "10", 0 gives empty text, and a remainder of -1 is written
// as 255, so -8 gives "2550" and -9 gives "255255".
TEST(octal, NegativeRemaindersBecomeBytes) {
    struct { int16_t n; const char* text; } cases[] = {
        {8, "10"}, {255, "377"}, {0, ""}, {7, "7"}, {-1, "255"}, {-8, "2550"}, {-9, "255255"},
        {32767, "77777"},
    };
    for (const auto& c : cases) EXPECT_EQ(OCTAL(c.n), c.text) << c.n;
}

}  // namespace
}  // namespace tarvo
