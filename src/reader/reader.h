// The reader: characters from the keyboard or the current input file into forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_codes.h"
#include "values/cell.h"
#include "values/interp.h"

namespace tarvo {

constexpr uint8_t end_of_input = end_of_file_byte;

// True while forms are read from the keyboard, not from a file.
inline bool FROMKEYBOARD(const interp& I) { return I.INPUTFILE == 0; }

// Character source and classes
void keyboard_char(interp& I);  // the next character typed
// The next character into LOOK; from a file's buffer in line.
inline void GETCHAR(interp& I) {
    if (I.INPUTFILE != 0) I.LOOK = I.FILES[I.INPUTFILE].FILEVAR.read_char();
    else keyboard_char(I);
}
inline bool ISWHITE(uint8_t c) { return c == 9 || c == 10 || c == 13 || c == 32; }
// The first position at or after i in text that is not blank.
inline size_t skip_blanks(std::string_view text, size_t i) {
    while (i < text.size() && ISWHITE(static_cast<uint8_t>(text[i]))) ++i;
    return i;
}
inline bool ISDIGIT(uint8_t c) { return c >= '0' && c <= '9'; }
// Letters, the bytes from 128 up and the signs a name may hold.
struct name_bytes {
    bool alpha[256] = {};
    constexpr name_bytes() {
        for (int c = 'A'; c <= 'Z'; ++c) alpha[c] = alpha[c - 'A' + 'a'] = true;
        for (int c = 128; c < 256; ++c) alpha[c] = true;
        for (char c : {'!', '$', '%', '&', '*', '+', '-', '.', '/', ':', '<', '=', '>', '\\', '^', '_', '~', '|'})
            alpha[static_cast<uint8_t>(c)] = true;
    }
};
inline constexpr name_bytes name_byte_table{};
inline bool ISALPHA(uint8_t c) { return name_byte_table.alpha[c]; }
inline bool ISALNUM(uint8_t c) { return ISALPHA(c) || ISDIGIT(c); }
inline uint8_t UPPERCASE(const interp& I, uint8_t c) {
    if (I.UPCASEON && c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 'A');
    return c;
}
void SKIPWHITE(interp& I);
void SKIPCOMMENT(interp& I);
void MATCH(interp& I, uint8_t c);
// The line (from 1) of the current input file on which LOOK stands; 0 at the keyboard.
size_t look_line(interp& I);
// A whole new line from the keyboard, without its line end (false at the end of input).
bool keyboard_read_line(interp& I, std::string& line);
// True once after a Ctrl-C at a terminal abandoned the form being typed (its
// message is out); the keyboard then reads afresh.
bool take_abandoned_typing(interp& I);

// Atoms: each fills the node p.
void GETNAME(interp& I, CELLLIST* p);
void GETNUM(interp& I, CELLLIST* p);
void GETSTRING(interp& I, CELLLIST* p);
void GETCHARACTER(interp& I, CELLLIST* p);
int16_t STR2INT(const std::string& digits);

// Forms: one complete form from the current input as a new node that the
// caller owns, or null while an error is pending.
CELLLIST* SCAN(interp& I);
void GETLIST(interp& I, CELLLIST* p);
// Wraps the form in node p into (QUOTE form) and the like; q is ' ` , or @.
CELLLIST* ADDQUOTE(CELLLIST* p, uint8_t q);

}  // namespace tarvo
