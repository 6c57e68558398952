// Start-up, the banner and the read-eval-print loop.
#pragma once

#include <cstdint>

#include "values/cell.h"

namespace tarvo {

struct interp;

void INIT(interp& I);
// The part of INIT before the choice between a restart and a fresh start.
void reset_globals(interp& I);
// A "-c" start: the saved session, or else a fresh start that says why.
void restore_session(interp& I);
// A start without a saved image: the start-up library, a clear screen, the banner.
void fresh_start(interp& I);
// What a fresh start sets once the start-up library has run.
void reset_session_state(interp& I);
void WELCOME(interp& I);

// The whole session: INIT, the loop until STOP, CLOSEALL. Returns the exit code.
int run_session(interp& I);
// The end of a session that did not REFRESH: every stream closed (a failure
// reported, exit status 1), then CLOSEALL records the stream table.
void end_session_streams(interp& I);
// The exit code of a session that has ended: a termination's, 1 when the
// screen was closed under it, else the session's own.
int session_exit_code(const interp& I);

}  // namespace tarvo
