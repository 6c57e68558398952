#pragma once

#include <string>
#include <vector>

namespace fontgen {

// Reads a loadkeys keymap (plain or .gz) and writes its text with every
// `include "name"` replaced by the included file, recursively, so the result
// loads without the keymap collection it came from. An include is looked for
// beside the including file, then in include_dirs, as name, name.inc,
// name.kmap or name.map, each also with .gz. False with a message when an
// include is missing, nests too deep or includes itself.
bool flatten_keymap(const std::string& path, const std::vector<std::string>& include_dirs, std::string& text,
                    std::string& error);

}  // namespace fontgen
