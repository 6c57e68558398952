/*
 * Starts the program under test in a forked process whose standard input and output, with standard
 * error merged in, are pipes, and lets a test type to it, collect its screen into one growing
 * string, signal it, and watch its kernel state through /proc. The constructor sets pid_, in_ and
 * out_, which every other call uses. The /proc waits poll about once a millisecond for up to
 * hang_guard_ms passes. finish reaps the process and clears pid_, so the destructor kills only a
 * process not yet reaped.
 */
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tarvo::process_testing {

namespace fs = std::filesystem;

// Run by execv after any wrapper words; execv does not search PATH, so this must be a path.
std::string tarvo_program;

namespace {
// Only a guard against a hang: no test waits on time to decide anything.
constexpr int hang_guard_ms = 120000;
}  // namespace

child::child(const std::filesystem::path& folder, const child_options& options) {
    int to_child[2], from_child[2];
    // On a pipe failure pid_, in_ and out_ stay -1, so read_some returns false at once and the
    // destructor does nothing.
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(to_child[0], STDIN_FILENO);
        dup2(from_child[1], STDOUT_FILENO);
        dup2(from_child[1], STDERR_FILENO);
        // All four original ends are closed after dup2; a child copy of to_child[1] left open
        // would keep its own input from ever reaching end of file after end_input.
        close(to_child[0]);
        close(to_child[1]);
        close(from_child[0]);
        close(from_child[1]);
        if (chdir(folder.c_str()) != 0) _exit(126);
        // putenv keeps the pointer it is given, so each string gets a copy of its own.
        for (const std::string& e : options.env) putenv(strdup(e.c_str()));
        // The test program ignores SIGPIPE; the program under test must
        // not inherit that, nor anything else that would hide its own faults.
        ::signal(SIGPIPE, SIG_DFL);
        ::signal(SIGXFSZ, SIG_DFL);
        if (options.file_size_limit >= 0) {
            rlimit r = {static_cast<rlim_t>(options.file_size_limit), static_cast<rlim_t>(options.file_size_limit)};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        if (options.address_space_limit >= 0) {
            rlimit r = {static_cast<rlim_t>(options.address_space_limit),
                        static_cast<rlim_t>(options.address_space_limit)};
            setrlimit(RLIMIT_AS, &r);
        }
        if (options.stack_limit != -1) {
            // -1 keeps the inherited limit and -2 lifts it; 1048576 sets soft and hard limits to
            // one megabyte.
            rlim_t bytes = options.stack_limit == -2 ? RLIM_INFINITY : static_cast<rlim_t>(options.stack_limit);
            rlimit r = {bytes, bytes};
            setrlimit(RLIMIT_STACK, &r);
        }
        std::vector<char*> argv;
        // A wrapper of {"/usr/bin/strace", "-f"} with args {"-c"} runs /usr/bin/strace -f
        // tarvo_program -c; argv[0] is the path execv runs.
        for (const std::string& w : options.wrapper) argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(const_cast<char*>(tarvo_program.c_str()));
        for (const std::string& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when exec fails, so finish reports 127 here and 126 for a failed chdir.
        _exit(127);
    }
    // With the child's ends closed here, read_some sees end of file once the child and its
    // descendants have exited.
    close(to_child[0]);
    close(from_child[1]);
    in_ = to_child[1];
    out_ = from_child[0];
    ::signal(SIGPIPE, SIG_IGN);
}

child::~child() {
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void child::type(std::string_view text) {
    while (!text.empty()) {
        ssize_t n = write(in_, text.data(), text.size());
        // A failed write, such as EPIPE after the child has gone with SIGPIPE ignored, ends the
        // typing without a report.
        if (n <= 0) return;
        text.remove_prefix(static_cast<size_t>(n));
    }
}

void child::end_input() {
    close(in_);
    in_ = -1;
}

void child::signal(int sig) { kill(pid_, sig); }

bool child::read_some() {
    if (out_ < 0) return false;
    pollfd p = {out_, POLLIN, 0};
    // A timeout or poll error is treated like the end of output.
    if (poll(&p, 1, hang_guard_ms) <= 0) return false;
    char buf[4096];
    ssize_t n = read(out_, buf, sizeof buf);
    if (n <= 0) return false;
    screen_.append(buf, static_cast<size_t>(n));
    return true;
}

bool child::wait_for(std::string_view text, size_t from) {
    // Each pass looks only where a new match can start, so a long screen
    // is searched once.
    while (screen_.find(text, from) == std::string::npos) {
        // With 10 bytes on screen and a 3-byte text, the next search starts at 8, since any match
        // starting at 7 or earlier lies within text already searched.
        if (screen_.size() >= text.size()) from = std::max(from, screen_.size() - text.size() + 1);
        if (!read_some()) return false;
    }
    return true;
}

bool child::wait_until_waiting_for_input() {
    fs::path tasks = fs::path("/proc") / std::to_string(pid_) / "task";
    for (int waited = 0; waited < hang_guard_ms; ++waited) {
        int untaken = 0;
        // untaken counts bytes still in the input pipe; a thread sleeping in a poll-named kernel
        // function only counts once that is zero.
        ioctl(in_, FIONREAD, &untaken);
        std::error_code ec;
        if (untaken == 0)
            for (const fs::directory_entry& t : fs::directory_iterator(tasks, ec))
                if (read_file(t.path() / "wchan").find("poll") != std::string::npos) return true;
        usleep(1000);
    }
    return false;
}

bool child::wait_until_blocked_writing_screen() {
    // The kernel names where each thread sleeps: a writer held up by a full
    // pipe sleeps in pipe_write (anon_pipe_write on newer kernels).
    fs::path tasks = fs::path("/proc") / std::to_string(pid_) / "task";
    for (int waited = 0; waited < hang_guard_ms; ++waited) {
        std::error_code ec;
        for (const fs::directory_entry& t : fs::directory_iterator(tasks, ec))
            if (read_file(t.path() / "wchan").find("pipe_write") != std::string::npos) return true;
        // A task folder that cannot be listed, as when the process is gone, ends the wait at once.
        if (ec) return false;
        usleep(1000);
    }
    return false;
}

bool child::wait_until_sleeping_in(std::string_view kernel_function) {
    fs::path tasks = fs::path("/proc") / std::to_string(pid_) / "task";
    for (int waited = 0; waited < hang_guard_ms; ++waited) {
        std::error_code ec;
        for (const fs::directory_entry& t : fs::directory_iterator(tasks, ec))
            if (read_file(t.path() / "wchan").find(kernel_function) != std::string::npos) return true;
        if (ec) return false;
        usleep(1000);
    }
    return false;
}

bool child::wait_until_read_more_than(unsigned long long bytes) {
    fs::path io = fs::path("/proc") / std::to_string(pid_) / "io";
    for (int waited = 0; waited < hang_guard_ms; ++waited) {
        std::string text = read_file(io);
        size_t at = text.find("rchar:");
        if (at == std::string::npos) return false;
        // The 6 skips "rchar:"; strtoull skips the spaces before the number.
        if (std::strtoull(text.c_str() + at + 6, nullptr, 10) > bytes) return true;
        usleep(1000);
    }
    return false;
}

void child::close_screen() {
    close(out_);
    out_ = -1;
}

namespace {
// True when sig waits in a "SigPnd:" or "ShdPnd:" line of a status file.
bool pending_in(const std::string& status, int sig) {
    for (const char* key : {"SigPnd:", "ShdPnd:"}) {
        size_t at = status.find(key);
        if (at == std::string::npos) continue;
        unsigned long long mask = std::strtoull(status.c_str() + at + std::strlen(key), nullptr, 16);
        // Signal sig is bit sig - 1 of the hexadecimal mask: SIGINT, 2, is 0x2.
        if (mask & (1ull << (sig - 1))) return true;
    }
    return false;
}
}  // namespace

void child::signal_and_wait_for_delivery(int sig) {
    kill(pid_, sig);
    // Two signals of a kind sent before the first is delivered merge into one.
    fs::path proc = fs::path("/proc") / std::to_string(pid_);
    for (int waited = 0; waited < hang_guard_ms; ++waited) {
        bool pending = pending_in(read_file(proc / "status"), sig);
        std::error_code ec;
        for (const fs::directory_entry& t : fs::directory_iterator(proc / "task", ec))
            pending = pending || pending_in(read_file(t.path() / "status"), sig);
        // Returns quietly, without a report, once no status shows the signal pending.
        if (!pending) return;
        usleep(1000);
    }
}

int child::finish() {
    // Draining to end of file first keeps a child blocked on a full screen pipe from stalling
    // waitpid forever.
    while (read_some()) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // SIGKILL, 9, gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

std::string strace_program() {
    // Each PATH folder is tried in order; the first with an executable strace wins.
    std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(path, folder, ':'))
        if (::access((fs::path(folder) / "strace").c_str(), X_OK) == 0) return fs::path(folder) / "strace";
    return "";
}

std::filesystem::path fresh_folder() {
    char name[] = "/tmp/tarvo-process-XXXXXX";
    return mkdtemp(name);
}

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A missing file gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace tarvo::process_testing
