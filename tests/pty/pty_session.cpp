/*
 * Runs a program from the test program's own folder under a pseudo-terminal and records every byte
 * it writes, so tests can type keys and wait for text. work_folder makes a temporary folder
 * holding an empty tarvo.lib and empty temp and fonts folders, and deletes it with its contents
 * when destroyed. type first waits until the program has switched the terminal out of canonical
 * mode, the sign that its line editor is reading. The wait_ calls read output into out_ and move
 * seen_ past each match, so a later wait only finds newer text. wait_exit drains the output and
 * reaps the child; the destructor kills one still running.
 */
#include "pty_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tarvo::testing {

namespace fs = std::filesystem;

namespace {

// Only a guard against hangs: the checks never depend on how fast things go.
constexpr auto guard_time = std::chrono::seconds(60);

// The programs under test sit beside this test program.
fs::path build_program(const std::string& name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

}  // namespace

// mkdtemp fills in the XXXXXX of pattern in place, so path_ is taken from pattern afterwards; if
// it fails, the process aborts.
work_folder::work_folder() {
    std::string pattern = (fs::temp_directory_path() / "tarvo-pty-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    // Constructing the ofstream creates tarvo.lib as an empty file.
    std::ofstream(path_ / "tarvo.lib").flush();
    fs::create_directory(path_ / "temp");
    fs::create_directory(path_ / "fonts");
}

work_folder::~work_folder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

pty_session::pty_session(const fs::path& dir, std::vector<std::pair<std::string, std::string>> env,
                         const std::string& name, unsigned short columns) {
    std::string program = build_program(name).string();
    winsize size{};
    size.ws_row = 40;
    size.ws_col = columns;
    // The child gets the terminal as its controlling terminal, sized 40 rows by columns; the
    // parent gets the master side in fd_.
    pid_ = forkpty(&fd_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        // In the child, exit code 126 means chdir failed and 127 means exec failed. The caller's
        // env is applied last, so it overrides HOME, TERM and LC_ALL; EDITRC and INPUTRC are
        // removed so the line editor reads no rc file they name.
        if (chdir(dir.c_str()) != 0) _exit(126);
        setenv("HOME", dir.c_str(), 1);
        setenv("TERM", "xterm", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("EDITRC");
        unsetenv("INPUTRC");
        for (auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // A failed fork marks the session ended, so the destructor sends no signal.
    if (pid_ < 0) ended_ = true;
}

pty_session::~pty_session() {
    if (pid_ > 0 && !ended_) {
        // The child is reaped after SIGKILL, so no zombie is left behind.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
}

bool pty_session::wait_until_editing() {
    auto give_up = std::chrono::steady_clock::now() + guard_time;
    for (;;) {
        termios modes{};
        // While ICANON is still set, pump(10) keeps reading output so the wait sees new text; the
        // wait fails on the guard time or when the session ends.
        if (tcgetattr(fd_, &modes) == 0 && (modes.c_lflag & ICANON) == 0) return true;
        if (std::chrono::steady_clock::now() > give_up || !pump(10)) return false;
    }
}

bool pty_session::wait_until_running() {
    auto give_up = std::chrono::steady_clock::now() + guard_time;
    for (;;) {
        termios modes{};
        if (tcgetattr(fd_, &modes) == 0 && (modes.c_lflag & ICANON) != 0) return true;
        if (std::chrono::steady_clock::now() > give_up || !pump(10)) return false;
    }
}

void pty_session::type(std::string_view keys) {
    // If the editor never takes the terminal, the keys are dropped and the next wait_for reports
    // the failure.
    if (wait_until_editing()) press(keys);
}

void pty_session::press(std::string_view keys) {
    while (!keys.empty() && fd_ >= 0) {
        ssize_t n = write(fd_, keys.data(), keys.size());
        // Writes interrupted by a signal are retried; partial writes continue with the rest; an
        // error or a zero-byte write stops sending.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        keys.remove_prefix(static_cast<size_t>(n));
    }
}

bool pty_session::pump(int wait_ms) {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    int ready = poll(&p, 1, wait_ms);
    // Returns true while waiting may go on (nothing ready yet, or a signal arrived) and false once
    // reading fails or hits end of file.
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return true;
    char buf[4096];
    ssize_t n = read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) return false;  // the session has ended and closed its terminal
    out_.append(buf, static_cast<size_t>(n));
    return true;
}

bool pty_session::wait_for(std::string_view text) {
    auto give_up = std::chrono::steady_clock::now() + guard_time;
    for (;;) {
        // A match moves seen_ past it, so repeated text must appear again to match again.
        size_t at = out_.find(text, seen_);
        if (at != std::string::npos) {
            seen_ = at + text.size();
            return true;
        }
        if (std::chrono::steady_clock::now() > give_up || !pump()) return false;
    }
}

bool pty_session::wait_for_value(std::string_view value, int next_prompt) {
    // The terminal turns each line feed written into CR LF.
    std::string expected(value);
    // For value "3" and next prompt 2, the awaited text is "3\r\r\n\r\r\n[2]> ".
    expected += "\r\r\n\r\r\n[" + std::to_string(next_prompt) + "]> ";
    return wait_for(expected);
}

int pty_session::wait_exit() {
    if (pid_ <= 0) return -1;
    auto give_up = std::chrono::steady_clock::now() + guard_time;
    // Output is drained until the terminal closes or the guard time passes; then waitpid with
    // WNOHANG is retried every 50 ms.
    while (pump() && std::chrono::steady_clock::now() < give_up) {
    }
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            ended_ = true;
            // A child killed by a signal reports -1, as does a timeout.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::chrono::steady_clock::now() > give_up) return -1;
        poll(nullptr, 0, 50);
    }
}

std::string pty_session::shown() const {
    std::string s;
    for (unsigned char c : out_) {
        // Shows each line feed as \n plus a real line break, and control bytes and DEL as \xNN;
        // bytes of 128 and up pass unchanged, so UTF-8 text stays readable.
        if (c == '\n') s += "\\n\n";
        else if (c < 32 || c == 127) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            s += hex;
        } else s += static_cast<char>(c);
    }
    return s;
}

}  // namespace tarvo::testing
