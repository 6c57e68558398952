// Requests that reach the interpreter from outside its own flow: Ctrl-C,
// SIGTERM and SIGHUP, and the trips of a watchdog or of the memory bound.
//
// The evaluator already compares the stack address with a limit at every
// call; a request raises that limit to the top so the next check fails, and
// the failure path then asks here what happened. Nothing is added to the
// evaluator's hot path.
#pragma once

#include <atomic>
#include <cstdint>

namespace tarvo {

// The stack limit the evaluator checks; normal is its value for the session.
void watch_stack_limit(std::atomic<uintptr_t>* limit, uintptr_t normal);
void unwatch_stack_limit();

// Makes the next stack check fail. Async-signal-safe.
void trip_stack_limit();
// Puts the watched limit back to its normal value.
void restore_stack_limit();

// Ctrl-C: an evaluation, a read or a typed line is to be abandoned.
// Async-signal-safe.
void request_interrupt();
// True once for each request (the request is consumed); the limit is restored.
bool take_interrupt();
bool interrupt_pending();

// SIGTERM or SIGHUP: the session is to close its streams and end. The
// signal number, or 0 when none came.
int termination_signal();
// Ends the session as a termination by sig would; for causes found by the
// program itself (SIGPIPE: the screen is gone). A second request is ignored.
void request_termination(int sig);

// True while a request (Ctrl-C, a termination, the memory bound) waits for
// the next stack check: long reads and blocking waits give up at once, so
// that the check comes. Async-signal-safe.
bool stop_requested();

// Waits until fd can be read. False, with errno EINTR, when a Ctrl-C or a
// termination came before the wait or during it: none is missed between a
// look at the flags and the start of the wait.
bool wait_readable(int fd);

// Installs the handlers of SIGINT, SIGTERM and SIGHUP (without SA_RESTART,
// so a blocked read returns EINTR). A second Ctrl-C while the first is still
// unconsumed ends the process with exit code 130; a second SIGTERM or SIGHUP
// while the first is unconsumed ends it with 128 + the signal number.
// SIGPIPE and SIGXFSZ are ignored: a closed screen and a file-size limit
// become failed writes, which the session reports, instead of a death.
void install_signal_handlers();

// Exit code of a process ended by a signal, by the shell's convention.
constexpr int exit_code_for_signal(int sig) { return 128 + sig; }

}  // namespace tarvo
