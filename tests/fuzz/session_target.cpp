// Fuzz target: a fresh session fed arbitrary bytes at the keyboard.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_session.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarvo::fuzzing::enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarvo::fuzzing::reset_scratch_folder();
    std::string input(reinterpret_cast<const char*>(data), size);
    tarvo::fuzzing::run_session_with_watchdog(input, {});
    return 0;
}
