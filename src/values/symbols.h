// The table of interned identifiers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "values/cell.h"

namespace tarvo {

// Open addressing over an array of symbol pointers: a symbol costs one slot
// of the array, where a node-based map cost a node and a bucket for each.
class symbol_table {
public:
    symbol_table();
    symbol_table(const symbol_table&) = delete;
    symbol_table& operator=(const symbol_table&) = delete;
    ~symbol_table();

    // The symbol spelled s (cut at 255 bytes), made on first use.
    symbol* intern(std::string_view s);

private:
    // FNV-1a: names are short, and this is a few instructions a byte.
    static uint32_t name_hash(std::string_view s) {
        uint64_t h = 14695981039346656037u;
        for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211u;
        return static_cast<uint32_t>(h ^ (h >> 32));
    }
    void grow();

    symbol** slots_;   // a power of two of them; null is an empty slot
    size_t mask_;      // slot count - 1
    size_t count_ = 0; // kept at most half the slots, so probes stay short
};

}  // namespace tarvo
