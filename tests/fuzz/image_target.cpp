// Fuzz target: a "-c" start that restores a saved image from arbitrary state
// files. The input is split at each byte 0x1E into the files below, in order;
// what follows the last of them is typed at the keyboard after the restart.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_session.h"

namespace {

constexpr std::array<const char*, 9> files = {
    "temp/$openfil.dat", "temp/$fileIds.dat", "temp/$filedirs.dat",
    "temp/$filename.dat", "temp/$filepos.dat", "temp/$globvar.dat",
    "temp/$func.dat",     "data.txt",          "out.txt"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarvo::fuzzing::enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarvo::fuzzing::reset_scratch_folder();
    std::string all(reinterpret_cast<const char*>(data), size);
    size_t pos = 0;
    for (const char* name : files) {
        size_t end = all.find('\x1e', pos);
        if (end == std::string::npos) end = all.size();
        tarvo::fuzzing::put_file(name, all.substr(pos, end - pos));
        pos = end < all.size() ? end + 1 : end;
    }
    tarvo::fuzzing::run_session_with_watchdog(all.substr(pos), {"-c"});
    return 0;
}
