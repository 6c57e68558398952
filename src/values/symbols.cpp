#include "values/symbols.h"

namespace tarvo {

symbol_table::~symbol_table() {
    for (auto& [name, sym] : map_) {
        release(sym->name);
        delete sym;
    }
}

symbol* symbol_table::intern(std::string_view s) {
    if (s.size() > max_text) s = s.substr(0, max_text);
    auto it = map_.find(s);
    if (it != map_.end()) return it->second;
    symbol* sym = new symbol{make_text(s)};
    map_.emplace(sym->name->view(), sym);
    return sym;
}

}  // namespace tarvo
