// The numbered prompt, written when a line is needed from the keyboard.
#pragma once

#include <string_view>

namespace tarvo {

struct interp;

// Counts the form to come and writes its prompt, [n]>.
void WRITEPROMPT(interp& I);
// The prompt with the number it shows now, after the text before.
void write_prompt(interp& I, std::string_view before);

}  // namespace tarvo
