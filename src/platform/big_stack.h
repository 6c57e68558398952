// Running a function on a thread with a large stack of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace tarvo {

// Runs fn on a new thread whose stack is stack_bytes large and returns what
// fn returned. fn receives the lowest usable address of that stack.
int run_with_stack(size_t stack_bytes, const std::function<int(uintptr_t stack_low)>& fn);

}  // namespace tarvo
