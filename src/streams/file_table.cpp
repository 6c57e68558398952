#include "streams/file_table.h"

#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

std::string stream_name(int id) {
    std::string name = "STREAM";
    if (id >= 0 && id < 10) name += '0';
    name += std::to_string(id);
    return name;
}

void GETFILEIDFROMNAME(const interp& I, std::string_view name, int16_t& id) {
    id = 0;
    if (name.empty()) return;  // free slots have empty names
    for (int16_t slot = 1; slot <= last_slot; ++slot) {
        if (I.FILES[slot].FILENAME == name) {
            id = slot;
            return;
        }
    }
}

void GETFILEID(const interp& I, std::string_view stream, int16_t& id) {
    // A name is in its own slot when that slot has a name at all.
    int16_t slot = slot_for_stream_name(stream);
    id = slot != 0 && !I.FILES[slot].STREAMNAME.empty() ? slot : 0;
}

bool NEWFILE(interp& I, std::string_view name, int16_t& id) {
    // Free slots have an empty FILENAME, so an empty name would match one.
    if (name.empty() || name.size() > max_file_name) {
        ERROR(I, "Invalid file name");
        return false;
    }
    int16_t found = 0;
    GETFILEIDFROMNAME(I, name, found);
    if (found != 0) {
        id = found;
        FILEENTRY& f = I.FILES[found];
        if (f.ISOPEN) {
            std::string msg = "File ";
            msg += name;
            msg += "is already open";
            ERROR(I, msg);
            return false;
        }
        f.ISOPEN = true;
        return true;
    }
    if (I.FILEID >= last_slot) {
        ERROR(I, "Too many open files");
        return false;
    }
    ++I.FILEID;
    id = I.FILEID;
    FILEENTRY& f = I.FILES[id];
    f.STREAMNAME = stream_name(id);
    f.FILENAME = name;
    f.ISOPEN = true;
    return true;
}

}  // namespace tarvo
