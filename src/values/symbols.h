// The table of interned identifiers.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "values/cell.h"

namespace tarvo {

class symbol_table {
public:
    symbol_table() { map_.reserve(16384); }
    symbol_table(const symbol_table&) = delete;
    symbol_table& operator=(const symbol_table&) = delete;
    ~symbol_table();

    // The symbol spelled s (cut at 255 bytes), made on first use.
    symbol* intern(std::string_view s);

private:
    // FNV-1a: names are short, and this is a few instructions a byte.
    struct name_hash {
        size_t operator()(std::string_view s) const {
            uint64_t h = 14695981039346656037u;
            for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211u;
            return static_cast<size_t>(h);
        }
    };
    std::unordered_map<std::string_view, symbol*, name_hash> map_;
};

}  // namespace tarvo
