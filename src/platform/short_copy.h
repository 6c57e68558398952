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

// n bytes, sizeof(Word) <= n <= 2 * sizeof(Word), as a word from each end.
template <typename Word>
inline void copy_two_words(char* to, const char* from, size_t n) {
    Word head, tail;
    std::memcpy(&head, from, sizeof head);
    std::memcpy(&tail, from + n - sizeof tail, sizeof tail);
    std::memcpy(to, &head, sizeof head);
    std::memcpy(to + n - sizeof tail, &tail, sizeof tail);
}

inline void copy_short(char* to, const char* from, size_t n) {
    if (n > 16) [[unlikely]] {
        copy_long(to, from, n);
    } else if (n >= 8) {
        copy_two_words<uint64_t>(to, from, n);
    } else if (n >= 4) {
        copy_two_words<uint32_t>(to, from, n);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

}  // namespace tarvo
