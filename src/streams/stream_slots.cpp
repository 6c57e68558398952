// Turning FILE values into usable slots, and the life of a slot's file.
#include "platform/interrupts.h"
#include "streams/streams.h"
#include "values/errors.h"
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

namespace {

// Why file cannot be used in that direction, reported; kept out of the
// path every stream write takes.
[[gnu::noinline]] int16_t refuse_stream(interp& I, std::string_view name, bool known, bool open,
                                        DIRECTION_T direction) {
    std::string msg;
    if (!known) {
        msg = "Unknown stream ";
        msg += name;
    } else if (!open) {
        msg = "Stream ";
        msg += name;
        msg += " is not open";
    } else {
        msg = "Stream ";
        msg += name;
        msg += direction == DIRECTION_T::INPUT ? " is not open for input" : " is not open for output";
    }
    ERROR(I, msg);
    return 0;
}

}  // namespace

int16_t usable_stream(interp& I, const CELL& file, DIRECTION_T direction) {
    std::string_view name = file.name();
    // GETFILEID's rule, read in line: every stream write passes here.
    int16_t slot = slot_for_stream_name(name);
    const FILEENTRY& f = I.FILES[slot];
    bool known = slot != 0 && !f.STREAMNAME.empty();
    bool open = known && f.ISOPEN && f.FILEVAR.is_open();
    if (open && f.DIRECTION == direction) [[likely]]
        return slot;
    return refuse_stream(I, name, known, open, direction);
}

namespace {

// Writes out what slot's stream holds back, reporting a failure.
bool write_out_stream(interp& I, int16_t slot) {
    FILEENTRY& f = I.FILES[slot];
    if (f.FILEVAR.flush()) return true;
    report_file_error(I, "write to", f.FILENAME, f.FILEVAR);
    return false;
}

bool holds_output(const FILEENTRY& f) { return f.ISOPEN && f.FILEVAR.writing(); }

}  // namespace

bool flush_streams(interp& I) {
    bool ok = true;
    for (int16_t slot = 1; slot <= last_slot; ++slot)
        if (holds_output(I.FILES[slot]) && !write_out_stream(I, slot)) ok = false;
    return ok;
}

bool flush_streams_into(interp& I, int16_t slot) {
    bool ok = true;
    const text_file& read = I.FILES[slot].FILEVAR;
    for (int16_t w = 1; w <= last_slot; ++w) {
        const FILEENTRY& f = I.FILES[w];
        if (holds_output(f) && f.FILEVAR.same_file(read) && !write_out_stream(I, w)) ok = false;
    }
    return ok;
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
    for (int16_t slot = 1; slot <= last_slot; ++slot) {
        FILEENTRY& f = I.FILES[slot];
        if (!f.ISOPEN) continue;
        bool lost = f.FILEVAR.writing() && f.FILEVAR.failed();
        if (f.FILEVAR.close() && !lost) continue;
        // Said again, though a form may have reported it: it is why the exit code is 1.
        report_file_error(I, "write to", f.FILENAME, f.FILEVAR);
        ok = false;
    }
    return ok;
}

bool report_stop_request(interp& I) { return stop_requested() && stack_exhausted(I); }

}  // namespace tarvo
