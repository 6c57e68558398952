// Runs the sessions of one transcript file against the interpreter and
// compares the exact bytes written to the screen and to files.
//
// A transcript file holds cases:
//   === name                  starts a case
//   --- session               the screen as a terminal shows it, the banner cut out
//   --- session-all           the same, banner included
//   --- no-last-line-end      the last typed line of the session has no line end
//   --- input                 lines piped in when the screen is not checked
//   --- file NAME             a file put in the working folder before the run (LF kept)
//   --- expect-file NAME      a file's exact content after the run (each line end CR LF)
//   --- args A B ...          command-line arguments
//   --- exit N                the expected exit code (default 0)
//   --- env NAME=VALUE        environment for the run; $DIR is the working folder
//   --- workdir               copy the ready working folder (tarvo.lib, fonts) in first
//   --- copy PATH             copy a file of the source tree (PATH relative to the folder
//                             above WORKDIR, bytes kept) into the working folder
//
// A session is read back into the bytes piped in and the exact bytes expected
// on standard output. Each of its lines is a screen line; between two of them
// the program wrote CR LF, unless the first holds a typed line, whose line end
// is the terminal's echo of Enter (the program writes nothing there). The last
// line has no line end. A line holds a typed line in one of two ways:
//   [3]> (SETQ X 10)   one or more prompts ("[N]> ", "?..> ", " ? > ") at the
//                      start, then text: the text was typed at those prompts;
//   Your guess? <<50   anything, "<<", then text: the program wrote what stands
//                      before "<<" and then read the text after it as a line
//                      (a line READ or READ-LINE takes, the next line of a form,
//                      an empty line: "[4]> <<").
// A line that starts with "| " is the rest of it, written by the program and
// not typed: a prompt whose form came from a line typed earlier ("| [2]> 5"
// after "[1]> 4 5"), or output that would read as the two forms above.
// Typed lines that come after the last output were never read.
//
// A section name followed by "-escaped" reads the escapes \r \n \\ and \xNN in
// each line (sessions) or ignores its line ends and reads the escapes (input,
// file, expect-file). Lines starting with "#" before the first case are comments.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct named_text {
    std::string name;
    std::string content;
};

struct test_case {
    std::string name;
    int line = 0;
    std::string input;
    std::string output;
    bool has_output = false;
    bool banner_included = false;
    std::vector<named_text> files;
    std::vector<named_text> expected_files;
    std::vector<std::string> copies;
    std::vector<std::string> args;
    std::vector<std::string> env;
    int exit_code = 0;
    bool workdir = false;
    bool last_line_unended = false;
    std::vector<std::string> session;  // the view's lines, kept until the case is read
    bool session_escaped = false;
    std::string fault;                 // what is wrong with the case as written
};

std::string unescape(const std::string& body) {
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c == '\n') continue;
        if (c != '\\' || i + 1 >= body.size()) {
            out.push_back(c);
            continue;
        }
        char e = body[++i];
        if (e == 'r') out.push_back('\r');
        else if (e == 'n') out.push_back('\n');
        else if (e == 'x' && i + 2 < body.size()) {
            out.push_back(static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else out.push_back(e);
    }
    return out;
}

// Section text with its final line end removed.
std::string section_text(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) s += '\n';
        s += lines[i];
    }
    return s;
}

// Length of the prompts at the start of a screen line.
size_t prompts_at_start(const std::string& line) {
    size_t at = 0;
    for (;;) {
        if (line.compare(at, 5, "?..> ") == 0 || line.compare(at, 5, " ? > ") == 0) {
            at += 5;
            continue;
        }
        if (at >= line.size() || line[at] != '[') return at;
        size_t digits = at + 1;
        if (digits < line.size() && line[digits] == '-') ++digits;
        size_t end = digits;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
        if (end == digits || line.compare(end, 3, "]> ") != 0) return at;
        at = end + 3;
    }
}

// Splits one line of a session into what the program wrote and what was
// typed there; false when nothing was typed.
bool split_session_line(const std::string& line, bool escaped, std::string& shown, std::string& typed) {
    if (line.rfind("| ", 0) == 0) {
        shown = line.substr(2);
        return false;
    }
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (escaped && line[i] == '\\') {
            ++i;
            continue;
        }
        if (line[i] == '<' && line[i + 1] == '<') {
            shown = line.substr(0, i);
            typed = line.substr(i + 2);
            return true;
        }
    }
    size_t prompts = prompts_at_start(line);
    shown = line.substr(0, prompts);
    typed = line.substr(prompts);
    if (prompts > 0 && !typed.empty()) return true;
    shown = line;
    return false;
}

// The piped input and the expected output that a session stands for.
void read_session(test_case& c) {
    size_t last_typed = c.session.size();
    std::string shown, typed;
    for (size_t i = 0; i < c.session.size(); ++i)
        if (split_session_line(c.session[i], c.session_escaped, shown, typed)) last_typed = i;
    if (c.last_line_unended && last_typed == c.session.size()) c.fault = "no typed line to leave unended";
    for (size_t i = 0; i < c.session.size(); ++i) {
        bool was_typed = split_session_line(c.session[i], c.session_escaped, shown, typed);
        c.output += c.session_escaped ? unescape(shown) : shown;
        if (was_typed) {
            c.input += c.session_escaped ? unescape(typed) : typed;
            if (!(c.last_line_unended && i == last_typed)) c.input += '\n';
        } else if (i + 1 < c.session.size()) {
            c.output += "\r\n";
        }
    }
}

std::string to_crlf(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\r\n";
        else out.push_back(c);
    }
    return out;
}

std::string visible(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n\n";
        else if (c == '\\') out += "\\\\";
        else if (c < 32 || c >= 127) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else out.push_back(static_cast<char>(c));
    }
    return out;
}

std::vector<test_case> parse(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<test_case> cases;
    std::string line;
    int number = 0;
    std::string section;
    std::string section_arg;
    std::vector<std::string> body;

    auto finish_section = [&]() {
        if (cases.empty() || section.empty()) return;
        test_case& c = cases.back();
        bool escaped = section.size() > 8 && section.substr(section.size() - 8) == "-escaped";
        std::string kind = escaped ? section.substr(0, section.size() - 8) : section;
        std::string text = escaped ? unescape(section_text(body)) : section_text(body);
        if (kind == "input") {
            if (c.has_output) c.fault = "input beside a session";
            c.input = escaped ? text : text + "\n";
            if (!escaped && body.empty()) c.input.clear();
        } else if (kind == "session" || kind == "session-all") {
            if (c.has_output || !c.input.empty()) c.fault = "a second session or input";
            c.session = body;
            c.session_escaped = escaped;
            c.has_output = true;
            c.banner_included = kind == "session-all";
        } else if (kind == "file") {
            c.files.push_back({section_arg, escaped ? text : (body.empty() ? "" : text + "\n")});
        } else if (kind == "expect-file") {
            c.expected_files.push_back({section_arg, escaped ? text : to_crlf(body.empty() ? "" : text + "\n")});
        } else if (kind.rfind("output", 0) == 0) {
            c.fault = "an output section: tests/support/transcript_to_session.py turns it and the input into a session";
        } else {
            c.fault = "unknown section " + section;
        }
    };

    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("=== ", 0) == 0) {
            finish_section();
            section.clear();
            body.clear();
            test_case c;
            c.name = line.substr(4);
            c.line = number;
            cases.push_back(c);
            continue;
        }
        if (cases.empty()) continue;  // comments before the first case
        if (line.rfind("--- ", 0) == 0) {
            finish_section();
            body.clear();
            std::istringstream words(line.substr(4));
            words >> section;
            std::string rest;
            std::getline(words, rest);
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            section_arg = rest;
            test_case& c = cases.back();
            if (section == "args") {
                std::istringstream a(rest);
                std::string w;
                while (a >> w) c.args.push_back(w);
                section.clear();
            } else if (section == "exit") {
                c.exit_code = std::atoi(rest.c_str());
                section.clear();
            } else if (section == "env") {
                c.env.push_back(rest);
                section.clear();
            } else if (section == "workdir") {
                c.workdir = true;
                section.clear();
            } else if (section == "copy") {
                c.copies.push_back(rest);
                section.clear();
            } else if (section == "no-last-line-end") {
                c.last_line_unended = true;
                section.clear();
            }
            continue;
        }
        body.push_back(line);
    }
    finish_section();
    for (auto& c : cases) {
        if (c.has_output) read_session(c);
        if (!c.has_output && c.expected_files.empty() && c.fault.empty()) c.fault = "nothing to check";
    }
    return cases;
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& p, const std::string& content) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << content;
}

std::string replace_dir(std::string s, const std::string& dir) {
    for (size_t at; (at = s.find("$DIR")) != std::string::npos;) s.replace(at, 4, dir);
    return s;
}

// Cuts the five lines of the banner out of the output. What the start-up
// library wrote before it stays (clearing the screen writes nothing to a file).
bool strip_banner(std::string& out) {
    size_t start = out.find("  Tarvo Lisp 1.0");
    if (start == std::string::npos || (start != 0 && out.compare(start - 2, 2, "\r\n") != 0)) return false;
    size_t pos = start;
    for (int i = 0; i < 5; ++i) {
        size_t at = out.find("\r\n", pos);
        if (at == std::string::npos) return false;
        pos = at + 2;
    }
    out.erase(start, pos - start);
    return true;
}

bool run_case(const std::string& program, const test_case& c, const fs::path& workdir_template, std::string& why) {
    if (!c.fault.empty()) {
        why = "  " + c.fault + "\n";
        return false;
    }
    std::error_code no_temp;
    std::string tmpl = (fs::temp_directory_path(no_temp) / "tarvo-transcript-XXXXXX").string();
    if (no_temp || !mkdtemp(tmpl.data())) {
        why = "cannot make a working folder";
        return false;
    }
    fs::path dir = tmpl;
    fs::create_directories(dir / "temp");
    fs::create_directories(dir / "fonts");
    if (c.workdir && fs::exists(workdir_template))
        fs::copy(workdir_template, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& f : c.files) write_file(dir / f.name, f.content);
    for (const auto& path : c.copies) {
        fs::path from = workdir_template.parent_path() / path;
        std::error_code failed;
        fs::copy_file(from, dir / from.filename(), fs::copy_options::overwrite_existing, failed);
        if (failed) {
            why = "cannot copy " + from.string() + ": " + failed.message() + "\n";
            return false;
        }
    }
    write_file(dir / ".input", c.input);

    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        int in = open(".input", O_RDONLY);
        int out = open(".output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        for (const auto& e : c.env) {
            std::string kv = replace_dir(e, dir.string());
            size_t eq = kv.find('=');
            setenv(kv.substr(0, eq).c_str(), kv.substr(eq + 1).c_str(), 1);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            why = "timed out";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    bool ok = true;
    std::ostringstream report;
    if (!WIFEXITED(status)) {
        report << "  the program died with signal " << WTERMSIG(status) << "\n";
        ok = false;
    } else if (WEXITSTATUS(status) != c.exit_code) {
        report << "  exit code " << WEXITSTATUS(status) << ", expected " << c.exit_code << "\n";
        ok = false;
    }
    std::string out = read_file(dir / ".output");
    bool restart = !c.args.empty() && c.args[0] == "-c";
    if (c.has_output) {
        std::string shown = out;
        if (!c.banner_included && !restart && !strip_banner(shown)) {
            report << "  no banner in the output:\n" << visible(out) << "\n";
            ok = false;
        } else if (shown != c.output) {
            report << "  output differs.\n  --- expected:\n" << visible(c.output) << "\n  --- got:\n"
                   << visible(shown) << "\n";
            ok = false;
        }
    }
    for (const auto& f : c.expected_files) {
        fs::path p = dir / f.name;
        if (!fs::exists(p)) {
            report << "  missing file " << f.name << "\n";
            ok = false;
            continue;
        }
        std::string got = read_file(p);
        if (got != f.content) {
            report << "  file " << f.name << " differs.\n  --- expected:\n" << visible(f.content)
                   << "\n  --- got:\n" << visible(got) << "\n";
            ok = false;
        }
    }
    if (ok) fs::remove_all(dir);
    else report << "  (working folder kept: " << dir.string() << ")\n";
    why = report.str();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: transcript_runner PROGRAM FILE.t [WORKDIR]\n";
        return 2;
    }
    std::string program = fs::absolute(argv[1]).string();
    fs::path workdir = argc > 3 ? fs::path(argv[3]) : fs::path();
    auto cases = parse(argv[2]);
    int failed = 0;
    for (const auto& c : cases) {
        std::string why;
        bool ok = run_case(program, c, workdir, why);
        std::cout << (ok ? "ok     " : "FAILED ") << c.name << " (line " << c.line << ")\n";
        if (!ok) {
            std::cout << why;
            ++failed;
        }
    }
    std::cout << cases.size() - static_cast<size_t>(failed) << " passed, " << failed << " failed\n";
    return failed == 0 && !cases.empty() ? 0 : 1;
}
