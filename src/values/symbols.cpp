#include "values/symbols.h"

#include <cstdlib>

namespace tarvo {

namespace {
// What one symbol costs beyond its name's text: the record with the
// allocator's own header, and its share of the table (at most half full).
constexpr size_t allocation_header = 16;
constexpr size_t symbol_bytes = sizeof(symbol) + allocation_header + 2 * sizeof(symbol*);
constexpr size_t initial_slots = 16384;

symbol** new_slots(size_t n) {
    void* mem = std::calloc(n, sizeof(symbol*));
    if (!mem) std::abort();  // out of memory: nothing sensible is left to do
    return static_cast<symbol**>(mem);
}
}  // namespace

symbol_table::symbol_table() : slots_(new_slots(initial_slots)), mask_(initial_slots - 1) {}

symbol_table::~symbol_table() {
    for (size_t i = 0; i <= mask_; ++i) {
        symbol* sym = slots_[i];
        if (!sym) continue;
        release(sym->name);
        delete sym;
        uncount_value_bytes(symbol_bytes);
    }
    std::free(slots_);
}

symbol* symbol_table::intern(std::string_view s) {
    if (s.size() > max_text) s = s.substr(0, max_text);
    uint32_t h = name_hash(s);
    size_t i = h & mask_;
    for (symbol* sym; (sym = slots_[i]); i = (i + 1) & mask_)
        if (sym->hash == h && sym->name->view() == s) return sym;
    symbol* sym = new symbol{make_text(s)};
    sym->hash = h;
    slots_[i] = sym;
    if (++count_ > (mask_ + 1) / 2) grow();
    // Symbols live as long as the table: a program that makes new ones
    // without end runs into the memory bound as one that keeps lists does.
    count_value_bytes(symbol_bytes);
    return sym;
}

void symbol_table::grow() {
    size_t n = (mask_ + 1) * 2;
    symbol** slots = new_slots(n);
    for (size_t i = 0; i <= mask_; ++i) {
        symbol* sym = slots_[i];
        if (!sym) continue;
        size_t j = sym->hash & (n - 1);
        while (slots[j]) j = (j + 1) & (n - 1);
        slots[j] = sym;
    }
    std::free(slots_);
    slots_ = slots;
    mask_ = n - 1;
}

}  // namespace tarvo
