#include "platform/interrupts.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace tarvo {

namespace {

// Signal-handler state: lock-free atomics only.
std::atomic<std::atomic<uintptr_t>*> watched{nullptr};
std::atomic<uintptr_t> normal_limit{0};
std::atomic<bool> interrupt_flag{false};
std::atomic<int> termination{0};

static_assert(std::atomic<uintptr_t>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

void say(const char* text, size_t len) {
    // Best effort: the process is ending, and write() is async-signal-safe.
    ssize_t ignored = ::write(STDERR_FILENO, text, len);
    (void)ignored;
}

void on_interrupt(int) {
    if (interrupt_flag.exchange(true)) {
        // The first Ctrl-C was never noticed: the process is stuck.
        say("\r\nInterrupted twice: ending\r\n", 29);
        _exit(exit_code_for_signal(SIGINT));
    }
    trip_stack_limit();
}

void on_termination(int sig) {
    int none = 0;
    if (!termination.compare_exchange_strong(none, sig)) _exit(exit_code_for_signal(sig));
    trip_stack_limit();
}

}  // namespace

void watch_stack_limit(std::atomic<uintptr_t>* limit, uintptr_t normal) {
    normal_limit.store(normal);
    watched.store(limit);
    if (interrupt_flag.load() || termination.load()) trip_stack_limit();
}

void unwatch_stack_limit() { watched.store(nullptr); }

void trip_stack_limit() {
    if (std::atomic<uintptr_t>* limit = watched.load()) limit->store(UINTPTR_MAX, std::memory_order_relaxed);
}

void restore_stack_limit() {
    if (std::atomic<uintptr_t>* limit = watched.load()) limit->store(normal_limit.load(), std::memory_order_relaxed);
    // A termination must keep failing every check until the session ends.
    if (termination.load()) trip_stack_limit();
}

void request_interrupt() {
    interrupt_flag.store(true);
    trip_stack_limit();
}

bool take_interrupt() {
    if (!interrupt_flag.load()) return false;
    restore_stack_limit();
    interrupt_flag.store(false);
    return true;
}

bool interrupt_pending() { return interrupt_flag.load(); }

int termination_signal() { return termination.load(); }

void request_termination(int sig) {
    int none = 0;
    termination.compare_exchange_strong(none, sig);
    trip_stack_limit();
}

bool stop_requested() {
    if (interrupt_flag.load() || termination.load()) return true;
    // The memory bound and the fuzzer's watchdog only raise the limit.
    std::atomic<uintptr_t>* limit = watched.load();
    return limit && limit->load(std::memory_order_relaxed) == UINTPTR_MAX;
}

bool wait_readable(int fd) {
    // The signals are blocked while the flags are looked at; ppoll lets
    // them in only as it sleeps.
    sigset_t session_signals, before;
    sigemptyset(&session_signals);
    sigaddset(&session_signals, SIGINT);
    sigaddset(&session_signals, SIGTERM);
    sigaddset(&session_signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &session_signals, &before);
    int ready = -1;
    if (!termination_signal() && !interrupt_pending()) {
        pollfd p = {fd, POLLIN, 0};
        ready = ppoll(&p, 1, nullptr, &before);
    } else {
        errno = EINTR;
    }
    int saved = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = saved;
    return ready >= 0;
}

void install_signal_handlers() {
    struct sigaction sa = {};
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a read at the prompt must return
    sa.sa_handler = on_interrupt;
    sigaction(SIGINT, &sa, nullptr);
    sa.sa_handler = on_termination;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    sa.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &sa, nullptr);
    sigaction(SIGXFSZ, &sa, nullptr);
}

}  // namespace tarvo
