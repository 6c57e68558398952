/*
 * Flattens a loadkeys keymap by reading it line by line and copying every line except include
 * lines into one text. include_name recognises an include line, find_include resolves the name to
 * a file, and expand recurses into that file, wrapping its text in two marker comment lines. A
 * stack of the canonical paths being expanded is shared through the recursion to refuse cycles and
 * cap the depth. flatten_keymap starts with an empty stack and clears the text on any failure.
 */
#include "keymap.h"

#include <filesystem>

#include "file_bytes.h"

namespace fontgen {

namespace {

// At most this many files are on the stack at once, the top file included; an eleventh nested
// level is refused.
constexpr int max_depth = 10;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Recognises an include line. Returns false for any other line; sets
// malformed when the line starts with the keyword but is not a proper include.
bool include_name(const std::string& line, std::string& name, bool& malformed) {
    malformed = false;
    std::size_t at = 0;
    while (at < line.size() && is_blank(line[at])) ++at;
    static const std::string keyword = "include";
    // A line whose first non-blank text is not the keyword is ordinary keymap text and is copied
    // unchanged.
    if (line.compare(at, keyword.size(), keyword) != 0) return false;
    at += keyword.size();
    if (at < line.size() && !is_blank(line[at]) && line[at] != '"') return false;  // e.g. an identifier
    while (at < line.size() && is_blank(line[at])) ++at;
    // close stays npos unless a quote opens the name and another closes it, so `include foo`
    // without quotes is malformed. An empty name `""` (close == at + 1) is malformed too.
    std::size_t close = at < line.size() && line[at] == '"' ? line.find('"', at + 1) : std::string::npos;
    if (close == std::string::npos || close == at + 1) {
        malformed = true;
        return true;
    }
    name = line.substr(at + 1, close - at - 1);
    // After the closing quote only blanks may follow, up to the line end or a '#' or '!' comment;
    // `include "a" x` is malformed.
    for (std::size_t rest = close + 1; rest < line.size(); ++rest) {
        if (line[rest] == '#' || line[rest] == '!') break;
        if (!is_blank(line[rest])) {
            malformed = true;
            break;
        }
    }
    return true;
}

std::string find_include(const std::string& name, const std::string& beside,
                         const std::vector<std::string>& include_dirs) {
    // For the name "us" the first directory is tried as us, us.gz, us.inc, us.inc.gz, us.kmap,
    // us.kmap.gz, us.map, us.map.gz, then the next directory; the first regular file found wins.
    std::vector<std::string> dirs{beside};
    dirs.insert(dirs.end(), include_dirs.begin(), include_dirs.end());
    for (const std::string& dir : dirs) {
        for (const char* suffix : {"", ".inc", ".kmap", ".map"}) {
            for (const char* packing : {"", ".gz"}) {
                std::filesystem::path candidate = std::filesystem::path(dir) / (name + suffix + packing);
                std::error_code ignored;
                if (std::filesystem::is_regular_file(candidate, ignored)) return candidate.string();
            }
        }
    }
    return {};
}

bool expand(const std::string& path, const std::vector<std::string>& include_dirs, std::vector<std::string>& stack,
            std::string& text, std::string& error) {
    std::error_code ignored;
    std::string canonical = std::filesystem::weakly_canonical(path, ignored).string();
    for (const std::string& open : stack) {
        if (open == canonical) {
            error = path + " includes itself";
            return false;
        }
    }
    if (static_cast<int>(stack.size()) >= max_depth) {
        error = "includes nest deeper than " + std::to_string(max_depth) + " at " + path;
        return false;
    }
    bytes content;
    if (!read_file_bytes(path, content, error)) return false;
    // Pushed only after a successful read and popped only after the whole file is expanded; an
    // error return leaves it pushed, but every caller then returns false as well.
    stack.push_back(canonical);

    std::string beside = std::filesystem::path(path).parent_path().string();
    std::size_t start = 0;
    int line_number = 0;
    while (start < content.size()) {
        std::size_t end = start;
        while (end < content.size() && content[end] != '\n') ++end;
        std::string line(content.begin() + static_cast<std::ptrdiff_t>(start),
                         content.begin() + static_cast<std::ptrdiff_t>(end));
        start = end + 1;
        ++line_number;

        std::string name;
        bool malformed = false;
        if (!include_name(line, name, malformed)) {
            text += line;
            text += '\n';
            continue;
        }
        if (malformed) {
            error = path + ":" + std::to_string(line_number) + ": malformed include line";
            return false;
        }
        // A file named without a directory has an empty parent path, so "." is searched beside it
        // instead.
        std::string found = find_include(name, beside.empty() ? "." : beside, include_dirs);
        if (found.empty()) {
            error = path + ":" + std::to_string(line_number) + ": include \"" + name + "\" not found";
            return false;
        }
        // The marker lines start with '#', like the keymap's own comments.
        text += "# include \"" + name + "\" (" + std::filesystem::path(found).filename().string() + ")\n";
        if (!expand(found, include_dirs, stack, text, error)) return false;
        text += "# end of include \"" + name + "\"\n";
    }
    stack.pop_back();
    return true;
}

}  // namespace

bool flatten_keymap(const std::string& path, const std::vector<std::string>& include_dirs, std::string& text,
                    std::string& error) {
    text.clear();
    std::vector<std::string> stack;
    if (expand(path, include_dirs, stack, text, error)) return true;
    text.clear();
    return false;
}

}  // namespace fontgen
