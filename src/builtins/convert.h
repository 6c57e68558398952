// The conversions behind COERCE, one routine per target type.
#pragma once

#include <string_view>

#include "values/cell.h"

namespace tarvo {

struct interp;

// The type whose TYPENAMES entry is exactly name; false when there is none.
bool GETTYPE(std::string_view name, SYMTYPE& t);

void X_TO_INT(interp& I, const CELL& x, CELL& result);        // FIXNUM
void INT_TO_CHAR(interp& I, const CELL& x, CELL& result);     // CHAR
void STRING_TO_LIST(interp& I, const CELL& x, CELL& result);  // LST
void X_TO_RATIO(interp& I, const CELL& x, CELL& result);      // RATIO
void LIST_TO_STRING(interp& I, const CELL& x, CELL& result);  // STRING
// (X_TO_FLOAT, the FLOAT target, is in builtins/numbers.h.)
// x converted to the type target, which GETTYPE found: the step of COERCE
// after its operands.
void coerce_to(interp& I, const CELL& x, SYMTYPE target, CELL& result);

// A double truncated toward zero, its low 16 bits; 0 for a magnitude of 2^63
// or more, an infinity or a NaN.
int16_t float_to_fixnum(double v);

}  // namespace tarvo
