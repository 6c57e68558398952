// The one error path: the message on the screen, and the error flag set.
#pragma once

#include <string_view>

namespace tarvo {

struct interp;

// Writes the message on the screen and clears EXIT_CODE.
void ERROR(interp& I, std::string_view msg);
// ERROR of what followed by " Expected".
void EXPECTED(interp& I, std::string_view what);
void WRITEERROR(interp& I, std::string_view msg);

}  // namespace tarvo
