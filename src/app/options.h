// The command line of the tarvo program.
#pragma once

#include <string>
#include <vector>

namespace tarvo {

enum class run_mode {
    session,      // no argument: an interactive session
    restart,      // "-c": go on with the saved image
    file,         // FILE: run a file of forms
    standard_input,  // "-": run the forms read from standard input
    help,
    version,
    usage_error,
};

struct command_line {
    run_mode mode = run_mode::session;
    std::string file;   // the FILE of run_mode::file
    std::string error;  // what was wrong, for run_mode::usage_error
};

// Only the first argument decides, as "-c" always did; what follows "-c" is
// ignored, while a FILE or "-" takes no further arguments.
command_line parse_command_line(const std::vector<std::string>& args);

// The texts of --help and --version, each ending with a line end.
std::string usage_text();
std::string version_text();

}  // namespace tarvo
