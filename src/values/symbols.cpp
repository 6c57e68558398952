#include "values/symbols.h"

namespace tarvo {

namespace {
// What one symbol costs beyond its name's text: the record and the table's
// entry for it, each with the allocator's own header, and a bucket.
constexpr size_t allocation_header = 16;
constexpr size_t symbol_bytes = sizeof(symbol) + allocation_header +
                                sizeof(std::string_view) + 3 * sizeof(void*) + allocation_header +
                                sizeof(void*);
}  // namespace

symbol_table::~symbol_table() {
    for (auto& [name, sym] : map_) {
        release(sym->name);
        delete sym;
        uncount_value_bytes(symbol_bytes);
    }
}

symbol* symbol_table::intern(std::string_view s) {
    if (s.size() > max_text) s = s.substr(0, max_text);
    auto it = map_.find(s);
    if (it != map_.end()) return it->second;
    symbol* sym = new symbol{make_text(s)};
    map_.emplace(sym->name->view(), sym);
    // Symbols live as long as the table: a program that makes new ones
    // without end runs into the memory bound as one that keeps lists does.
    count_value_bytes(symbol_bytes);
    return sym;
}

}  // namespace tarvo
