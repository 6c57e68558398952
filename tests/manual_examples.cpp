// Runs the example sessions of the user manual and compares them with what
// build/tarvo really shows, so the manual cannot drift from the program.
//
// An example is a fenced block whose opening line is ```session. It shows a
// fresh session at a terminal, started in a working folder that holds the
// shipped tarvo.lib: a prompt ("[N]> ", "?..> " or " ? > ") followed by text
// is a line the user typed; every other line is what the program wrote. The
// block ends with the last line written; the prompt that would follow it
// may be left out.
//
// usage: manual_examples PROGRAM WORKDIR PAGE.md...
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct example {
    std::string page;
    int line = 0;
    std::vector<std::string> lines;
};

std::vector<example> examples_of(const fs::path& page) {
    std::vector<example> found;
    std::ifstream in(page);
    std::string line;
    int number = 0;
    bool inside = false;
    while (std::getline(in, line)) {
        ++number;
        if (!inside && line == "```session") {
            inside = true;
            found.push_back({page.filename().string(), number, {}});
        } else if (inside && line.rfind("```", 0) == 0) {
            inside = false;
        } else if (inside) {
            found.back().lines.push_back(line);
        }
    }
    return found;
}

// The length of the prompt that starts the line, or 0.
size_t prompt_length(const std::string& line) {
    if (line.rfind("?..> ", 0) == 0 || line.rfind(" ? > ", 0) == 0) return 5;
    if (line.empty() || line[0] != '[') return 0;
    size_t close = line.find("]> ");
    if (close == std::string::npos || close < 2) return 0;
    for (size_t i = 1; i < close; ++i)
        if (!(std::isdigit(static_cast<unsigned char>(line[i])) || (i == 1 && line[i] == '-'))) return 0;
    return close + 3;
}

// The typed lines, and the screen of a piped session: the typed text and its
// line end are not echoed there.
void split(const example& e, std::string& typed, std::string& screen) {
    for (size_t i = 0; i < e.lines.size(); ++i) {
        const std::string& line = e.lines[i];
        size_t prompt = prompt_length(line);
        bool last = i + 1 == e.lines.size();
        if (prompt && line.size() > prompt) {
            typed += line.substr(prompt) + "\n";
            screen += line.substr(0, prompt);
        } else {
            screen += line;
            if (!last) screen += "\r\n";
        }
    }
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string visible(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n\n";
        else out.push_back(c);
    }
    return out;
}

bool run(const std::string& program, const fs::path& workdir, const example& e, std::string& why) {
    std::string typed, screen;
    split(e, typed, screen);
    char tmpl[] = "/tmp/tarvo-manual-XXXXXX";
    if (!mkdtemp(tmpl)) {
        why = "cannot make a working folder\n";
        return false;
    }
    fs::path dir = tmpl;
    fs::create_directories(dir / "temp");
    fs::create_directories(dir / "fonts");
    fs::copy_file(workdir / "tarvo.lib", dir / "tarvo.lib");
    std::ofstream(dir / ".input", std::ios::binary) << typed;
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        int in = open(".input", O_RDONLY);
        int out = open(".output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::string out = read_file(dir / ".output");
    fs::remove_all(dir);
    size_t start = out.find("[1]> ");
    std::string shown = start == std::string::npos ? out : out.substr(start);
    // The last prompt may be left out of the block.
    if (prompt_length(e.lines.empty() ? "" : e.lines.back()) == 0) {
        size_t last = shown.rfind("\r\n\r\n[");
        if (last != std::string::npos && prompt_length(shown.substr(last + 4)) == shown.size() - last - 4)
            shown.erase(last);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = "  the session did not end with exit code 0\n";
        return false;
    }
    if (shown != screen) {
        why = "  --- the manual shows:\n" + visible(screen) + "\n  --- tarvo shows:\n" + visible(shown) + "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: manual_examples PROGRAM WORKDIR PAGE.md...\n";
        return 2;
    }
    std::string program = fs::absolute(argv[1]).string();
    fs::path workdir = argv[2];
    int total = 0, failed = 0;
    for (int i = 3; i < argc; ++i) {
        for (const example& e : examples_of(argv[i])) {
            ++total;
            std::string why;
            bool ok = run(program, workdir, e, why);
            std::cout << (ok ? "ok     " : "FAILED ") << e.page << ":" << e.line << "\n";
            if (!ok) {
                std::cout << why;
                ++failed;
            }
        }
    }
    std::cout << total - failed << " passed, " << failed << " failed\n";
    return failed == 0 && total > 0 ? 0 : 1;
}
