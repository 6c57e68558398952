/*
 * Finds the running program's folder through /proc/self/exe, and from it the installed share
 * folder and manual page by fixed relative paths. Each found path is made absolute with realpath,
 * and anything missing gives an empty string.
 */
#include "platform/install_paths.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo {

std::string own_program_folder() {
    char buf[PATH_MAX];
    // readlink adds no terminating null, so the string is built from the returned length n.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For a program at /tarvo the slash is at 0, giving "/" rather than an empty folder.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string installed_share(const std::string& program_folder) {
    // program_folder is the bin folder itself: its parent holds share.
    std::string share = program_folder + "/../share/tarvo";
    struct stat st;
    std::string library = share + "/tarvo.lib";
    if (::stat(library.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    char real[PATH_MAX];
    if (!::realpath(share.c_str(), real)) return "";
    return real;
}

std::string installed_manual(const std::string& library) {
    size_t slash = library.rfind('/');
    if (slash == std::string::npos) return "";
    std::string page = library.substr(0, slash) + "/../doc/tarvo/manual/index.md";
    char real[PATH_MAX];
    if (!regular_file(page) || !::realpath(page.c_str(), real)) return "";
    return real;
}

bool regular_file(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace tarvo
