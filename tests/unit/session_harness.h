// Runs whole sessions in-process, for unit tests.
#pragma once

#include <string>

#include "driver/session.h"
#include "platform/big_stack.h"
#include "platform/console.h"
#include "values/interp.h"

namespace tarvo::testing {

// The whole screen output of a session fed with input, run on a large stack
// as the program does, its values holding at most memory_limit bytes.
inline std::string run_whole_session(const std::string& input, size_t stack_bytes,
                                     size_t memory_limit = default_memory_limit) {
    std::string shown;
    run_with_stack(stack_bytes, [&](uintptr_t low) {
        set_memory_limit(memory_limit);  // kept per evaluation thread
        scripted_console screen(input);
        interp I(screen);
        I.stack_limit = low + (size_t{1} << 20);
        run_session(I);
        shown = screen.output();
        return 0;
    });
    return shown;
}

// The screen output of a session fed with input, after the five banner lines.
inline std::string run_transcript(const std::string& input, size_t stack_bytes = size_t{256} << 20) {
    const std::string shown = run_whole_session(input, stack_bytes);
    size_t pos = 0;
    for (int i = 0; i < 5 && pos != std::string::npos; ++i) {
        pos = shown.find("\r\n", pos);
        if (pos != std::string::npos) pos += 2;
    }
    return pos == std::string::npos ? shown : shown.substr(pos);
}

}  // namespace tarvo::testing
