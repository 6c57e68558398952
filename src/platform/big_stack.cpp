#include "platform/big_stack.h"

#include <malloc.h>
#include <pthread.h>
#include <signal.h>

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
    pthread_attr_t attr;
    void* low = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstack(&attr, &low, &size);
        pthread_attr_destroy(&attr);
    }
    j->status = (*j->fn)(reinterpret_cast<uintptr_t>(low));
    return nullptr;
}

}  // namespace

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
        // No big stack to be had: run here, with the usual stack.
        pthread_attr_destroy(&attr);
        pthread_sigmask(SIG_SETMASK, &j.caller_mask, nullptr);
        return fn(0);
    }
    pthread_attr_destroy(&attr);
    pthread_join(thread, nullptr);
    pthread_sigmask(SIG_SETMASK, &j.caller_mask, nullptr);
    return j.status;
}

}  // namespace tarvo
