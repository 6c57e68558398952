// Hands piped input to the interpreter one line at a time.
//
// The interpreter reads its input in blocks; whatever it has read ahead is
// lost when it ends for a restart. So when the input is not a terminal (where
// the kernel already hands out one line per read), the launcher keeps the
// input itself and gives the interpreter the next line only once it has taken
// the previous one. Lines it had not taken when it ended go to the next run.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace launcher {

class input_feeder {
public:
    explicit input_feeder(int source_fd) : source_(source_fd) {}

    // Runs the program with its standard input fed from the source; returns
    // its exit code (see exit_code_of).
    int run(const std::string& program, const std::vector<std::string>& args);

    // Input read from the source that no run has taken yet.
    const std::string& pending() const { return pending_; }

    // The line the last run took last (the one it was at when it ended).
    const std::string& last_line_taken() const { return partial_.empty() ? last_line_ : partial_; }

private:
    void read_source();
    std::string next_chunk();
    bool child_done(pid_t pid);
    void wait_until_taken(int read_end, pid_t pid);
    void taken(const std::string& chunk);

    int source_;
    std::string pending_;
    std::string last_line_;  // the last whole line taken
    std::string partial_;    // what was taken of the line after it
    bool source_ended_ = false;
    bool done_ = false;
    int status_ = 0;
};

// When a run restarts, it has taken its last line whole but ran it only up
// to the form that restarted it. The rest is dropped, as at the keyboard: it
// cannot go to the next run, since which form restarted is not known here,
// and a form run twice could restart again. The notice for the screen when
// the line may have held more after that form; empty when it cannot have (a
// single form, or a last form that names REFRESH or LOAD-FONT).
std::string restart_notice(std::string_view line);

}  // namespace launcher
