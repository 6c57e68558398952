// Turning FILE values into usable slots, and the life of a slot's file.
#include "driver/errors.h"
#include "streams/streams.h"
#include "values/interp.h"

namespace tarvo {

void INITFILES(interp& I) {
    for (int slot = first_slot; slot <= last_slot; ++slot) {
        FILEENTRY& f = I.FILES[slot];
        f.FILENAME.clear();
        f.STREAMNAME.clear();
        f.ISOPEN = false;
        f.DIRECTION = DIRECTION_T::NOT_SET;
        f.LINECOUNT = 0;
    }
}

void report_file_error(interp& I, std::string_view what, std::string_view name, const text_file& f) {
    std::string msg = "Cannot ";
    msg += what;
    msg += " file ";
    msg += name;
    std::string why = f.error_text();
    if (!why.empty()) {
        msg += ": ";
        msg += why;
    }
    ERROR(I, msg);
}

int16_t usable_stream(interp& I, const CELL& file, DIRECTION_T direction) {
    std::string_view name = file.name();
    int16_t slot = 0;
    GETFILEID(I, name, slot);
    std::string msg;
    if (slot == 0) {
        msg = "Unknown stream ";
        msg += name;
    } else if (!I.FILES[slot].ISOPEN || !I.FILES[slot].FILEVAR.is_open()) {
        msg = "Stream ";
        msg += name;
        msg += " is not open";
    } else if (I.FILES[slot].DIRECTION != direction) {
        msg = "Stream ";
        msg += name;
        msg += direction == DIRECTION_T::INPUT ? " is not open for input" : " is not open for output";
    } else {
        return slot;
    }
    ERROR(I, msg);
    return 0;
}

bool flush_stream(interp& I, int16_t slot) {
    FILEENTRY& f = I.FILES[slot];
    if (f.FILEVAR.flush()) return true;
    if (I.EXIT_CODE) report_file_error(I, "write to", f.FILENAME, f.FILEVAR);
    return false;
}

bool close_stream(interp& I, int16_t slot) {
    FILEENTRY& f = I.FILES[slot];
    bool had_failed = f.FILEVAR.failed();
    if (f.FILEVAR.close()) return true;
    // A write that failed earlier was reported then.
    if (!had_failed) report_file_error(I, "write to", f.FILENAME, f.FILEVAR);
    return false;
}

bool close_all_streams(interp& I) {
    bool ok = true;
    for (int16_t slot = 1; slot <= last_slot; ++slot)
        if (I.FILES[slot].ISOPEN && !close_stream(I, slot)) ok = false;
    return ok;
}

}  // namespace tarvo
