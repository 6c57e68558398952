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
// A 16-bit integer in decimal, as a FIXNUM prints, made without an allocation.
class integer_text {
public:
    explicit integer_text(int16_t n);
    std::string_view view() const { return {digits_ + start_, sizeof digits_ - start_}; }

private:
    char digits_[8];
    size_t start_;
};
// A double in the 23-character form: sign position, 16 digits, 3-digit exponent.
std::string format_float(double x);

}  // namespace tarvo
