// Text that the reader turns back into exactly the same value.
//
// The saved image and the desktop file are read back by the ordinary reader
// and evaluator, so every value must be written as something that reads (or
// evaluates) to the same tag and payload. The printed form does that for most
// values; the rest are written as small forms that rebuild them.
#pragma once

#include <string>
#include <string_view>

#include "values/cell.h"

namespace tarvo {

// True when the name reads back as an identifier of exactly that spelling.
bool name_reads_back(std::string_view name);

// True when the printed form of c, read by the reader (not evaluated), gives
// the same value again.
bool prints_back(const CELL& c);

// A form that evaluates to a value with the same tag and payload as c:
// the printed form where it does (QUOTE-wrapped for identifiers and lists, as
// the image writes them), otherwise a form that rebuilds the value.
std::string value_form(const CELL& c);

// How deeply lists nest in c: 0 for an atom, 1 for a list of atoms. The walk
// stops as soon as the depth passes limit, so the result is at most limit + 1.
size_t nesting_depth(const CELL& c, size_t limit);

// A form that evaluates to the identifier of that name.
std::string symbol_form(std::string_view name);

}  // namespace tarvo
