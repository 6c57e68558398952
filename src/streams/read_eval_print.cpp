#include "streams/read_eval_print.h"

#include "eval/eval.h"
#include "eval/where.h"
#include "printer/printer.h"
#include "reader/prompt.h"
#include "reader/reader.h"
#include "streams/streams.h"
#include "values/interp.h"

namespace tarvo {

void skip_to_form(interp& I) {
    // The end of keyboard input between forms ends the session at once,
    // without an empty step.
    I.between_forms = true;
    SKIPWHITE(I);
    while (I.LOOK == ';') SKIPCOMMENT(I);
    I.between_forms = false;
}

void remember_result(interp& I) {
    I.PREVIOUSRES[3] = std::move(I.PREVIOUSRES[2]);
    I.PREVIOUSRES[2] = std::move(I.PREVIOUSRES[1]);
    I.PREVIOUSRES[1] = I.RESULT;
}

step_outcome read_eval_print(interp& I, bool top_level) {
    if (top_level && I.EXIT_CODE) skip_to_form(I);
    // A Ctrl-C at a terminal dropped what was typed: the same prompt again.
    if (take_abandoned_typing(I)) {
        write_prompt(I, "\r\n");
        return step_outcome::no_form;
    }
    if (I.LOOK == end_of_input) {
        I.STOP = true;
        return step_outcome::no_form;
    }
    // A form of a file LOAD runs: the line it starts on, for an error's
    // where-lines (the reader would skip the same blanks and comments).
    if (!top_level && I.EXIT_CODE && I.INPUTFILE < 0 && !I.loads.empty()) {
        skip_to_form(I);
        I.loads.back().form_line = look_line(I);
    }
    // The form is owned here: a LOAD inside it runs nested steps of its own.
    node_ref code(SCAN(I));
    // A run of a file reports its errors elsewhere and shows no markers.
    if (!I.EXIT_CODE) {
        if (take_abandoned_typing(I)) {
            write_prompt(I, "\r\n");
            return step_outcome::no_form;
        }
        if (!I.error_report) {
            show_reader_where(I);
            I.con.write(" ? > ");
        }
        GETCHAR(I);
        return step_outcome::unreadable;
    }
    eval_top_level(I, code.get(), I.RESULT);
    // The end of the session writes and closes every stream.
    if (I.STOP) return I.EXIT_CODE ? step_outcome::done : step_outcome::failed;
    // A top-level form has ended: its output goes to the files, and a
    // failure is its error. A form of a LOAD belongs to the LOAD.
    if (top_level) flush_streams(I);
    if (!I.EXIT_CODE) {
        // A READ of the keyboard abandoned by Ctrl-C fails as any evaluation does.
        take_abandoned_typing(I);
        if (!I.error_report) {
            show_where(I);
            I.con.write("?..> ");
        }
        return step_outcome::failed;
    }
    remember_result(I);
    if (FROMKEYBOARD(I)) {
        PRINT(I, I.RESULT);
        WRITEPROMPT(I);
    }
    return step_outcome::done;
}

void READ_EVAL_PRINT(interp& I) { read_eval_print(I, FROMKEYBOARD(I)); }

}  // namespace tarvo
