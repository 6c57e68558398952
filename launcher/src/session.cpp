#include "session.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dos_path.h"
#include "feeder.h"
#include "platform/code_page.h"
#include "platform/dos_codes.h"
#include "platform/fd_io.h"
#include "process.h"
#include "xkeyb.h"

namespace launcher {

namespace {

constexpr const char* script_path = ".\\temp\\script.bat";

void write_screen(const std::string& line) { tarvo::write_fully(STDOUT_FILENO, line); }

void report_line_end() { write_screen("\r\n"); }

void write_error(const std::string& text) { tarvo::write_fully(STDERR_FILENO, text); }

// The whole of a small file; empty when it cannot be read.
void read_file(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, so content ends up empty.
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void report_on_screen(const std::string& text) { write_screen("tarvo-session: " + text + "\r\n"); }

// A standard output that is redirected is not a window, so failures are then shown as they come.
bool in_terminal_window() { return ::isatty(STDOUT_FILENO) == 1 && !on_linux_console(); }

int run_font_script(std::string_view dos_path, const std::string& launcher_folder, const reporter& report,
                    bool window, bool& left_unsaid) {
    left_unsaid = false;
    const char* device = std::getenv("GLYPHSET_DEVICE");
    // With GLYPHSET_DEVICE set and not empty, glyphset's code 20 is a real failure and is
    // reported.
    bool simulated = device != nullptr && *device != '\0';
    return run_script(dos_path, launcher_folder, report, [&](const command& c) {
        if (!window) return run_program(c.program, c.args);
        std::string err;
        // In a window the error output is held back, so it can be dropped when the failure only
        // means "not a console".
        int code = run_program_keeping_errors(c.program, c.args, err);
        std::string base = std::filesystem::path(c.program).filename().string();
        // The codes by which each says it needs a Linux console.
        bool console_only = (base == "glyphset" && code == 20 && !simulated) || (base == "xkeyb" && code == 1);
        // Returning 0 keeps run_script from reporting or counting the line.
        if (console_only) {
            left_unsaid = true;
            return 0;
        }
        write_error(err);
        return code;
    });
}

std::string code_page_notice(std::string_view saved_file) {
    std::string name = tarvo::saved_code_page(saved_file);
    tarvo::code_page page;
    std::string in_use = page.load(name) ? "code page " + name + " is in use"
                                         : "code page " + name + " is not known here; " +
                                               std::string(tarvo::default_code_page) + " is in use";
    return in_use + "; fonts and keyboard layouts themselves change only on a Linux console";
}

int run_session(const session_options& options, const reporter& report) {
    // Ctrl-C and Ctrl-\ are for the interpreter; the launcher waits it out.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction old_int {}, old_quit {};
    ::sigaction(SIGINT, &ignore, &old_int);
    ::sigaction(SIGQUIT, &ignore, &old_quit);

    // The feeder is made once, before the loop, so input one run did not take goes on to the next
    // run.
    bool terminal = ::isatty(STDIN_FILENO) == 1;
    bool window = terminal && in_terminal_window();
    input_feeder feeder(STDIN_FILENO);
    std::vector<std::string> args = options.first_args;
    int result = 0;
    for (;;) {
        // Code 0 ends the session with result left at 0.
        int code = terminal ? run_program(options.interpreter, args) : feeder.run(options.interpreter, args);
        if (code == 0) break;
        if (code != tarvo::restart_exit_code) {
            report("tarvo ended with exit code " + std::to_string(code));
            result = code;
            break;
        }
        // The interpreter left the cursor after its prompt.
        std::string notice = terminal ? "" : restart_notice(feeder.last_line_taken());
        // Checked before the script runs, because the file is unlinked afterwards. It decides the
        // line end and the code page notice.
        bool script = ::access(resolve_dos_path(script_path).c_str(), F_OK) == 0;
        // One CR LF first, so messages do not follow the prompt on its line.
        if (!notice.empty() || script) report_line_end();
        if (!notice.empty()) report(notice);
        bool left_unsaid = false;
        // The failure count is not used: the session goes on whatever the script did.
        run_font_script(script_path, options.launcher_folder, report, window, left_unsaid);
        if (window && script) {
            std::string saved;
            read_file(resolve_dos_path(tarvo::saved_code_page_path), saved);
            report(code_page_notice(saved));
        }
        // Run once: a plain REFRESH later must not load the font again.
        ::unlink(resolve_dos_path(script_path).c_str());
        // From the first restart on, the arguments are only "-c", so a FILE or "-" given first is
        // not passed again.
        args = {"-c"};
    }
    ::sigaction(SIGINT, &old_int, nullptr);
    ::sigaction(SIGQUIT, &old_quit, nullptr);
    return result;
}

}  // namespace launcher
