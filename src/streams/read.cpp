// READ and READ-LINE: one form or one line from the keyboard or a stream.
#include "eval/eval.h"
#include "reader/reader.h"
#include "streams/streams.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

void skip_blanks_and_comments(interp& I) {
    SKIPWHITE(I);
    while (I.LOOK == ';') SKIPCOMMENT(I);
}

// One form from the current input into result; NIL at the end of the input.
// True when a form was read.
bool read_form(interp& I, CELL& result) {
    skip_blanks_and_comments(I);
    if (I.LOOK == end_of_input) {
        result = CELL::truth(false);
        return false;
    }
    node_ref form(SCAN(I));
    if (!form || !I.EXIT_CODE) return false;
    result = form->VALUE;
    return true;
}

// The stream slot that the first argument names, or 0 after an error.
int16_t input_stream(interp& I, CELLLIST* args, std::string_view what) {
    CELL stream;
    EVAL(I, args, stream);
    if (halted(I)) return 0;
    if (stream.TAG != SYMTYPE::FILE_T) {
        EXPECTED(I, what);
        return 0;
    }
    return usable_stream(I, stream, DIRECTION_T::INPUT);
}

}  // namespace

void READLINE(interp& I, CELLLIST* args, CELL& result) {
    result = CELL::string("");
    if (!args) {
        // What the user is asked for may depend on what was written.
        flush_streams(I);
        // Drop the line end after the typed form, but never wait for a new
        // keyboard line only to throw its first character away.
        bool keyboard_has_more = I.keyboard_pos < I.keyboard_line.size();
        if (ISWHITE(I.LOOK) && (I.INPUTFILE != 0 || keyboard_has_more)) GETCHAR(I);
        std::string line;
        if (keyboard_read_line(I, line)) result = CELL::string(line);
        else result = CELL::truth(false);
        return;
    }
    int16_t slot = input_stream(I, args, "Function READ-LINE: File Ident");
    if (slot == 0) return;
    FILEENTRY& f = I.FILES[slot];
    flush_streams_into(I, slot);
    bool at_end = f.FILEVAR.at_end();
    std::string line;
    if (!at_end) line = f.FILEVAR.read_line();
    // A line that never ends (/dev/zero) is given up on a Ctrl-C: not counted.
    if (report_stop_request(I)) return;
    if (at_end) {
        result = CELL::truth(false);
    } else {
        result = CELL::string(line);
        ++f.LINECOUNT;
    }
    if (f.FILEVAR.failed()) report_file_error(I, "read", f.FILENAME, f.FILEVAR);
}

void EVAL_READ(interp& I, CELLLIST* args, CELL& result) {
    if (!args) {
        flush_streams(I);
        read_form(I, result);
        return;
    }
    int16_t slot = input_stream(I, args, "Function READ: File identifier");
    if (slot == 0) return;
    FILEENTRY& f = I.FILES[slot];
    flush_streams_into(I, slot);
    // The look-ahead of the interrupted input is kept aside, and the one the
    // stream leaves goes back into the stream: no character of either is lost.
    {
        input_switch reading(I, slot);
        I.LOOK = ' ';
        if (read_form(I, result)) ++f.LINECOUNT;
        f.FILEVAR.unread_char();
    }
    if (report_stop_request(I)) return;
    if (f.FILEVAR.failed()) report_file_error(I, "read", f.FILENAME, f.FILEVAR);
}

}  // namespace tarvo
