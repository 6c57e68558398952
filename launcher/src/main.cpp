// tarvo-session: runs the interpreter in the current folder and carries out
// its restart requests (exit code 10): the script temp\script.bat, then the
// interpreter again with "-c".
//
//   tarvo-session [ARGS]      a session; ARGS go to the first start of tarvo
//   tarvo-session --script F  carries out the script F (such as script.bat)
#include <string>
#include <vector>

#include "dos_path.h"
#include "process.h"
#include "session.h"

int main(int argc, char** argv) {
    using namespace launcher;
    std::string folder = own_folder();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--script") {
        if (args.size() != 2) {
            report_on_screen("usage: tarvo-session --script SCRIPT");
            return 1;
        }
        int failed = run_script(args[1], folder, report_on_screen,
                                [](const command& c) { return run_program(c.program, c.args); });
        return failed == 0 ? 0 : 1;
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
