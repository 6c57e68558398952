// The numbered prompt.
#pragma once

namespace tarvo {

struct interp;

// Counts the form to come and writes its prompt, [n]>.
void WRITEPROMPT(interp& I);

}  // namespace tarvo
