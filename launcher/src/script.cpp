#include "script.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "dos_path.h"

namespace launcher {

namespace {

std::vector<std::string> split_words(std::string_view line) {
    std::vector<std::string> words;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        size_t end = pos;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        if (end > pos) words.emplace_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The program's own name: the last part of the word, without .exe or .com.
std::string base_name(const std::string& word) {
    size_t sep = word.find_last_of("\\/");
    std::string base = lower(sep == std::string::npos ? word : word.substr(sep + 1));
    for (const char* suffix : {".exe", ".com"}) {
        std::string s = suffix;
        if (base.size() > s.size() && base.compare(base.size() - s.size(), s.size(), s) == 0)
            base.erase(base.size() - s.size());
    }
    return base;
}

bool is_comment(const std::vector<std::string>& words) {
    std::string first = lower(words[0]);
    return first == "rem" || first == "@rem" || first.rfind("::", 0) == 0;
}

}  // namespace

line_kind parse_script_line(std::string_view line, const std::string& launcher_folder, command& cmd,
                            std::string& why) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::vector<std::string> words = split_words(line);
    if (words.empty() || is_comment(words)) return line_kind::nothing;
    std::string word = words[0];
    if (word[0] == '@') word.erase(0, 1);
    std::string base = base_name(word);
    if (base != "glyphset" && base != "xkeyb") {
        why = "only glyphset and xkeyb may be started by a script, not " + word;
        return line_kind::refused;
    }
    // As the script names it first, then beside the launcher.
    std::vector<std::string> candidates;
    if (word.find_first_of("\\/") != std::string::npos) candidates.push_back(resolve_dos_path(word));
    candidates.push_back(launcher_folder + "/" + base);
    candidates.push_back(launcher_folder + "/fonts/" + base);
    cmd.program.clear();
    for (const auto& c : candidates) {
        if (is_program(c)) {
            cmd.program = c;
            break;
        }
    }
    if (cmd.program.empty()) {
        why = "the program " + word + " is not found";
        return line_kind::refused;
    }
    cmd.args.clear();
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        cmd.args.push_back(w.find('\\') != std::string::npos ? resolve_dos_path(w) : w);
    }
    return line_kind::command;
}

int run_script(std::string_view dos_path, const std::string& launcher_folder, const reporter& report,
               const program_runner& run) {
    std::ifstream in(resolve_dos_path(dos_path), std::ios::binary);
    if (!in) return 0;
    int failed = 0;
    std::string line;
    while (std::getline(in, line)) {
        command cmd;
        std::string why;
        std::string shown = line;
        while (!shown.empty() && shown.back() == '\r') shown.pop_back();
        switch (parse_script_line(line, launcher_folder, cmd, why)) {
        case line_kind::nothing:
            break;
        case line_kind::refused:
            report("the script line \"" + shown + "\" is skipped: " + why);
            ++failed;
            break;
        case line_kind::command:
            if (int code = run(cmd); code != 0) {
                report("the script line \"" + shown + "\" failed with exit code " + std::to_string(code));
                ++failed;
            }
            break;
        }
    }
    return failed;
}

}  // namespace launcher
