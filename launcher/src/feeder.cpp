/*
 * Runs a program with its stdin on a pipe and passes it the feeder's source one line at a time.
 * After each line it waits until the program has drained the pipe before sending the next.
 * Whatever is still in the pipe when the program exits goes back to the front of pending_, so the
 * next run gets it first. restart_notice works separately: it finds a script line's top-level
 * forms and builds a message when forms follow one that restarts the interpreter.
 */
#include "feeder.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "process.h"

namespace launcher {

namespace {

// The interpreter reads at most this much at a time.
constexpr size_t max_chunk = 4096;

// FIONREAD gives the bytes still in the pipe; an error is treated as an empty pipe.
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

// A read of 0, or any error but EINTR, ends the source for good; after EINTR the next call simply
// reads again.
void input_feeder::read_source() {
    char buf[65536];
    ssize_t n = ::read(source_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return;
    if (n <= 0) source_ended_ = true;
    else pending_.append(buf, static_cast<size_t>(n));
}

// The next line (with its line end), or the last unfinished one at the end.
std::string input_feeder::next_chunk() {
    // For example, pending "ab\ncd" gives "ab\n" first. "cd" is held until the source has ended. A
    // line longer than 4096 bytes goes out in 4096-byte pieces.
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

// The result is cached in done_. ECHILD means there is no such child left to wait for, so the run
// counts as finished with status 0.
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

// The pause starts at 20 µs and doubles while under 1 ms, so it settles at 1.28 ms between checks.
void input_feeder::wait_until_taken(int read_end, pid_t pid) {
    long pause = 20000;
    while (unread(read_end) > 0 && !child_done(pid)) {
        pause_for(pause);
        if (pause < 1000000) pause *= 2;
    }
}

// Pieces of a long line are joined in partial_; last_line_ changes only once a whole line, ending
// in "\n", has been taken.
void input_feeder::taken(const std::string& chunk) {
    partial_ += chunk;
    if (!partial_.empty() && partial_.back() == '\n') {
        last_line_ = std::move(partial_);
        partial_.clear();
    }
}

// Per-run state is reset first. pending_ and source_ended_ are not reset, so input left from an
// earlier run is fed before new input from the source.
int input_feeder::run(const std::string& program, const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return 127;
    int read_end = fds[0];
    int write_end = fds[1];
    done_ = false;
    status_ = 0;
    last_line_.clear();
    partial_.clear();
    pid_t pid = start_program(program, args, read_end);
    if (pid < 0) {
        ::close(read_end);
        ::close(write_end);
        return 127;
    }
    while (!child_done(pid)) {
        // Once the write end is closed, the loop only waits for the child: EINTR retries, and any
        // other error ends the run with status 0.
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
                // With the write end closed, the program sees the end of its input.
                write_end = -1;
                continue;
            }
            // Polling for only 10 ms keeps the loop checking the child while the source is idle.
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
        // A chunk counts as taken only when all of it was written and the pipe is empty again. If
        // the child exits with bytes still queued, they are read back below.
        if (done == chunk.size() && unread(read_end) == 0) taken(chunk);
    }
    // What the program had not taken yet belongs to the next run.
    std::string left;
    // The read-back text is inserted ahead of pending_, so the next run sees it before anything
    // read from the source later.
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

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool is_delimiter(char c) { return is_blank(c) || c == '(' || c == ')' || c == '"' || c == ';' || c == '\''; }

// One top-level form of a line: where it ends, and whether it names an
// operator that restarts the interpreter.
struct form_span {
    size_t end;
    bool restarts;
};

// Compares in ASCII upper case, so "refresh" and "Load-Font" both match.
bool names_restart(std::string_view atom) {
    std::string upper;
    for (char c : atom) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return upper == "REFRESH" || upper == "LOAD-FONT";
}

// The forms that end on the line, read much as the reader reads them: lists,
// strings, characters (#\x) and comments. A ")" with no "(" before it ends a
// form begun on an earlier line.
std::vector<form_span> top_level_forms(std::string_view line) {
    std::vector<form_span> forms;
    // depth counts open parentheses, and a form ends only when depth is back at 0. In "(a (b)) c",
    // the forms end at 7 and 9. restarts collects every atom seen until its form ends.
    int depth = 0;
    bool restarts = false;
    size_t i = 0;
    auto form_ends = [&](size_t end) {
        if (depth == 0) {
            forms.push_back({end, restarts});
            restarts = false;
        }
    };
    while (i < line.size()) {
        char c = line[i];
        if (is_blank(c) || c == '\'' || c == '`' || c == ',') {
            ++i;
        } else if (c == ';') {
            break;
        } else if (c == '(') {
            ++depth;
            ++i;
        } else if (c == ')') {
            // A ")" with nothing open keeps depth at 0 and ends a form.
            depth = depth > 0 ? depth - 1 : 0;
            form_ends(++i);
        } else if (c == '"') {
            size_t close = line.find('"', i + 1);
            // A string with no closing quote on the line ends the scan, so it is not a form of
            // this line.
            if (close == std::string_view::npos) break;  // goes on past the line
            i = close + 1;
            form_ends(i);
        } else if (c == '#' && i + 1 < line.size() && line[i + 1] == '\\') {
            // "#\" and the next character are one form, so "#\(" does not open a list.
            i = std::min(i + 3, line.size());
            form_ends(i);
        } else {
            size_t start = i;
            while (i < line.size() && !is_delimiter(line[i])) ++i;
            if (names_restart(line.substr(start, i - start))) restarts = true;
            form_ends(i);
        }
    }
    return forms;
}

// The line without its end, blanks and a comment: empty when nothing is in it.
bool holds_forms(std::string_view text) {
    // True at the first character that is neither blank nor the start of a comment.
    for (char c : text) {
        if (c == ';') return false;
        if (!is_blank(c)) return true;
    }
    return false;
}

std::string shown(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    std::string out;
    for (char c : text) {
        // Control characters other than Tab are shown in caret notation: character 27 becomes "^["
        // (27 + 64 is '[').
        if (static_cast<unsigned char>(c) < 32 && c != '\t') out += {'^', static_cast<char>(c + 64)};
        else out += c;
    }
    return out;
}

}  // namespace

// The notice is left out for a line with no forms, or with nothing after its last form when that
// is the only form or the one that restarts. "(refresh) (foo)" gets a notice; "(foo) (refresh)"
// does not.
std::string restart_notice(std::string_view line) {
    std::vector<form_span> forms = top_level_forms(line);
    if (forms.empty()) return "";
    // Text after the last complete form, such as the unfinished "(foo" in "(refresh) (foo", still
    // counts as more.
    bool more = holds_forms(line.substr(forms.back().end));
    if (!more && (forms.size() == 1 || forms.back().restarts)) return "";
    return "tarvo restarted during the line \"" + shown(line) +
           "\"; what followed the form that restarted it is not run";
}

}  // namespace launcher
