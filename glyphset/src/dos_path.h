#pragma once

#include <string>
#include <string_view>

namespace glyphset {

// Turns a DOS path ("\" or "/" as separators, letter case ignored) into a
// path on this file system by the interpreter's rule: a component that exists
// as written is taken as it is; otherwise the directory is searched for a name
// that differs only in ASCII letter case (the first such name in byte order).
// Returns false when the path names nothing; host_path is then left empty.
bool resolve_dos_path(std::string_view dos_path, std::string& host_path);

}  // namespace glyphset
