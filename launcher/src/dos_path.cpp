#include "dos_path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <strings.h>
#include <vector>

namespace launcher {

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The name of an entry of folder ("" is the current folder) as it exists on
// the disk: as written, else the first match without regard to case.
std::string find_in_folder(const std::string& folder, const std::string& name) {
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    if (exists(prefix + name)) return name;
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return name;
    std::vector<std::string> matches;
    while (dirent* e = ::readdir(d))
        if (::strcasecmp(e->d_name, name.c_str()) == 0) matches.emplace_back(e->d_name);
    ::closedir(d);
    if (matches.empty()) return name;
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string resolve_dos_path(std::string_view dos_path) {
    bool absolute = !dos_path.empty() && (dos_path[0] == '\\' || dos_path[0] == '/');
    std::string result(absolute ? 1 : 0, '/');
    size_t pos = 0;
    while (pos <= dos_path.size()) {
        size_t end = dos_path.find_first_of("\\/", pos);
        if (end == std::string_view::npos) end = dos_path.size();
        std::string part(dos_path.substr(pos, end - pos));
        pos = end + 1;
        if (part.empty()) continue;
        std::string found = part == "." || part == ".." ? part : find_in_folder(result, part);
        if (!result.empty() && result.back() != '/') result += '/';
        result += found;
    }
    return result.empty() ? std::string(".") : result;
}

bool is_program(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace launcher
