// The one error path: the message on the screen, and the error flag set.
#pragma once

#include <string_view>

namespace tarvo {

struct interp;
class text_file;

// Writes the message on the screen and clears EXIT_CODE.
void ERROR(interp& I, std::string_view msg);
// ERROR of what followed by " Expected".
void EXPECTED(interp& I, std::string_view what);
void WRITEERROR(interp& I, std::string_view msg);
// "Cannot <what> file NAME: reason".
void report_file_error(interp& I, std::string_view what, std::string_view name, const text_file& f);

}  // namespace tarvo
