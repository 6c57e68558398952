// OPEN and CLOSE: files become streams of the file table and stop being them.
#include <sys/stat.h>

#include "eval/eval.h"
#include "platform/dos_path.h"
#include "streams/streams.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

bool is_id(const CELLLIST* p) { return p && p->VALUE.TAG == SYMTYPE::ID; }

// Any kind of entry counts: a folder must not be taken for a missing file.
bool file_exists(std::string_view dos_path) {
    struct stat st;
    return stat(resolve_dos_path(dos_path).c_str(), &st) == 0;
}

}  // namespace

void SETPARAMETERS(interp& I, CELLLIST* p, bool& missing_allowed, bool& output) {
    missing_allowed = false;
    output = false;
    while (p && I.EXIT_CODE) {
        if (!is_id(p)) {
            EXPECTED(I, "Function OPEN: Keyword");
            p = p->NEXT;
            continue;
        }
        // The two keywords are tested one after the other on the element in
        // hand, so the value after :DIRECTION is looked at as a keyword too.
        if (p->VALUE.name() == ":DIRECTION") {
            p = p->NEXT;
            if (!is_id(p)) {
                EXPECTED(I, "OPEN: Keyword");
                return;
            }
            std::string_view value = p->VALUE.name();
            if (value == ":PROBE") missing_allowed = true;
            if (value == ":OUTPUT") output = true;
            if (!missing_allowed && !output) ERROR(I, "Invalid keyword");
        }
        if (p->VALUE.name() == ":IF-DOES-NOT-EXIST") {
            p = p->NEXT;
            if (!is_id(p)) {
                EXPECTED(I, "OPEN: KEYWORD");
                if (p) p = p->NEXT;
                continue;
            }
            if (p->VALUE.name() == ":CREATE") missing_allowed = true;
            if (!missing_allowed) EXPECTED(I, ":CREATE");
        }
        p = p->NEXT;
    }
}

void OPENFILE(interp& I, CELLLIST* args, CELL& result) {
    if (!args || args->VALUE.TAG != SYMTYPE::STRING) {
        EXPECTED(I, "Function OPEN: Filename");
        return;
    }
    std::string_view name = args->VALUE.name();
    int16_t slot = 0;
    if (!NEWFILE(I, name, slot)) return;
    FILEENTRY& f = I.FILES[slot];
    f.FILEVAR.bind(f.FILENAME);
    bool missing_allowed = false;
    bool output = false;
    if (args->NEXT) SETPARAMETERS(I, args->NEXT, missing_allowed, output);
    f.DIRECTION = output ? DIRECTION_T::OUTPUT : DIRECTION_T::INPUT;
    f.LINECOUNT = 0;
    if (!I.EXIT_CODE) {
        f.ISOPEN = false;
        return;
    }
    bool exists = file_exists(f.FILENAME);
    if (!output && !exists) {
        f.ISOPEN = false;
        if (missing_allowed) result = CELL::truth(false);
        else ERROR(I, "File not found");
        return;
    }
    // Output never empties a file: it appends, creating the file when missing.
    bool opened = output ? f.FILEVAR.open_append() : f.FILEVAR.open_read();
    if (!opened) {
        f.ISOPEN = false;
        // A FIFO without a writer waits in the open until a Ctrl-C.
        if (!report_stop_request(I)) report_file_error(I, "open", f.FILENAME, f.FILEVAR);
        return;
    }
    result = CELL::file(f.STREAMNAME);
}

void CLOSEFILE(interp& I, CELLLIST* args, CELL& result) {
    if (!args) {
        EXPECTED(I, "Function CLOSE: File Identifier");
        return;
    }
    CELL stream;
    EVAL(I, args, stream);
    if (halted(I)) return;
    result = CELL::truth(false);
    if (stream.TAG != SYMTYPE::FILE_T) {
        EXPECTED(I, "Function CLOSE: File Identifier");
        return;
    }
    int16_t slot = 0;
    GETFILEID(I, stream.name(), slot);
    std::string msg;
    if (slot == 0) {
        msg = "Unknown stream ";
        msg += stream.name();
        ERROR(I, msg);
        return;
    }
    FILEENTRY& f = I.FILES[slot];
    if (!f.ISOPEN) {
        msg = "Stream ";
        msg += stream.name();
        msg += " is not open";
        ERROR(I, msg);
        return;
    }
    flush_streams(I);
    close_stream(I, slot);
    f.ISOPEN = false;
}

}  // namespace tarvo
