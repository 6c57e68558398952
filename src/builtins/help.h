// HELP: what the session tells a person at the keyboard about its names.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "values/cell.h"

namespace tarvo {

struct interp;

// An entry of the manual's operator page, made at build time from the page.
struct help_entry {
    std::string_view names;    // the operators it describes, separated by blanks
    std::string_view group;    // the page's section it stands in
    std::string_view text;     // paragraphs and list items ("- "), one a line
    std::string_view example;  // screen lines of a session
};
extern const help_entry help_entries[];
extern const size_t help_entry_count;
// The functions and macros that the shipped tarvo.lib defines for users.
extern const std::string_view library_functions[];
extern const size_t library_function_count;
// The manual's first page in the source tree this program was built from.
extern const std::string_view manual_in_sources;

// The entry that describes the operator, or null.
const help_entry* help_entry_of(std::string_view op);

// At a terminal, and only for a form typed there: an overview, the entry of
// an operator, a definition, or the names that hold a text. The operand is
// never evaluated and the result is left as it was.
void DO_HELP(interp& I, CELLLIST* args, CELL& result);

}  // namespace tarvo
