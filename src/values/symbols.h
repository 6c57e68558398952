// The table of interned identifiers.
#pragma once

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
    std::unordered_map<std::string_view, symbol*> map_;
};

}  // namespace tarvo
