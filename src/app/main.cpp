// tarvo: the interpreter's program.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "driver/session.h"
#include "platform/big_stack.h"
#include "platform/console.h"
#include "values/interp.h"

int main(int argc, char** argv) {
    // Deep recursion in the dialect recurses in the evaluator: give it room
    // (several hundred thousand nested calls), and stop with an error well
    // before the end of that room. A runaway recursion then costs a fraction
    // of a second and of this much memory.
    constexpr size_t stack_bytes = size_t{192} << 20;
    constexpr size_t reserve = size_t{1} << 20;
    return tarvo::run_with_stack(stack_bytes, [&](uintptr_t stack_low) -> int {
        auto screen = tarvo::make_process_console();
        tarvo::interp I(*screen);
        for (int i = 1; i < argc; ++i) I.args.emplace_back(argv[i]);
        if (stack_low) I.stack_limit = stack_low + reserve;
        else I.stack_limit = reinterpret_cast<uintptr_t>(&I) - (size_t{6} << 20);
        int status = tarvo::run_session(I);
        // The session has closed its files and flushed the screen; taking
        // every list and symbol apart one by one would only delay the exit.
        screen->flush();
        std::_Exit(status);
    });
}
