// DOS paths of the scripts on a Linux file system.
#pragma once

#include <string>

#include "platform/dos_path.h"

namespace launcher {

// "\" separates like "/"; a component missing as written is found without
// regard to letter case, as DOS finds it (shared with the interpreter).
using tarvo::resolve_dos_path;

// True for a regular file that may be executed.
bool is_program(const std::string& path);

}  // namespace launcher
