// The characters a DOS code page gives the bytes 128-255, for a terminal
// that speaks UTF-8: the interpreter's bytes are shown as those characters,
// and a character typed becomes its byte.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarvo {

// The code page of a fresh start: the adapter's built-in font.
inline constexpr std::string_view default_code_page = "CP437";

// Where the saved session records its code page, by LOAD-FONT's font name:
// the name and a line end.
inline constexpr std::string_view saved_code_page_path = ".\\temp\\$codepage.dat";

// The code page the file at saved_code_page_path records, from its content:
// the default when there is none (an image saved without one) or it is damaged.
std::string saved_code_page(std::string_view file_content);

// A font name fit for a script's command line: 1 to 8 letters, digits, _ or -.
bool plain_font_name(std::string_view name);
inline constexpr size_t max_font_name = 8;

class code_page {
public:
    // The code page by its name (CP850), as the C library's iconv knows it.
    // False, and nothing changed, when iconv does not know it.
    bool load(std::string_view name);
    const std::string& name() const { return name_; }

    // Appends bytes to out with each byte 128-255 written as its character
    // in UTF-8 (a code the code page leaves undefined as U+FFFD); the bytes
    // 0-127 as they are.
    void append_as_utf8(std::string_view bytes, std::string& out) const;
    // The character of a byte: the byte itself below 128.
    char32_t character_of(unsigned char byte) const;
    // The byte of a character, or false when the code page lacks it.
    bool byte_of(char32_t character, unsigned char& byte) const;

private:
    std::string name_;
    std::array<char32_t, 128> upper_{};
    std::array<std::array<char, 4>, 128> utf8_{};  // each character's UTF-8, NUL-padded
};

// Appends the UTF-8 of one character.
void append_utf8(char32_t character, std::string& out);

// Takes the next character off the front of UTF-8 text: false when the text
// does not start with a whole, well-formed sequence (nothing is taken then).
bool take_utf8(std::string_view& text, char32_t& character);

// How many bytes a UTF-8 sequence with this first byte holds; 0 for a byte
// that cannot start one.
size_t utf8_length(unsigned char first);

// UTF-8 text in the code page's bytes. False when a character is not in the
// code page (missing names it) or the text is not well-formed UTF-8
// (missing is 0); out is then incomplete.
bool utf8_to_code_page(std::string_view text, const code_page& page, std::string& out, char32_t& missing);

// True when the user's locale (LC_ALL, LC_CTYPE, LANG) encodes in UTF-8.
bool locale_is_utf8();

// A character for a message: itself in UTF-8 and its code point, "Ж (U+0416)".
std::string describe_character(char32_t character);

}  // namespace tarvo
