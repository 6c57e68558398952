// Printed forms of values, written to the current output (the screen or a stream).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/short_copy.h"
#include "platform/text_file.h"
#include "values/cell.h"

namespace tarvo {

struct interp;

void PRINT(interp& I, const CELL& c);
// Writes text to the current output unchanged; a failed stream write is
// reported as the error of the form that wrote.
void put_text(interp& I, std::string_view s);
// The same, unreported: false when a stream write failed.
bool write_current(interp& I, std::string_view s);
// The printed form as a string, the same characters PRINT writes.
std::string printed_form(const CELL& c);

// The longest FIXNUM in decimal: -32768.
constexpr size_t longest_fixnum = 6;
// Writes a 16-bit integer in decimal, as a FIXNUM prints, at to (room for
// longest_fixnum) and returns its length.
inline size_t write_fixnum(char* to, int16_t n) {
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    const size_t len = (n < 0) + (u < 10 ? 1 : u < 100 ? 2 : u < 1000 ? 3 : u < 10000 ? 4 : 5);
    // From the right end leftwards, two digits at a time.
    char* p = to + len;
    while (u >= 100) {
        const unsigned pair = (u % 100) * 2;
        u /= 100;
        *--p = pairs[pair + 1];
        *--p = pairs[pair];
    }
    if (u >= 10) {
        *--p = pairs[u * 2 + 1];
        *--p = pairs[u * 2];
    } else {
        *--p = static_cast<char>('0' + u);
    }
    if (n < 0) *--p = '-';
    return len;
}

// Output gathered and handed to the current output in pieces, rather than
// one write per atom, directive or stretch of text. A stream that is open and
// sound is written in place, at the free end of its own buffer; the screen,
// and a stream with little room left, gather in a small buffer here first.
// What is still held is handed on by hand_on or at the end of its life.
class gathered_output {
public:
    explicit gathered_output(interp& I) : I_(I) { aim(); }
    gathered_output(const gathered_output&) = delete;
    gathered_output& operator=(const gathered_output&) = delete;
    ~gathered_output() { pass_on(); }

    void add(std::string_view s) {
        if (s.size() > room_ - size_) [[unlikely]]
            return add_long(s);
        copy_short(at_ + size_, s.data(), s.size());
        size_ += s.size();
    }
    void add(char c) {
        if (size_ == room_) [[unlikely]]
            hand_on();
        at_[size_++] = c;
    }
    // A FIXNUM's digits, written where they go.
    void add_fixnum(int16_t n) {
        if (room_ - size_ < longest_fixnum) [[unlikely]]
            hand_on();
        size_ += write_fixnum(at_ + size_, n);
    }
    void hand_on() {
        pass_on();
        aim();
    }
    // Forgets what is held: nothing more is handed on.
    void drop() { size_ = 0; }

private:
    // Chooses where the next text is gathered.
    void aim();
    void pass_on() {
        if (size_ == 0) return;
        if (file_) file_->commit(size_);
        else put_gathered();
        size_ = 0;
    }
    void put_gathered();
    void add_long(std::string_view s);

    interp& I_;
    text_file* file_ = nullptr;  // whose buffer at_ points into; null: at_ is text_
    char* at_ = text_;
    size_t room_ = sizeof text_;
    size_t size_ = 0;
    char text_[256];
};

// Adds the printed form of c to out.
void print_into(gathered_output& out, const CELL& c);
// A double in the 23-character form: sign position, 16 digits, 3-digit exponent.
std::string format_float(double x);

}  // namespace tarvo
