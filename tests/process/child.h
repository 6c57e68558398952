// A real tarvo process with pipes for its keyboard and screen, for tests that
// send it real signals or give it real resource limits.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::process_testing {

// The program under test, from the command line of the test program.
extern std::string tarvo_program;

struct child_options {
    std::vector<std::string> args;
    std::vector<std::string> env;  // NAME=VALUE added to the environment
    long file_size_limit = -1;     // RLIMIT_FSIZE in bytes; the program must survive it itself
    long address_space_limit = -1; // RLIMIT_AS in bytes
    long stack_limit = -1;         // RLIMIT_STACK in bytes; -2 for none
    // A program that runs tarvo (its full path first, then its arguments),
    // such as strace: the command is this followed by tarvo and args.
    std::vector<std::string> wrapper;
};

class child {
public:
    child(const std::filesystem::path& folder, const child_options& options = {});
    ~child();
    child(const child&) = delete;
    child& operator=(const child&) = delete;

    void type(std::string_view text);  // writes to its standard input
    void end_input();                   // closes its standard input
    void signal(int sig);
    // Sends sig and returns once the process has taken it.
    void signal_and_wait_for_delivery(int sig);
    // Reads its screen until text has appeared after the position given;
    // false when its output ended first. The whole screen so far is screen().
    bool wait_for(std::string_view text, size_t from = 0);
    // Waits until it has taken everything typed and sleeps waiting for more.
    bool wait_until_waiting_for_input();
    // Waits, reading nothing, until the process is held up writing its
    // screen because the pipe is full.
    bool wait_until_blocked_writing_screen();
    // Waits until one of its threads sleeps in a kernel function whose name
    // holds the text (as /proc shows it: wait_for_partner for the open of a
    // FIFO without a writer).
    bool wait_until_sleeping_in(std::string_view kernel_function);
    // Waits until it has read more than this many bytes from files.
    bool wait_until_read_more_than(unsigned long long bytes);
    // Stops reading its screen, as head does when it has had enough.
    void close_screen();
    // Reads the rest of the screen and waits for the exit; the exit code,
    // or 128 + the signal that killed it.
    int finish();
    const std::string& screen() const { return screen_; }
    pid_t pid() const { return pid_; }

private:
    bool read_some();
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string screen_;
};

// The full path of strace, or empty when it is not installed.
std::string strace_program();

// A fresh empty working folder.
std::filesystem::path fresh_folder();
std::string read_file(const std::filesystem::path& p);

}  // namespace tarvo::process_testing
