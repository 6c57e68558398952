// Finding and naming the stream slots.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "values/file_slots.h"

namespace tarvo {

struct interp;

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
