// The five stream-table state files: one record per stream slot 1..20, and
// after the line counts the prompt counter, INPUTFILE, OUTPUTFILE and FILEID.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "values/file_slots.h"

namespace tarvo {

struct interp;
struct FILEENTRY;
class file_batch;

constexpr int stream_slots = last_slot;

struct slot_state {
    bool ISOPEN = false;
    std::string STREAMNAME;
    int32_t DIRECTION = 2;
    int16_t LINECOUNT = 0;
    std::string FILENAME;
};

struct stream_state {
    std::array<slot_state, stream_slots> slots;  // slot k at index k - 1
    int16_t COUNTER = 0;
    int16_t INPUTFILE = 0;
    int16_t OUTPUTFILE = 0;
    int16_t FILEID = 0;
};

// The most lines the 16-bit line count of a saved stream can skip.
constexpr size_t max_saved_lines = 65535;

// True for an input stream read past max_saved_lines: the state files cannot
// say where it stands, and it is saved as closed rather than reopened at a
// wrong line.
bool position_unsaveable(FILEENTRY& f);

// The state of the file table and counters now.
stream_state capture_stream_state(interp& I);
// Adds the five files to a batch; false when a name cannot be written as one line.
bool add_state_files(const stream_state& s, file_batch& batch, std::string& why);
// Reads and checks the five files; false with why when one is missing or damaged.
bool read_state_files(stream_state& s, std::string& why);

}  // namespace tarvo
