// The table of stream slots: -20..-1 loads, 0 the console, 1..20 streams.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace tarvo {

struct interp;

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

// "STREAM" and the id in at least two digits: 1 gives STREAM01.
std::string stream_name(int id);

// Obtains the stream slot (1..20) for a file name and marks it open. On
// failure ERROR has been called and false is returned; id is then unchanged
// ("Too many open files") or the slot that is already open.
bool NEWFILE(interp& I, std::string_view name, int16_t& id);
// The first slot 1..20 whose FILENAME is exactly name, else 0.
void GETFILEIDFROMNAME(const interp& I, std::string_view name, int16_t& id);
// The first slot 1..20 whose STREAMNAME is exactly the given name, else 0.
void GETFILEID(const interp& I, std::string_view stream, int16_t& id);
// Slot k's STREAMNAME is empty or stream_name(k): the one slot that can carry
// this name (k for "STREAMkk", 1..20), or 0 for a name no slot can carry.
inline int16_t slot_for_stream_name(std::string_view stream) {
    if (stream.size() != 8 || std::string_view(stream.data(), 6) != "STREAM") return 0;
    char tens = stream[6], ones = stream[7];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
    int slot = (tens - '0') * 10 + (ones - '0');
    return slot <= last_slot ? static_cast<int16_t>(slot) : 0;
}

}  // namespace tarvo
