#include "platform/big_stack.h"

#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tarvo {

namespace {

struct job {
    const std::function<int(uintptr_t)>* fn;
    int status;
    sigset_t caller_mask;
};

void* start(void* arg) {
    job* j = static_cast<job*>(arg);
    pthread_sigmask(SIG_SETMASK, &j->caller_mask, nullptr);
    j->status = (*j->fn)(current_stack().low);
    return nullptr;
}

}  // namespace

stack_extent current_stack() {
    stack_extent got;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return got;
    void* low = nullptr;
    size_t size = 0;
    // The guard page of a thread lies below what it reports.
    if (pthread_attr_getstack(&attr, &low, &size) == 0) {
        // The first thread's stack grows on demand. With no limit on it the
        // library reports the whole gap below it, which an address-space
        // limit may not let it fill: count on the usual 8 MiB only.
        constexpr size_t usual = size_t{8} << 20;
        rlimit limit{};
        if (gettid() == getpid() && getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY &&
            size > usual) {
            low = static_cast<char*>(low) + (size - usual);
            size = usual;
        }
        got.low = reinterpret_cast<uintptr_t>(low);
        got.size = size;
    }
    pthread_attr_destroy(&attr);
    return got;
}

uintptr_t stack_check_point(const stack_extent& stack) {
    constexpr size_t margin = size_t{1} << 20;
    return stack.low + (stack.size / 4 < margin ? stack.size / 4 : margin);
}

int run_with_stack(size_t stack_bytes, const std::function<int(uintptr_t)>& fn) {
    // The thread allocates from the process's main heap, which grows in large
    // steps: a heap of the thread's own would grow a page at a time, with a
    // system call for each (thousands for a big LOAD).
    mallopt(M_ARENA_MAX, 1);
    job j{&fn, 0, {}};
    // The signals of the session go to the thread that runs it, so that a
    // Ctrl-C interrupts its read at the prompt: the caller blocks them
    // while it waits.
    sigset_t session_signals;
    sigemptyset(&session_signals);
    sigaddset(&session_signals, SIGINT);
    sigaddset(&session_signals, SIGTERM);
    sigaddset(&session_signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &session_signals, &j.caller_mask);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stack_bytes);
    pthread_t thread;
    if (pthread_create(&thread, &attr, start, &j) != 0) {
        // No big stack to be had (an address-space limit, say): run here,
        // with the stack this thread has.
        pthread_attr_destroy(&attr);
        pthread_sigmask(SIG_SETMASK, &j.caller_mask, nullptr);
        return fn(current_stack().low);
    }
    pthread_attr_destroy(&attr);
    pthread_join(thread, nullptr);
    pthread_sigmask(SIG_SETMASK, &j.caller_mask, nullptr);
    return j.status;
}

}  // namespace tarvo
