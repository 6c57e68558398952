// The two name tables: operator keywords and type names.
#pragma once

#include <array>
#include <string_view>

#include "values/cell.h"

namespace tarvo {

extern const std::array<std::string_view, opcode_count> KWLIST;
extern const std::array<std::string_view, 13> TYPENAMES;

// Position of s in KWLIST plus one, or 0 when s is no keyword. Exact and case-sensitive.
int ISKEYWORD(std::string_view s);

inline std::string_view WRITETYPE(SYMTYPE t) { return TYPENAMES[static_cast<int>(t)]; }
inline std::string_view keyword(OPCODES op) { return KWLIST[static_cast<int>(op)]; }

}  // namespace tarvo
