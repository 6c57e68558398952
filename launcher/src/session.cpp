#include "session.h"

#include <signal.h>
#include <unistd.h>

#include "dos_path.h"
#include "feeder.h"
#include "platform/dos_codes.h"
#include "process.h"

namespace launcher {

namespace {

constexpr const char* script_path = ".\\temp\\script.bat";

void write_screen(const std::string& line) {
    size_t done = 0;
    while (done < line.size()) {
        ssize_t n = ::write(STDOUT_FILENO, line.data() + done, line.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
}

void report_line_end() { write_screen("\r\n"); }

}  // namespace

void report_on_screen(const std::string& text) { write_screen("tarvo-session: " + text + "\r\n"); }

int run_session(const session_options& options, const reporter& report) {
    // Ctrl-C and Ctrl-\ are for the interpreter; the launcher waits it out.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction old_int {}, old_quit {};
    ::sigaction(SIGINT, &ignore, &old_int);
    ::sigaction(SIGQUIT, &ignore, &old_quit);

    bool terminal = ::isatty(STDIN_FILENO) == 1;
    input_feeder feeder(STDIN_FILENO);
    std::vector<std::string> args = options.first_args;
    int result = 0;
    for (;;) {
        int code = terminal ? run_program(options.interpreter, args) : feeder.run(options.interpreter, args);
        if (code == 0) break;
        if (code != tarvo::restart_exit_code) {
            report("tarvo ended with exit code " + std::to_string(code));
            result = code;
            break;
        }
        // The interpreter left the cursor after its prompt.
        std::string notice = terminal ? "" : restart_notice(feeder.last_line_taken());
        if (!notice.empty() || ::access(resolve_dos_path(script_path).c_str(), F_OK) == 0) report_line_end();
        if (!notice.empty()) report(notice);
        run_script(script_path, options.launcher_folder, report,
                   [](const command& c) { return run_program(c.program, c.args); });
        // Run once: a plain REFRESH later must not load the font again.
        ::unlink(resolve_dos_path(script_path).c_str());
        args = {"-c"};
    }
    ::sigaction(SIGINT, &old_int, nullptr);
    ::sigaction(SIGQUIT, &old_quit, nullptr);
    return result;
}

}  // namespace launcher
