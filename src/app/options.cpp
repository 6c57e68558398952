/*
 * Turns the arguments after the program name into a run mode, plus the file name for a file run or
 * the error text for a usage error. Only the first argument is examined, apart from the check that
 * nothing follows a FILE or "-". It also builds the --help and --version texts that run_program
 * writes.
 */
#include "app/options.h"

#include "tarvo_version.h"

namespace tarvo {

command_line parse_command_line(const std::vector<std::string>& args) {
    command_line c;
    // No argument at all keeps the default interactive session.
    if (args.empty()) return c;
    const std::string& first = args[0];
    if (first == "-c") {
        c.mode = run_mode::restart;
    } else if (first == "--help") {
        c.mode = run_mode::help;
    } else if (first == "--version") {
        c.mode = run_mode::version;
    } else if (first == "-" || first[0] != '-') {
        if (first.empty()) {
            c.mode = run_mode::usage_error;
            c.error = "the file name is empty";
        } else if (args.size() > 1) {
            c.mode = run_mode::usage_error;
            c.error = "unexpected argument '" + args[1] + "' after '" + first + "'";
        } else {
            c.mode = first == "-" ? run_mode::standard_input : run_mode::file;
            c.file = first;
        }
    } else {
        // Any other argument that starts with a dash, such as "-x" or "--c", is an unknown option.
        c.mode = run_mode::usage_error;
        c.error = "unknown option '" + first + "'";
    }
    return c;
}

std::string usage_text() {
    return "usage: tarvo [-c | FILE | - | --help | --version]\n"
           "\n"
           "  (no argument)  an interactive session: tarvo.lib, the banner, the prompt\n"
           "  -c             go on with the session saved in temp by REFRESH\n"
           "  FILE           run the forms of FILE without banner or prompts; errors go\n"
           "                 to standard error as FILE:LINE: Error : ...\n"
           "  -              the same with the forms read from standard input\n"
           "  --help         show this text\n"
           "  --version      show the version\n"
           "\n"
           "Exit codes: 0 success, 1 a form of FILE failed, 2 a usage error or a FILE\n"
           "that cannot be read, 10 the session was saved for a restart.\n";
}

// The version text ends with a line end, like the usage text.
std::string version_text() {
    std::string text = "tarvo ";
    text += tarvo_version;
    text += '\n';
    return text;
}

}  // namespace tarvo
