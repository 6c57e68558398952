// The whole session: the interpreter, and after each restart request its
// script and the interpreter again with "-c".
#pragma once

#include <string>
#include <vector>

#include "script.h"

namespace launcher {

struct session_options {
    std::string interpreter;     // the tarvo program
    std::string launcher_folder; // where glyphset and xkeyb are looked for
    std::vector<std::string> first_args;
};

// Returns the exit code for the launcher: 0 after a normal end, otherwise
// the interpreter's unexpected exit code.
int run_session(const session_options& options, const reporter& report);

// Writes a launcher message on the screen, in the session's CR LF lines.
void report_on_screen(const std::string& text);

}  // namespace launcher
