// The whole session: the interpreter, and after each restart request its
// script and the interpreter again with "-c".
#pragma once

#include <string>
#include <string_view>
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

// True when the launcher runs in a terminal window: a terminal, but not a
// Linux console, where fonts and keyboard layouts cannot be changed.
bool in_terminal_window();

// Runs a font or keyboard script as run_script does. In a terminal window
// the failures of glyphset and xkeyb that only say so (glyphset without a
// simulated adapter) are not reported; true is then left in left_unsaid.
int run_font_script(std::string_view dos_path, const std::string& launcher_folder, const reporter& report,
                    bool window, bool& left_unsaid);

// The one line a terminal window is given after a font script: the code
// page the saved session records, and that the font itself stays.
std::string code_page_notice(std::string_view saved_code_page_file);

}  // namespace launcher
