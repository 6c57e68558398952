// The name tables: operator keywords, type names, and the names TYPE-OF answers with.
#pragma once

#include <array>
#include <string_view>

#include "values/cell.h"

namespace tarvo {

extern const std::array<std::string_view, opcode_count> KWLIST;
extern const std::array<std::string_view, type_count> TYPENAMES;
// TYPE-OF has names of its own; the types it never names keep their TYPENAMES name.
extern const std::array<std::string_view, type_count> type_of_names;

// Position of s in KWLIST plus one, or 0 when s is no keyword. Exact and case-sensitive.
int ISKEYWORD(std::string_view s);

inline std::string_view WRITETYPE(SYMTYPE t) { return TYPENAMES[static_cast<int>(t)]; }
inline std::string_view type_of_name(SYMTYPE t) { return type_of_names[static_cast<int>(t)]; }
inline std::string_view keyword(OPCODES op) { return KWLIST[static_cast<int>(op)]; }

}  // namespace tarvo
