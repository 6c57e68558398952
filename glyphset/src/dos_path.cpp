#include "dos_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace glyphset {

namespace {

char fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string join(const std::string& dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    if (dir.back() == '/') return dir + std::string(name);
    return dir + "/" + std::string(name);
}

// Finds name in dir regardless of letter case; empty when absent.
std::string find_folded(const std::string& dir, std::string_view name) {
    DIR* handle = ::opendir(dir.empty() ? "." : dir.c_str());
    if (handle == nullptr) return {};
    std::string best;
    while (const dirent* entry = ::readdir(handle)) {
        std::string_view candidate(entry->d_name);
        if (!same_ignoring_case(candidate, name)) continue;
        if (best.empty() || candidate < best) best = candidate;
    }
    ::closedir(handle);
    return best;
}

}  // namespace

bool resolve_dos_path(std::string_view dos_path, std::string& host_path) {
    host_path.clear();
    if (dos_path.empty()) return false;

    std::string current = (dos_path.front() == '\\' || dos_path.front() == '/') ? "/" : "";
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= dos_path.size(); ++i) {
        if (i == dos_path.size() || dos_path[i] == '\\' || dos_path[i] == '/') {
            if (i > start) parts.push_back(dos_path.substr(start, i - start));
            start = i + 1;
        }
    }

    for (std::string_view part : parts) {
        std::string direct = join(current, part);
        if (exists(direct)) {
            current = std::move(direct);
            continue;
        }
        std::string found = find_folded(current, part);
        if (found.empty()) return false;
        current = join(current, found);
    }
    if (current.empty()) current = ".";
    host_path = std::move(current);
    return true;
}

}  // namespace glyphset
