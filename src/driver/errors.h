// The one error path, and the numbered prompt.
#pragma once

#include <string_view>

namespace tarvo {

struct interp;

// Writes the message on the screen and clears EXIT_CODE.
void ERROR(interp& I, std::string_view msg);
// ERROR of what followed by " Expected".
void EXPECTED(interp& I, std::string_view what);
void WRITEERROR(interp& I, std::string_view msg);
void WRITEPROMPT(interp& I);
// The prompt with the number it shows now, after the text before.
void write_prompt(interp& I, std::string_view before);

}  // namespace tarvo
