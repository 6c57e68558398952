// The bytes 128-255 as a code page's characters, and back, for a terminal
// that speaks UTF-8.
#include <gtest/gtest.h>

#include "platform/code_page.h"

namespace tarvo {
namespace {

TEST(CodePage, EachByteIsItsCodePagesCharacterAndBack) {
    struct byte_case {
        const char* page;
        unsigned char byte;
        char32_t character;
    };
    const byte_case cases[] = {
        {"CP437", 0x82, U'é'}, {"CP437", 0x9B, U'¢'}, {"CP437", 0xE3, U'π'}, {"CP437", 0xDB, U'█'},
        {"CP850", 0x82, U'é'}, {"CP850", 0x9B, U'ø'}, {"CP850", 0xE5, U'Õ'}, {"CP850", 0xD5, U'ı'},
        {"CP852", 0xA5, U'ą'}, {"CP866", 0x86, U'Ж'}, {"CP866", 0xE3, U'у'}, {"CP866", 0xFC, U'№'},
    };
    for (const auto& c : cases) {
        code_page page;
        ASSERT_TRUE(page.load(c.page)) << c.page;
        EXPECT_EQ(page.name(), c.page);
        EXPECT_EQ(page.character_of(c.byte), c.character) << c.page << " " << int(c.byte);
        unsigned char back = 0;
        EXPECT_TRUE(page.byte_of(c.character, back)) << c.page << " " << int(c.byte);
        EXPECT_EQ(back, c.byte) << c.page;
    }
}

TEST(CodePage, ACharacterTheCodePageLacksHasNoByte) {
    code_page cp850, cp866;
    ASSERT_TRUE(cp850.load("CP850"));
    ASSERT_TRUE(cp866.load("CP866"));
    unsigned char byte = 0;
    EXPECT_FALSE(cp850.byte_of(U'Ж', byte));
    EXPECT_FALSE(cp866.byte_of(U'é', byte));
    EXPECT_FALSE(cp850.byte_of(U'€', byte));
}

TEST(CodePage, AnUnknownNameLeavesThePageAsItWas) {
    code_page page;
    ASSERT_TRUE(page.load("CP866"));
    EXPECT_FALSE(page.load("NOSUCH"));
    EXPECT_EQ(page.name(), "CP866");
    EXPECT_EQ(page.character_of(0x86), U'Ж');
}

TEST(CodePage, OnlyTheBytes128To255AreChanged) {
    code_page page;
    ASSERT_TRUE(page.load("CP850"));
    std::string shown;
    page.append_as_utf8(std::string("\x1b[H\r\n\t\x7f" "a\x9b" "b\x01", 10), shown);
    EXPECT_EQ(shown, std::string("\x1b[H\r\n\t\x7f" "a\xc3\xb8" "b\x01", 11));
}

TEST(CodePage, TypedUtf8BecomesTheCodePagesBytes) {
    code_page page;
    ASSERT_TRUE(page.load("CP866"));
    struct line_case {
        std::string typed;
        bool ok;
        std::string bytes;
        char32_t missing;
    };
    const line_case cases[] = {
        {"(SETQ \xd0\x96 1)", true, "(SETQ \x86 1)", 0},
        {"", true, "", 0},
        {"\"\xc3\xa9\"", false, "", U'é'},
        {"\xc0\x80", false, "", 0},          // overlong NUL
        {"\xed\xa0\x80", false, "", 0},      // a surrogate
        {"\x96", false, "", 0},              // a continuation byte alone
        {"\xd0", false, "", 0},              // cut short
        {"\xf4\x90\x80\x80", false, "", 0},  // past Unicode
    };
    for (const auto& c : cases) {
        std::string out;
        char32_t missing = 0;
        EXPECT_EQ(utf8_to_code_page(c.typed, page, out, missing), c.ok) << c.typed;
        if (c.ok) {
            EXPECT_EQ(out, c.bytes) << c.typed;
        }
        EXPECT_EQ(missing, c.missing) << c.typed;
    }
}

}  // namespace
}  // namespace tarvo
