// REFRESH killed at each system call it makes, one call per run: the next
// "-c" start finds the old image or the new one, whole, never a mix. strace
// injects the kill; a first traced run lists the calls.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "child.h"

namespace tarvo::process_testing {
namespace {

namespace fs = std::filesystem;

// Runs argv in dir with standard input from a file (so that the calls of two
// runs are the same) and the screen into another; the wait status.
int run(const fs::path& dir, const std::vector<std::string>& argv, const fs::path& input, const fs::path& screen) {
    pid_t pid = fork();
    if (pid == 0) {
        int in = ::open(input.c_str(), O_RDONLY);
        int out = ::open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || chdir(dir.c_str()) != 0) _exit(126);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

struct kill_point {
    std::string call;
    int number;  // the how-manieth call of its kind in the interpreter's thread
};

// The calls of the interpreter's thread from its first read of the keyboard
// on, each as strace counts it for injection. A call that another thread
// also makes as often is left out: the kill would land there instead.
std::vector<kill_point> kill_points(const std::string& trace) {
    struct call_line {
        std::string thread, call;
        bool reads_keyboard;
    };
    std::vector<call_line> calls;
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string thread, rest;
        words >> thread >> rest;
        size_t paren = rest.find('(');
        if (rest.empty() || rest[0] == '<' || rest[0] == '+' || rest[0] == '-' || paren == std::string::npos) continue;
        calls.push_back({thread, rest.substr(0, paren), rest.starts_with("read(0,")});
    }
    std::string interpreter;
    size_t first = 0;
    for (; first < calls.size(); ++first)
        if (calls[first].reads_keyboard) {
            interpreter = calls[first].thread;
            break;
        }
    std::map<std::pair<std::string, std::string>, int> seen, total;
    for (const call_line& c : calls) ++total[{c.thread, c.call}];
    std::vector<kill_point> points;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].thread != interpreter) continue;
        int number = ++seen[{interpreter, calls[i].call}];
        if (i < first) continue;
        bool elsewhere = false;
        for (const auto& [key, count] : total)
            elsewhere = elsewhere || (key.first != interpreter && key.second == calls[i].call && count >= number);
        if (!elsewhere) points.push_back({calls[i].call, number});
    }
    return points;
}

TEST(RefreshKilled, AtEachSystemCallLeavesTheOldImageOrTheNewOneWhole) {
    std::string strace = strace_program();
    if (strace.empty()) GTEST_SKIP() << "strace is not installed";
    fs::path work = fresh_folder();
    fs::path base = work / "base";
    fs::create_directories(base / "temp");
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(work / name, std::ios::binary) << text;
        return work / name;
    };
    // Every file of the image differs between the old and the new one.
    fs::path old_input = write("old.in",
                               "(SETQ V (QUOTE OLD))\n(SETQ W 1)\n(DEFUN F (X) (LIST X (QUOTE OLD)))\n"
                               "(OPEN \"old.txt\" :DIRECTION :OUTPUT)\n(REFRESH)\n");
    fs::path new_input = write("new.in",
                               "(SETQ V (QUOTE NEW))\n(SETQ W 2)\n(DEFUN F (X) (LIST X (QUOTE NEW)))\n"
                               "(DEFUN G (X) (LIST X))\n(CLOSE STREAM01)\n(OPEN \"new.txt\")\n"
                               "(REFRESH)\n");
    fs::path probe_input = write("probe.in",
                                 "V\nW\n(F 1)\n(G 3)\n(WRITE-LINE \"p\" STREAM01)\n(READ-LINE STREAM02)\n");
    write("base/new.txt", "line\r\n");
    fs::path screen = work / "screen";
    ASSERT_EQ(run(base, {tarvo_program}, old_input, screen), 10 << 8) << read_file(screen);

    auto probe = [&](const fs::path& dir) {
        run(dir, {tarvo_program, "-c"}, probe_input, screen);
        return read_file(screen);
    };
    auto trial_folder = [&](const std::string& name) {
        fs::path dir = work / name;
        fs::copy(base, dir, fs::copy_options::recursive);
        return dir;
    };
    std::string old_screen = probe(trial_folder("old"));

    fs::path traced = trial_folder("traced");
    fs::path trace = work / "trace";
    ASSERT_EQ(run(traced, {strace, "-f", "-o", trace, tarvo_program, "-c"}, new_input, screen), 10 << 8)
        << read_file(screen);
    std::string new_screen = probe(traced);
    ASSERT_NE(old_screen, new_screen);
    std::vector<kill_point> points = kill_points(read_file(trace));
    ASSERT_GE(points.size(), 20u) << read_file(trace);

    int old_seen = 0, new_seen = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const kill_point& p = points[i];
        fs::path dir = trial_folder("kill" + std::to_string(i));
        std::string inject = "inject=" + p.call + ":signal=SIGKILL:when=" + std::to_string(p.number);
        int status = run(dir, {strace, "-f", "-o", "/dev/null", "-e", "trace=" + p.call, "-e", inject,
                               tarvo_program, "-c"},
                         new_input, screen);
        std::string where = p.call + " number " + std::to_string(p.number);
        // strace ends as its tracee did: killed, never an exit of its own.
        EXPECT_FALSE(WIFEXITED(status) && (WEXITSTATUS(status) == 10 || WEXITSTATUS(status) == 0)) << where;
        std::string after = probe(dir);
        if (after == old_screen) ++old_seen;
        else if (after == new_screen) ++new_seen;
        else ADD_FAILURE() << "killed at " << where << ", the restart shows neither image:\n" << after;
        EXPECT_FALSE(fs::exists(dir / "temp" / "$journal.dat")) << where;
        fs::remove_all(dir);
    }
    std::printf("kill points %zu: old %d new %d\n", points.size(), old_seen, new_seen);
    // Kills before the image was replaced and after it.
    EXPECT_GT(old_seen, 0);
    EXPECT_GT(new_seen, 0);
    fs::remove_all(work);
}

}  // namespace
}  // namespace tarvo::process_testing
