// Fails when a source file includes a header of a floor above its own.
//
// usage: layer_check SOURCE_ROOT FLOORS_FILE
// The floors file lists the floors lowest first ("floor DIR DIR ..."), then
// the upward includes still allowed ("upward FILE HEADER"). Headers are
// named from src/ (the one include root), files from the repository root.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct layers {
    std::map<std::string, int> floor_of;  // folder from the root -> floor
    std::set<std::pair<std::string, std::string>> allowed;
};

bool read_layers(const fs::path& file, layers& out) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    int floor = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == '#') continue;
        if (kind == "floor") {
            std::string dir;
            while (words >> dir) out.floor_of[dir] = floor;
            ++floor;
        } else if (kind == "upward") {
            std::string from, header;
            words >> from >> header;
            out.allowed.emplace(from, header);
        }
    }
    return true;
}

// The floor of the folder holding path (from the root), or -1 when it is on none.
int floor_of(const layers& l, const std::string& path) {
    std::string dir = fs::path(path).parent_path().generic_string();
    auto it = l.floor_of.find(dir);
    return it == l.floor_of.end() ? -1 : it->second;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: layer_check SOURCE_ROOT FLOORS_FILE\n";
        return 2;
    }
    const fs::path root = argv[1];
    layers l;
    if (!read_layers(argv[2], l)) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 2;
    }
    const std::regex include_line(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::set<std::pair<std::string, std::string>> seen_allowed;
    int faults = 0;
    size_t files = 0;
    for (const auto& [dir, floor] : l.floor_of) {
        if (!fs::is_directory(root / dir)) {
            std::cerr << "floor folder " << dir << " does not exist\n";
            ++faults;
            continue;
        }
        for (const auto& entry : fs::directory_iterator(root / dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            ++files;
            const std::string from = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                std::smatch m;
                if (!std::regex_search(line, m, include_line)) continue;
                const std::string header = m[1];
                // A bare name is the folder's own header; src/ is the include root.
                if (header.find('/') == std::string::npos) continue;
                const int to = floor_of(l, "src/" + header);
                if (to < 0 || to <= floor) continue;
                if (l.allowed.count({from, header})) {
                    seen_allowed.emplace(from, header);
                    continue;
                }
                std::cerr << from << ":" << number << ": includes " << header
                          << ", which is on a floor above this file's\n";
                ++faults;
            }
        }
    }
    for (const auto& a : l.allowed) {
        if (seen_allowed.count(a)) continue;
        std::cerr << "upward " << a.first << " " << a.second
                  << " no longer happens: take it off the list\n";
        ++faults;
    }
    if (files == 0) {
        std::cerr << "no source files found under " << root << "\n";
        return 1;
    }
    std::cout << files << " files read, " << l.allowed.size() << " upward includes still listed\n";
    return faults == 0 ? 0 : 1;
}
