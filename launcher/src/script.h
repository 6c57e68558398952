// Carrying out the lines of a font or keyboard script.
//
// A script line is split into words at blanks; nothing in it is given to a
// shell. Only the two programs the scripts are made for may be started:
// glyphset and xkeyb. "\" in a word is a folder separator.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

struct command {
    std::string program;  // the file to start
    std::vector<std::string> args;
};

enum class line_kind { nothing, command, refused };

// Turns one line into a command. Empty lines and comment lines (REM, @REM,
// ::) are nothing. The program is always the installation's own glyphset or
// xkeyb (installed_programs); a folder the line names for it is ignored. A
// line holding a control character other than Tab and its CR LF end, a line
// that names another program, or a program that is not installed, is refused
// with why set. "\" in an argument makes it a DOS path of the working
// folder; a file of its fonts folder that is missing there is taken from the
// installed fonts (share/tarvo/fonts), else from the fonts beside the launcher,
// and one found nowhere is passed on as written.
line_kind parse_script_line(std::string_view line, const std::string& launcher_folder, command& cmd,
                            std::string& why);

// Where the program name (glyphset or xkeyb) is looked for, in order: beside
// the launcher, then in its fonts folder.
std::vector<std::string> installed_programs(const std::string& launcher_folder, const std::string& name);

// A script line fit for the screen: its CR end dropped, control characters
// shown as ^@, ^[ and so on.
std::string shown_script_line(std::string_view line);

using reporter = std::function<void(const std::string&)>;
using program_runner = std::function<int(const command&)>;

// Runs each line of the script at the DOS path in turn; every line that is
// refused or ends with a non-zero exit code is reported and the next line
// runs all the same. Returns the number of such lines. A missing script is
// nothing to do.
int run_script(std::string_view dos_path, const std::string& launcher_folder, const reporter& report,
               const program_runner& run);

}  // namespace launcher
