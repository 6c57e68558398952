/*
 * Maps the 128 upper bytes of a DOS code page to Unicode characters and converts between those
 * bytes and UTF-8. code_page::load asks iconv for each byte's character once, then keeps both the
 * code points and their UTF-8 encodings. With those tables, append_as_utf8 only copies the stored
 * bytes, and byte_of searches the code points. take_utf8 decodes one checked sequence, and
 * utf8_to_code_page chains it with byte_of to turn typed text into code-page bytes. The rest
 * checks font names, reads the saved code page file, tests the user's locale and formats a
 * character for messages.
 */
#include "platform/code_page.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <cstring>

namespace tarvo {

namespace {

constexpr char32_t replacement_character = 0xFFFD;

// Asks iconv for the character of each code 128-255; 0 for a code the code
// page leaves undefined.
bool upper_half(const std::string& name, std::array<char32_t, 128>& map) {
    // UCS-4LE gives each character as four little-endian bytes, which the assignment of map[k]
    // assembles.
    iconv_t converter = iconv_open("UCS-4LE", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    for (size_t k = 0; k < map.size(); ++k) {
        // The reset keeps any shift state left by one byte from affecting the next byte's
        // conversion.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        char in = static_cast<char>(128 + k);
        unsigned char out[8] = {};
        char* in_at = &in;
        size_t in_left = 1;
        char* out_at = reinterpret_cast<char*>(out);
        size_t out_left = sizeof out;
        size_t done = iconv(converter, &in_at, &in_left, &out_at, &out_left);
        // A failed conversion, an input byte left unconsumed or an output other than exactly four
        // bytes each leave 0, the mark for an undefined code.
        map[k] = done == static_cast<size_t>(-1) || in_left != 0 || sizeof out - out_left != 4
                     ? 0
                     : static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<uint32_t>(out[3]) << 24);
    }
    iconv_close(converter);
    return true;
}

}  // namespace

bool plain_font_name(std::string_view name) {
    if (name.empty() || name.size() > max_font_name) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string saved_code_page(std::string_view content) {
    size_t end = content.find("\r\n");
    std::string_view name = content.substr(0, end);
    // "CP850\r\n" gives "CP850"; content with no CR LF, or a first line that is not a plain font
    // name, gives the default.
    if (end == std::string_view::npos || !plain_font_name(name)) return std::string(default_code_page);
    return std::string(name);
}

// Example: U+0416 is below 0x800, so it becomes the two bytes 0xD0 0x96.
void append_utf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t utf8_length(unsigned char first) {
    if (first < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and up would lead past U+10FFFF;
    // continuation bytes 0x80-0xBF also give 0.
    if (first >= 0xC2 && first <= 0xDF) return 2;
    if (first >= 0xE0 && first <= 0xEF) return 3;
    if (first >= 0xF0 && first <= 0xF4) return 4;
    return 0;
}

bool take_utf8(std::string_view& text, char32_t& character) {
    if (text.empty()) return false;
    auto first = static_cast<unsigned char>(text[0]);
    size_t length = utf8_length(first);
    if (length == 0 || text.size() < length) return false;
    // The mask keeps the first byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return false;
        c = c << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are no characters.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Example: E0 80 80 decodes to 0, which is below least[3] = 0x800, so it is refused as
    // overlong.
    if (c < least[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    character = c;
    // The text is advanced only on success, so a failure leaves it as it was.
    text.remove_prefix(length);
    return true;
}

bool code_page::load(std::string_view name) {
    std::array<char32_t, 128> map{};
    // The map is filled before any member changes, so a name iconv rejects leaves the page
    // untouched.
    if (!upper_half(std::string(name), map)) return false;
    name_ = name;
    upper_ = map;
    for (size_t k = 0; k < upper_.size(); ++k) {
        std::string utf8;
        // An undefined code keeps 0 in upper_, but its stored UTF-8 is that of U+FFFD.
        tarvo::append_utf8(upper_[k] ? upper_[k] : replacement_character, utf8);
        // Zeroing first NUL-pads the shorter sequences; append_utf8 writes at most four bytes.
        utf8_[k] = {};
        std::memcpy(utf8_[k].data(), utf8.data(), utf8.size());
    }
    return true;
}

void code_page::append_as_utf8(std::string_view bytes, std::string& out) const {
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 128) {
            out += ch;
            continue;
        }
        const std::array<char, 4>& seq = utf8_[b - 128];
        // A four-byte sequence fills the array with no NUL, so a set last byte means length 4;
        // otherwise strlen stops at the padding.
        out.append(seq.data(), seq[3] ? 4 : std::strlen(seq.data()));
    }
}

char32_t code_page::character_of(unsigned char byte) const {
    if (byte < 128) return byte;
    return upper_[byte - 128] ? upper_[byte - 128] : replacement_character;
}

// A linear search over 128 entries: if two bytes share a character, the lower byte wins. Undefined
// entries hold 0 and never match here, because characters below 128 return earlier.
bool code_page::byte_of(char32_t character, unsigned char& byte) const {
    if (character < 128) {
        byte = static_cast<unsigned char>(character);
        return true;
    }
    for (size_t k = 0; k < upper_.size(); ++k) {
        if (upper_[k] == character) {
            byte = static_cast<unsigned char>(128 + k);
            return true;
        }
    }
    return false;
}

bool utf8_to_code_page(std::string_view text, const code_page& page, std::string& out, char32_t& missing) {
    missing = 0;
    while (!text.empty()) {
        char32_t c = 0;
        unsigned char b = 0;
        // Malformed UTF-8 returns with missing still 0, which tells it apart from a character the
        // page lacks.
        if (!take_utf8(text, c)) return false;
        if (!page.byte_of(c, b)) {
            missing = c;
            return false;
        }
        // Bytes converted before a failure stay in out.
        out += static_cast<char>(b);
    }
    return true;
}

bool locale_is_utf8() {
    // The empty locale name takes the locale from the environment variables.
    locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (!user) return false;
    // Only the exact codeset name "UTF-8" counts.
    bool utf8 = std::strcmp(nl_langinfo_l(CODESET, user), "UTF-8") == 0;
    freelocale(user);
    return utf8;
}

std::string describe_character(char32_t character) {
    std::string text;
    append_utf8(character, text);
    char code[16];
    // %04X pads to at least four hex digits: U+0416, while U+1F600 prints all five.
    std::snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(character));
    return text + code;
}

}  // namespace tarvo
