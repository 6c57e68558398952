#include "platform/big_stack.h"

#include <pthread.h>

namespace tarvo {

namespace {

struct job {
    const std::function<int(uintptr_t)>* fn;
    int status;
};

void* start(void* arg) {
    job* j = static_cast<job*>(arg);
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
    job j{&fn, 0};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stack_bytes);
    pthread_t thread;
    if (pthread_create(&thread, &attr, start, &j) != 0) {
        // No big stack to be had: run here, with the usual stack.
        pthread_attr_destroy(&attr);
        return fn(0);
    }
    pthread_attr_destroy(&attr);
    pthread_join(thread, nullptr);
    return j.status;
}

}  // namespace tarvo
