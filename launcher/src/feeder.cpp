#include "feeder.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "process.h"

namespace launcher {

namespace {

// The interpreter reads at most this much at a time.
constexpr size_t max_chunk = 4096;

size_t unread(int read_end) {
    int n = 0;
    if (::ioctl(read_end, FIONREAD, &n) != 0 || n < 0) return 0;
    return static_cast<size_t>(n);
}

void pause_for(long nanoseconds) {
    timespec t{0, nanoseconds};
    ::nanosleep(&t, nullptr);
}

}  // namespace

void input_feeder::read_source() {
    char buf[65536];
    ssize_t n = ::read(source_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return;
    if (n <= 0) source_ended_ = true;
    else pending_.append(buf, static_cast<size_t>(n));
}

// The next line (with its line end), or the last unfinished one at the end.
std::string input_feeder::next_chunk() {
    size_t end = pending_.find('\n');
    if (end == std::string::npos) {
        if (!source_ended_) return {};
        end = pending_.size();
    } else {
        ++end;
    }
    end = std::min(end, max_chunk);
    std::string chunk = pending_.substr(0, end);
    pending_.erase(0, end);
    return chunk;
}

bool input_feeder::child_done(pid_t pid) {
    if (done_) return true;
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno == ECHILD)) {
        done_ = true;
        status_ = r == pid ? status : 0;
    }
    return done_;
}

void input_feeder::wait_until_taken(int read_end, pid_t pid) {
    long pause = 20000;
    while (unread(read_end) > 0 && !child_done(pid)) {
        pause_for(pause);
        if (pause < 1000000) pause *= 2;
    }
}

int input_feeder::run(const std::string& program, const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return 127;
    int read_end = fds[0];
    int write_end = fds[1];
    done_ = false;
    status_ = 0;
    pid_t pid = start_program(program, args, read_end);
    if (pid < 0) {
        ::close(read_end);
        ::close(write_end);
        return 127;
    }
    while (!child_done(pid)) {
        if (write_end < 0) {
            int status = 0;
            if (::waitpid(pid, &status, 0) == pid) {
                done_ = true;
                status_ = status;
            } else if (errno != EINTR) {
                done_ = true;
            }
            continue;
        }
        std::string chunk = next_chunk();
        if (chunk.empty()) {
            if (source_ended_) {
                ::close(write_end);  // the end of the input reaches the program
                write_end = -1;
                continue;
            }
            pollfd p{source_, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) read_source();
            continue;
        }
        size_t done = 0;
        while (done < chunk.size()) {
            ssize_t n = ::write(write_end, chunk.data() + done, chunk.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        wait_until_taken(read_end, pid);
    }
    // What the program had not taken yet belongs to the next run.
    std::string left;
    for (size_t n = unread(read_end); n > 0; n = unread(read_end)) {
        std::string buf(n, '\0');
        ssize_t got = ::read(read_end, buf.data(), n);
        if (got <= 0) break;
        left.append(buf, 0, static_cast<size_t>(got));
    }
    pending_.insert(0, left);
    ::close(read_end);
    if (write_end >= 0) ::close(write_end);
    return exit_code_of(status_);
}

}  // namespace launcher
