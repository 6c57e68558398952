// The tarvo program: the command line, then a session or a run of a file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "driver/batch.h"
#include "driver/session.h"
#include "platform/big_stack.h"
#include "platform/console.h"
#include "platform/fd_io.h"
#include "platform/install_paths.h"
#include "platform/interrupts.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Help, version and usage texts; nowhere left to say a failure.
void write_all(int fd, std::string_view text) { (void)write_fully(fd, text); }

// The bound on the memory of values, in MiB, from TARVO_MEMORY_MB when set to a
// positive number.
size_t memory_limit_from_environment() {
    const char* text = std::getenv("TARVO_MEMORY_MB");
    if (!text || !*text) return default_memory_limit;
    char* end = nullptr;
    unsigned long long mib = std::strtoull(text, &end, 10);
    if (*end || mib == 0 || mib > (size_t{1} << 24)) return default_memory_limit;
    return static_cast<size_t>(mib) << 20;
}

}  // namespace

int run_program(int argc, char** argv, top_level_forms forms) {
    std::vector<std::string> args(argv + 1, argv + argc);
    command_line options = parse_command_line(args);
    switch (options.mode) {
    case run_mode::help:
        write_all(STDOUT_FILENO, usage_text());
        return 0;
    case run_mode::version:
        write_all(STDOUT_FILENO, version_text());
        return 0;
    case run_mode::usage_error:
        write_all(STDERR_FILENO, "tarvo: " + options.error + "\n" + usage_text());
        return 2;
    default:
        break;
    }
    bool batch = options.mode == run_mode::file || options.mode == run_mode::standard_input;

    install_signal_handlers();
    // Deep recursion in the dialect recurses in the evaluator: give it room
    // (several hundred thousand nested calls), and stop with an error well
    // before the end of that room. A runaway recursion then costs a fraction
    // of a second and of this much memory.
    constexpr size_t stack_bytes = size_t{192} << 20;
    return run_with_stack(stack_bytes, [&](uintptr_t) -> int {
        auto process_screen = make_process_console();
        batch_screen batch_screen(*process_screen);
        interp I(batch ? static_cast<console&>(batch_screen) : *process_screen);
        set_memory_limit(memory_limit_from_environment());
        I.args = args;
        if (std::string share = installed_share(own_program_folder()); !share.empty())
            I.installed_library = share + "/tarvo.lib";
        I.forms_as_bodies = forms == top_level_forms::run_as_bodies;
        // The stack really obtained: without the big one (an address-space
        // limit), the process's own stack, as large as its limit lets it grow.
        I.stack_limit = stack_check_point(current_stack());
        int status;
        if (batch) {
            batch_source source{options.file, options.mode == run_mode::standard_input};
            status = run_batch(I, batch_screen, source,
                                      [](std::string_view line) { write_all(STDERR_FILENO, line); });
        } else {
            status = run_session(I);
        }
        // The session has closed its files and flushed the screen; taking
        // every list and symbol apart one by one would only delay the exit.
        process_screen->flush();
        std::_Exit(status);
    });
}

}  // namespace tarvo
