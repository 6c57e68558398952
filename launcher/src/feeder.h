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

private:
    void read_source();
    std::string next_chunk();
    bool child_done(pid_t pid);
    void wait_until_taken(int read_end, pid_t pid);

    int source_;
    std::string pending_;
    bool source_ended_ = false;
    bool done_ = false;
    int status_ = 0;
};

}  // namespace launcher
