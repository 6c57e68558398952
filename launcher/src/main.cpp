// tarvo-session: runs the interpreter in the current folder and carries out
// its restart requests (exit code 10): the script temp\script.bat, then the
// interpreter again with "-c".
//
//   tarvo-session [-c]        a session; "-c" goes on with the saved one
//   tarvo-session FILE | -    the interpreter's run of a file of forms
//   tarvo-session --script F  carries out the script F (such as script.bat)
//   tarvo-session --help | --version
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "dos_path.h"
#include "platform/fd_io.h"
#include "platform/install_paths.h"
#include "process.h"
#include "session.h"
#include "tarvo_version.h"

namespace {

const char* const usage =
    "usage: tarvo-session [-c | FILE | - | --script SCRIPT | --help | --version]\n"
    "\n"
    "  (no argument)    a session of tarvo; after REFRESH or LOAD-FONT the font\n"
    "                   script runs and tarvo starts again with -c\n"
    "  -c               go on with the session saved in temp\n"
    "  FILE, -          hand the argument to tarvo, which runs the forms\n"
    "  --script SCRIPT  carry out one script (such as script.bat) and end\n"
    "  --help           show this text\n"
    "  --version        show the version\n"
    "\n"
    "The session runs in the current folder. Installed, it takes tarvo.lib and\n"
    "the fonts from share/tarvo when the folder holds none of its own.\n";


bool is_known_first_argument(const std::string& a) {
    return a == "-c" || a == "-" || a.empty() || a[0] != '-';
}

}  // namespace

int main(int argc, char** argv) {
    using namespace launcher;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--help") {
        tarvo::write_fully(STDOUT_FILENO, usage);
        return 0;
    }
    if (!args.empty() && args[0] == "--version") {
        tarvo::write_fully(STDOUT_FILENO, "tarvo-session " + std::string(tarvo::tarvo_version) + "\n");
        return 0;
    }
    std::string folder = tarvo::own_program_folder();
    if (!args.empty() && args[0] == "--script") {
        if (args.size() != 2) {
            report_on_screen("usage: tarvo-session --script SCRIPT");
            return 1;
        }
        bool left_unsaid = false;
        int failed = run_font_script(args[1], folder, report_on_screen, in_terminal_window(), left_unsaid);
        if (left_unsaid) report_on_screen("fonts and keyboard layouts change only on a Linux console");
        return failed == 0 ? 0 : 1;
    }
    if (!args.empty() && !is_known_first_argument(args[0])) {
        tarvo::write_fully(STDERR_FILENO, "tarvo-session: unknown option '" + args[0] + "'\n" + usage);
        return 2;
    }
    session_options options;
    options.interpreter = folder + "/tarvo";
    options.launcher_folder = folder;
    options.first_args = args;
    if (!is_program(options.interpreter)) {
        report_on_screen("the interpreter " + options.interpreter + " is not found");
        return 1;
    }
    return run_session(options, report_on_screen);
}
