#include "driver/session.h"

#include <signal.h>

#include "driver/completion.h"
#include "eval/eval.h"
#include "eval/forms.h"
#include "persist/persist.h"
#include "platform/interrupts.h"
#include "printer/printer.h"
#include "reader/prompt.h"
#include "reader/reader.h"
#include "streams/streams.h"
#include "values/interp.h"

namespace tarvo {

void WELCOME(interp& I) {
    I.con.write(
        "  Tarvo Lisp 1.0  (c) 2005\r\n"
        "\r\n"
        "  This interpreter is free software: you may use, copy and share it\r\n"
        "  under the terms of the licence that comes with it, and it comes without any\r\n"
        "warranty.\r\n");
}

void reset_globals(interp& I) {
    I.UPCASEON = true;
    INITFILES(I);
    I.THROWN = false;
    I.LOOK = ' ';
    I.EXIT_CODE = true;
    I.BREAK = false;
}

void INIT(interp& I) {
    reset_globals(I);
    if (!I.args.empty() && I.args[0] == "-c") {
        // A restored session's history starts as zeroed cells, the integer 0;
        // the restore's own evaluations then fill it (a fallback to a fresh
        // start empties it again).
        for (int i = 1; i <= 3; ++i) I.PREVIOUSRES[i] = CELL::fixnum(0);
        RESTORE(I);
    } else {
        fresh_start(I);
    }
    I.STOP = false;
    flush_streams(I);  // what the library or the restore wrote, before the keyboard
    WRITEPROMPT(I);
    GETCHAR(I);
}

void fresh_start(interp& I) {
    LOADFILE(I, start_up_library, I.RESULT, true);
    I.con.clear_screen();
    reset_session_state(I);
    WELCOME(I);
}

void reset_session_state(interp& I) {
    I.COUNTER = 0;
    I.INPUTFILE = 0;
    I.OUTPUTFILE = 0;
    I.DESKFILEID = 0;
    I.FILEID = 0;
    I.ASSIGNEDDESKTOP = false;
    for (int i = 1; i <= 3; ++i) I.PREVIOUSRES[i].clear();
}

void remember_result(interp& I) {
    I.PREVIOUSRES[3] = std::move(I.PREVIOUSRES[2]);
    I.PREVIOUSRES[2] = std::move(I.PREVIOUSRES[1]);
    I.PREVIOUSRES[1] = I.RESULT;
}

void STAR(interp& I, int n, CELL& result) { result = I.PREVIOUSRES[n]; }

void READ_EVAL_PRINT(interp& I) {
    if (FROMKEYBOARD(I) && I.EXIT_CODE) {
        // The end of keyboard input between forms ends the session at once,
        // without an empty step.
        I.between_forms = true;
        SKIPWHITE(I);
        while (I.LOOK == ';') SKIPCOMMENT(I);
        I.between_forms = false;
    }
    // A Ctrl-C at a terminal dropped what was typed: the same prompt again.
    if (take_abandoned_typing(I)) {
        write_prompt(I, "\r\n");
        return;
    }
    if (I.LOOK == end_of_input) {
        I.STOP = true;
        return;
    }
    // The form is owned here: a LOAD inside it runs nested steps of its own.
    node_ref code(SCAN(I));
    // A run of a file reports its errors elsewhere and shows no markers.
    if (!I.EXIT_CODE) {
        if (take_abandoned_typing(I)) {
            write_prompt(I, "\r\n");
            return;
        }
        if (!I.error_report) I.con.write(" ? > ");
        GETCHAR(I);
        return;
    }
    eval_top_level(I, code.get(), I.RESULT);
    // The end of the session writes and closes every stream.
    if (I.STOP) return;
    // A form typed at the keyboard has ended: its output goes to the files,
    // and a failure is its error. A form of a LOAD belongs to the LOAD.
    if (FROMKEYBOARD(I)) flush_streams(I);
    if (!I.EXIT_CODE) {
        // A READ of the keyboard abandoned by Ctrl-C fails as any evaluation does.
        take_abandoned_typing(I);
        if (!I.error_report) I.con.write("?..> ");
        return;
    }
    remember_result(I);
    if (FROMKEYBOARD(I)) {
        PRINT(I, I.RESULT);
        WRITEPROMPT(I);
    }
}

int run_session(interp& I) {
    offer_completion(I);
    watch_stack_limit(&I.stack_limit, I.stack_limit.load());
    INIT(I);
    // SIGTERM and SIGHUP end the session as QUIT would: CLOSEALL puts every
    // stream's output on the disk.
    while (!I.STOP && !termination_signal()) {
        I.EXIT_CODE = true;
        READ_EVAL_PRINT(I);
    }
    if (!I.session_saved) end_session_streams(I);
    I.con.flush();
    unwatch_stack_limit();
    return session_exit_code(I);
}

void end_session_streams(interp& I) {
    // Output that cannot reach its file is reported and fails the process.
    if (!close_all_streams(I)) I.exit_status = 1;
    CLOSEALL(I);
}

int session_exit_code(const interp& I) {
    int sig = termination_signal();
    // A screen closed under the session (a reader like head that has had
    // enough) ended it as QUIT does; the text it lost is a failed write.
    if (sig == SIGPIPE) return 1;
    if (sig) return exit_code_for_signal(sig);
    return I.exit_status;
}

}  // namespace tarvo
