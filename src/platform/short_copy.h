// Copying the few bytes of a name, a number or a line piece in line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarvo {

// Copies n bytes from `from` to `to` (not overlapping). The output paths copy
// pieces of a few bytes each, for which a library call costs more than the
// copy: up to 16 bytes move as two overlapping words, read and written only
// inside the n bytes.
[[gnu::noinline]] inline void copy_long(char* to, const char* from, size_t n) { std::memcpy(to, from, n); }

inline void copy_short(char* to, const char* from, size_t n) {
    if (n > 16) [[unlikely]] {
        copy_long(to, from, n);
    } else if (n >= 8) {
        uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

}  // namespace tarvo
