// Running a function on a thread with a large stack of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace tarvo {

// Runs fn on a new thread whose stack is stack_bytes large and returns what
// fn returned. When no such thread can be made, fn runs on the calling
// thread instead. Either way fn receives the lowest usable address of the
// stack it runs on.
int run_with_stack(size_t stack_bytes, const std::function<int(uintptr_t stack_low)>& fn);

// The stack of the calling thread: its lowest usable address and its size.
// For the process's first thread this is as far as the stack may grow.
struct stack_extent {
    uintptr_t low = 0;
    size_t size = 0;
};
stack_extent current_stack();

// Where the recursion of a thread with this stack is to stop: a margin of
// 1 MiB, or a quarter of a smaller stack, above its lowest address.
uintptr_t stack_check_point(const stack_extent& stack);

}  // namespace tarvo
