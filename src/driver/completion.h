// The names Tab completes at the keyboard: operator keywords, user
// functions and macros, and bound variables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

struct interp;

// The names that begin with typed, compared without regard to letter case,
// spelled as the dialect prints them; sorted, each once.
std::vector<std::string> completion_candidates(const interp& I, std::string_view typed);

// True when the text before the cursor leaves a string open: Tab completes
// nothing there. starts_inside: the line continues a string opened on an
// earlier line of the form.
bool inside_string(std::string_view before_cursor, bool starts_inside);

// Lets the console's line editor ask for candidates from now on.
void offer_completion(interp& I);

}  // namespace tarvo
