// DOS paths on a Linux file system.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// The Linux path for a DOS path: "\" separates like "/", and each component
// that does not exist as written is looked for case-insensitively, as DOS
// would find it. A component found nowhere is kept as written, so a new file
// is created with its name as written.
std::string resolve_dos_path(std::string_view dos_path);

}  // namespace tarvo
