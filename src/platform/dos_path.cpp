#include "platform/dos_path.h"

#include <dirent.h>
#include <sys/stat.h>

namespace tarvo {

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The entry of folder dir whose name equals name in another letter case; of
// several, the first in byte order, so the choice does not depend on the
// order of the folder. Empty when there is none.
std::string find_ignoring_case(const std::string& dir, std::string_view name) {
    std::string best;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return best;
    while (dirent* e = readdir(d)) {
        std::string_view entry(e->d_name);
        if (same_ignoring_case(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    closedir(d);
    return best;
}

}  // namespace

std::string resolve_dos_path(std::string_view dos_path) {
    std::string written(dos_path);
    for (char& c : written)
        if (c == '\\') c = '/';
    // The usual case: the path exists as written.
    if (written.empty() || exists(written)) return written;

    std::string out;
    size_t i = 0;
    if (written[0] == '/') {
        out = "/";
        i = 1;
    }
    // Once a component is found nowhere, the rest is kept as written.
    bool found_so_far = true;
    while (i <= written.size()) {
        size_t end = written.find('/', i);
        if (end == std::string::npos) end = written.size();
        std::string part = written.substr(i, end - i);
        std::string dir = out;
        if (found_so_far && !part.empty() && part != "." && part != ".." && !exists(out + part)) {
            std::string other = find_ignoring_case(dir, part);
            if (other.empty()) found_so_far = false;
            else part = other;
        }
        out += part;
        if (end < written.size()) out += '/';
        i = end + 1;
    }
    return out;
}

}  // namespace tarvo
