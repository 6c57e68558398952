// The stream slots the session holds: -20..-1 loads, 0 the console, 1..20 streams.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/text_file.h"

namespace tarvo {

enum class DIRECTION_T : int32_t { INPUT = 0, OUTPUT = 1, NOT_SET = 2 };

struct FILEENTRY {
    text_file FILEVAR;
    bool ISOPEN = false;
    DIRECTION_T DIRECTION = DIRECTION_T::NOT_SET;
    int16_t LINECOUNT = 0;
    std::string FILENAME;
    std::string STREAMNAME;
};

constexpr int first_slot = -20;
constexpr int last_slot = 20;

class file_slots {
public:
    FILEENTRY& operator[](int slot) { return slots_[static_cast<size_t>(slot - first_slot)]; }
    const FILEENTRY& operator[](int slot) const { return slots_[static_cast<size_t>(slot - first_slot)]; }

private:
    std::array<FILEENTRY, last_slot - first_slot + 1> slots_;
};

// Longest text a FILENAME or STREAMNAME holds.
constexpr size_t max_file_name = 255;

}  // namespace tarvo
