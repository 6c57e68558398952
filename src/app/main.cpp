// tarvo: the interpreter's program.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "driver/batch.h"
#include "driver/session.h"
#include "platform/big_stack.h"
#include "platform/console.h"
#include "platform/fd_io.h"
#include "platform/interrupts.h"
#include "values/interp.h"

namespace {

// Help, version and usage texts; nowhere left to say a failure.
void write_all(int fd, std::string_view text) { (void)tarvo::write_fully(fd, text); }

// The bound on the memory of values, in MiB, from TARVO_MEMORY_MB when set to a
// positive number.
size_t memory_limit_from_environment() {
    const char* text = std::getenv("TARVO_MEMORY_MB");
    if (!text || !*text) return tarvo::default_memory_limit;
    char* end = nullptr;
    unsigned long long mib = std::strtoull(text, &end, 10);
    if (*end || mib == 0 || mib > (size_t{1} << 24)) return tarvo::default_memory_limit;
    return static_cast<size_t>(mib) << 20;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tarvo::command_line options = tarvo::parse_command_line(args);
    switch (options.mode) {
    case tarvo::run_mode::help:
        write_all(STDOUT_FILENO, tarvo::usage_text());
        return 0;
    case tarvo::run_mode::version:
        write_all(STDOUT_FILENO, tarvo::version_text());
        return 0;
    case tarvo::run_mode::usage_error:
        write_all(STDERR_FILENO, "tarvo: " + options.error + "\n" + tarvo::usage_text());
        return 2;
    default:
        break;
    }
    bool batch = options.mode == tarvo::run_mode::file || options.mode == tarvo::run_mode::standard_input;

    tarvo::install_signal_handlers();
    // Deep recursion in the dialect recurses in the evaluator: give it room
    // (several hundred thousand nested calls), and stop with an error well
    // before the end of that room. A runaway recursion then costs a fraction
    // of a second and of this much memory.
    constexpr size_t stack_bytes = size_t{192} << 20;
    return tarvo::run_with_stack(stack_bytes, [&](uintptr_t) -> int {
        auto process_screen = tarvo::make_process_console();
        tarvo::batch_screen batch_screen(*process_screen);
        tarvo::interp I(batch ? static_cast<tarvo::console&>(batch_screen) : *process_screen);
        tarvo::set_memory_limit(memory_limit_from_environment());
        I.args = args;
        // The stack really obtained: without the big one (an address-space
        // limit), the process's own stack, as large as its limit lets it grow.
        I.stack_limit = tarvo::stack_check_point(tarvo::current_stack());
        int status;
        if (batch) {
            tarvo::batch_source source{options.file, options.mode == tarvo::run_mode::standard_input};
            status = tarvo::run_batch(I, batch_screen, source,
                                      [](std::string_view line) { write_all(STDERR_FILENO, line); });
        } else {
            status = tarvo::run_session(I);
        }
        // The session has closed its files and flushed the screen; taking
        // every list and symbol apart one by one would only delay the exit.
        process_screen->flush();
        std::_Exit(status);
    });
}
