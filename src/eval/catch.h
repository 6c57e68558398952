// The list of active CATCH tags, innermost first.
#pragma once

#include <string_view>

#include "values/cell.h"

namespace tarvo {

struct interp;

struct CATCHENTRY {
    text* name;          // the tag's text (retained)
    CELL value;          // NULL until a THROW stores its value
    CATCHENTRY* next;    // the next older entry
};
using GLOBALRES = CATCHENTRY*;

// Puts a new entry with that name and a NULL value in front of head.
void MAKENEWENTRY(GLOBALRES& head, text* name);
// p becomes the innermost entry of I.GLOBALRESULT named name, or null.
void FINDVALUE(const interp& I, GLOBALRES& p, std::string_view name);
// Unlinks e from I.GLOBALRESULT wherever it stands and frees it; e becomes null.
void DISPOSEGLOBAL(interp& I, GLOBALRES& e);

}  // namespace tarvo
