// Runs whole sessions in-process, for unit tests.
#pragma once

#include <string>

#include "driver/session.h"
#include "platform/big_stack.h"
#include "platform/console.h"
#include "values/interp.h"

namespace tarvo::testing {

// The screen output of a session fed with input, after the five banner lines,
// run on a large stack as the program does.
inline std::string run_transcript(const std::string& input, size_t stack_bytes = size_t{256} << 20) {
    std::string shown;
    run_with_stack(stack_bytes, [&](uintptr_t low) {
        scripted_console screen(input);
        interp I(screen);
        I.stack_limit = low + (size_t{1} << 20);
        run_session(I);
        shown = screen.output();
        return 0;
    });
    size_t pos = 0;
    for (int i = 0; i < 5 && pos != std::string::npos; ++i) {
        pos = shown.find("\r\n", pos);
        if (pos != std::string::npos) pos += 2;
    }
    return pos == std::string::npos ? shown : shown.substr(pos);
}

}  // namespace tarvo::testing
