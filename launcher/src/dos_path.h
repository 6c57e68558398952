// DOS paths of the scripts on a Linux file system.
#pragma once

#include <string>
#include <string_view>

namespace launcher {

// "\" separates like "/"; a component missing as written is looked for
// without regard to letter case (the first match in byte order), as DOS
// finds it; one found nowhere is kept as written.
std::string resolve_dos_path(std::string_view dos_path);

// True for a regular file that may be executed.
bool is_program(const std::string& path);

}  // namespace launcher
