// Printed forms of values, written to the current output (the screen or a stream).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "values/cell.h"

namespace tarvo {

struct interp;

void PRINT(interp& I, const CELL& c);
// Writes text to the current output unchanged.
void put_text(interp& I, std::string_view s);
// The printed form as a string, the same characters PRINT writes.
std::string printed_form(const CELL& c);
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
