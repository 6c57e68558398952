/*
 * Uses the interpreter's DOS path rule and accepts its answer only when lstat finds an entry
 * there, a dangling symlink included; otherwise host_path is cleared.
 */
#include "dos_path.h"

#include <sys/stat.h>

#include "platform/dos_path.h"

namespace glyphset {

bool resolve_dos_path(std::string_view dos_path, std::string& host_path) {
    host_path = tarvo::resolve_dos_path(dos_path);
    struct stat info {};
    if (!host_path.empty() && ::lstat(host_path.c_str(), &info) == 0) return true;
    host_path.clear();
    return false;
}

}  // namespace glyphset
