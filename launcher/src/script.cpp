#include "script.h"

#include <unistd.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "dos_path.h"
#include "platform/install_paths.h"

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

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The part of a DOS path after its fonts folder (".\fonts\CP850.fnt" gives
// "CP850.fnt"); empty for a path elsewhere.
std::string_view inside_fonts(std::string_view dos_path) {
    if (dos_path.rfind(".\\", 0) == 0) dos_path.remove_prefix(2);
    constexpr std::string_view fonts = "fonts\\";
    if (dos_path.size() <= fonts.size()) return {};
    if (lower(std::string(dos_path.substr(0, fonts.size()))) != fonts) return {};
    return dos_path.substr(fonts.size());
}

// A script's file: in the working folder; a font or layout missing there
// is taken from the installed fonts, or from those beside the launcher in a
// build folder. One found nowhere stays the DOS path as written, which the
// program resolves as it would any, and names so when it reports it missing.
std::string script_file(const std::string& word, const std::string& launcher_folder) {
    std::string here = resolve_dos_path(word);
    std::string_view font = inside_fonts(word);
    if (font.empty() || exists(here)) return here;
    std::vector<std::string> folders;
    if (std::string share = tarvo::installed_share(launcher_folder); !share.empty())
        folders.push_back(share + "/fonts");
    folders.push_back(launcher_folder + "/fonts");
    for (const std::string& folder : folders) {
        std::string there = resolve_dos_path(folder + "/" + std::string(font));
        if (exists(there)) return there;
    }
    return word;
}

// A control character as cat -v shows it: ^@ for NUL, ^[ for ESC.
std::string shown_control(char c) { return std::string{'^', static_cast<char>(c + 64)}; }

}  // namespace

line_kind parse_script_line(std::string_view line, const std::string& launcher_folder, command& cmd,
                            std::string& why) {
    // Only the line's own end may be a control character: a NUL would cut
    // the program's path short of what was checked, so the line is refused.
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (char c : line) {
        if (static_cast<unsigned char>(c) < 32 && c != '\t') {
            why = "it holds the control character " + shown_control(c);
            return line_kind::refused;
        }
    }
    std::vector<std::string> words = split_words(line);
    if (words.empty() || is_comment(words)) return line_kind::nothing;
    std::string word = words[0];
    if (word[0] == '@') word.erase(0, 1);
    std::string base = base_name(word);
    if (base != "glyphset" && base != "xkeyb") {
        why = "only glyphset and xkeyb may be started by a script, not " + word;
        return line_kind::refused;
    }
    // The installation's own program, whatever folder the line names: a
    // script must not be able to start a look-alike from elsewhere.
    cmd.program.clear();
    for (const std::string& c : installed_programs(launcher_folder, base)) {
        if (is_program(c)) {
            cmd.program = c;
            break;
        }
    }
    if (cmd.program.empty()) {
        why = "the program " + base + " is not found beside tarvo-session";
        return line_kind::refused;
    }
    cmd.args.clear();
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        cmd.args.push_back(w.find('\\') != std::string::npos ? script_file(w, launcher_folder) : w);
    }
    return line_kind::command;
}

std::vector<std::string> installed_programs(const std::string& launcher_folder, const std::string& name) {
    return {launcher_folder + "/" + name, launcher_folder + "/fonts/" + name};
}

std::string shown_script_line(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string shown;
    for (char c : line) {
        if (static_cast<unsigned char>(c) < 32 && c != '\t') shown += shown_control(c);
        else if (c == 127) shown += "^?";
        else shown += c;
    }
    return shown;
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
        std::string shown = shown_script_line(line);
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
