// A tarvo session on a pseudo-terminal, driven key by key as a user would.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::testing {

namespace keys {
constexpr std::string_view up = "\x1b[A", down = "\x1b[B", right = "\x1b[C", left = "\x1b[D";
constexpr std::string_view home = "\x1b[H", end = "\x1b[F";
constexpr std::string_view backspace = "\x7f", tab = "\t", enter = "\r";
constexpr std::string_view ctrl_c = "\x03", ctrl_d = "\x04", ctrl_u = "\x15", ctrl_w = "\x17";
}  // namespace keys

// A fresh working folder (an empty tarvo.lib, temp/, fonts/), removed at the end.
class work_folder {
public:
    work_folder();
    ~work_folder();
    work_folder(const work_folder&) = delete;
    work_folder& operator=(const work_folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class pty_session {
public:
    // Starts build/tarvo (or another program of the build folder, such as
    // tarvo-session) in dir on a new terminal of the given width, with the
    // given environment variables set (HOME is dir unless given).
    pty_session(const std::filesystem::path& dir, std::vector<std::pair<std::string, std::string>> env,
                const std::string& program = "tarvo", unsigned short columns = 200);
    ~pty_session();
    pty_session(const pty_session&) = delete;
    pty_session& operator=(const pty_session&) = delete;

    // Types the keys once the editor reads the terminal key by key. Keys
    // that came earlier would meet the kernel's own line editing, which the
    // editor leaves in place between lines.
    void type(std::string_view keys);
    // Writes the keys at once, whoever reads the terminal: a Ctrl-C while a
    // form runs reaches the session as the terminal's interrupt signal.
    void press(std::string_view keys);
    // Waits until the editor has handed its line over and given the terminal
    // back (a form typed runs). False at the end or after the guard time.
    bool wait_until_running();
    // Waits until text appears in the output after what earlier waits
    // matched. False when the session ends or a generous guard time passes
    // without it (a hang, not a slow machine).
    bool wait_for(std::string_view text);
    // Waits for the value a form printed and the numbered prompt after it.
    bool wait_for_value(std::string_view value, int next_prompt);
    // Waits for the end of the session and gives its exit code (-1 when it
    // did not end normally or within the guard time).
    int wait_exit();
    // Everything written so far, escapes made visible, for failure messages.
    std::string shown() const;
    const std::string& output() const { return out_; }

private:
    bool pump(int wait_ms = 200);  // reads what is there, waiting a little; false at the end
    bool wait_until_editing();

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string out_;
    size_t seen_ = 0;
    bool ended_ = false;
};

}  // namespace tarvo::testing
