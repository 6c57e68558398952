#include "driver/session.h"

#include <signal.h>

#include "driver/completion.h"
#include "eval/eval.h"
#include "eval/forms.h"
#include "eval/where.h"
#include "persist/persist.h"
#include "platform/interrupts.h"
#include "printer/printer.h"
#include "reader/prompt.h"
#include "reader/reader.h"
#include "streams/read_eval_print.h"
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
        restore_session(I);
    } else {
        fresh_start(I);
    }
    I.STOP = false;
    flush_streams(I);  // what the library or the restore wrote, before the keyboard
    WRITEPROMPT(I);
    GETCHAR(I);
}

void restore_session(interp& I) {
    std::string why;
    if (RESTORE(I, why)) return;
    fresh_start(I);
    I.con.write("Warning : the saved session cannot be restored (" + why + "); a new session starts\r\n");
    I.EXIT_CODE = true;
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

int run_session(interp& I) {
    offer_completion(I);
    // At a terminal an error says where it happened.
    if (I.con.edits_lines()) I.where.capture = capture_where;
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
