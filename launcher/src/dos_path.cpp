/*
 * Tells whether a path is a regular file that this process may execute.
 */
#include "dos_path.h"

#include <sys/stat.h>
#include <unistd.h>

namespace launcher {

bool is_program(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace launcher
