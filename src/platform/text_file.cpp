#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/dos_path.h"
#include "platform/fd_io.h"
#include "platform/interrupts.h"

namespace tarvo {

bool text_file::open_with(int flags, bool writing) {
    close();
    error_ = 0;
    int fd;
    // A FIFO without a writer blocks the open: a Ctrl-C or a termination
    // ends the wait (the handlers do not restart it).
    do {
        fd = ::open(resolve_dos_path(path_).c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR && !stop_requested());
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    // A folder opens for reading on Linux but is no text file.
    struct stat st;
    bool known = fstat(fd, &st) == 0;
    if (known && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error_ = EISDIR;
        return false;
    }
    adopt(fd, writing);
    if (known) {
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }
    return true;
}

void text_file::adopt(int fd, bool writing) {
    if (!buf_) buf_ = std::make_unique<char[]>(buffer_size);
    fd_ = fd;
    device_ = 0;
    inode_ = 0;
    writing_ = writing;
    hit_end_ = false;
    pos_ = 0;
    len_ = 0;
    waiting_ = 0;
    line_ends_before_buffer_ = 0;
    counted_pos_ = 0;
    counted_line_ends_ = 0;
}

bool text_file::open_read_descriptor(int fd) {
    close();
    error_ = 0;
    int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        error_ = errno;
        return false;
    }
    adopt(copy, false);
    return true;
}

size_t text_file::line_ends_read() {
    if (pos_ < counted_pos_) {  // unread_char went back over counted bytes
        counted_pos_ = 0;
        counted_line_ends_ = 0;
    }
    if (pos_ > counted_pos_) {
        counted_line_ends_ += static_cast<size_t>(std::count(buf_.get() + counted_pos_, buf_.get() + pos_, '\n'));
        counted_pos_ = pos_;
    }
    return line_ends_before_buffer_ + counted_line_ends_;
}

size_t text_file::last_column() const {
    if (!buf_ || pos_ == 0) return 0;
    size_t start = pos_ - 1;
    while (start > 0 && buf_[start - 1] != '\n') --start;
    return pos_ - start;
}

bool text_file::open_read() { return open_with(O_RDONLY, false); }
bool text_file::open_write() { return open_with(O_WRONLY | O_CREAT | O_TRUNC, true); }
bool text_file::open_write_regular() {
    close();
    error_ = 0;
    int fd;
    // Without O_NONBLOCK a FIFO at the name would hold the open up.
    do {
        fd = ::open(resolve_dos_path(path_).c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = fd < 0 && errno != ELOOP && errno != ENXIO ? errno : not_regular;
        if (fd >= 0) ::close(fd);
        return false;
    }
    if (::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, 0) != 0) {
        error_ = errno;
        ::close(fd);
        return false;
    }
    adopt(fd, true);
    return true;
}

bool text_file::open_append() { return open_with(O_WRONLY | O_CREAT | O_APPEND, true); }

bool text_file::close() {
    if (fd_ < 0) return true;
    bool ok = flush();
    if (::close(fd_) != 0 && errno != EINTR) {
        if (ok) error_ = errno;
        ok = false;
    }
    fd_ = -1;
    pos_ = 0;
    len_ = 0;
    return ok;
}

bool text_file::fill() {
    if (fd_ < 0 || writing_ || error_) return false;
    // The whole old buffer has been read: its line ends are counted before
    // the read below overwrites it.
    if (len_ > 0) {
        counted_pos_ = std::min(counted_pos_, len_);
        counted_line_ends_ += static_cast<size_t>(std::count(buf_.get() + counted_pos_, buf_.get() + len_, '\n'));
        counted_pos_ = len_;
    }
    ssize_t n;
    // An endless line (/dev/zero) or a FIFO that keeps its writer waiting
    // gives up when asked to, before reading: no byte is lost.
    do {
        if (stop_requested()) return false;
        n = ::read(fd_, buf_.get(), buffer_size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) error_ = errno;
    if (n <= 0) return false;
    line_ends_before_buffer_ += counted_line_ends_;
    counted_pos_ = 0;
    counted_line_ends_ = 0;
    pos_ = 0;
    len_ = static_cast<size_t>(n);
    hit_end_ = false;
    return true;
}

unsigned char text_file::read_char_slow() {
    if ((pos_ >= len_ && !fill()) || buf_[pos_] == end_of_file_byte) {
        hit_end_ = true;
        return end_of_file_byte;
    }
    return static_cast<unsigned char>(buf_[pos_++]);
}

bool text_file::at_end() {
    if (pos_ >= len_ && !fill()) return true;
    return buf_[pos_] == end_of_file_byte;
}

std::string text_file::read_line() {
    std::string line;
    for (;;) {
        if (pos_ >= len_ && !fill()) return line;
        unsigned char c = static_cast<unsigned char>(buf_[pos_++]);
        if (c == end_of_file_byte) {
            --pos_;  // the end of the data stays the end
            return line;
        }
        if (c == '\n') return line;
        if (c == '\r') {
            if ((pos_ < len_ || fill()) && buf_[pos_] == '\n') ++pos_;
            return line;
        }
        if (line.size() < 255) line.push_back(static_cast<char>(c));
    }
}

bool text_file::write_out(const char* p, size_t n) {
    if (write_fully(fd_, std::string_view(p, n))) return true;
    error_ = errno;
    return false;
}

bool text_file::flush() {
    if (fd_ < 0 || !writing_) return true;
    size_t waiting = waiting_;
    waiting_ = 0;
    // A failure is reported by the write or flush that meets it; a file that
    // failed earlier and holds nothing back loses nothing now.
    if (waiting == 0) return true;
    // What could not be written is dropped: it would fail again and again.
    if (error_) return false;
    return write_out(buf_.get(), waiting);
}

bool text_file::write_slow(std::string_view s) {
    if (fd_ < 0 || !writing_ || error_) return false;
    if (waiting_ + s.size() > buffer_size) {
        if (!flush()) return false;
        if (s.size() >= buffer_size) return write_out(s.data(), s.size());
    }
    std::memcpy(buf_.get() + waiting_, s.data(), s.size());
    waiting_ += s.size();
    return true;
}

bool text_file::same_file(const text_file& other) const {
    return is_open() && other.is_open() && inode_ != 0 && device_ == other.device_ && inode_ == other.inode_;
}

bool text_file::missing() const { return error_ == ENOENT; }

std::string text_file::error_text() const {
    if (error_ == not_regular) return "Not a regular file";
    return error_ ? std::strerror(error_) : "";
}

}  // namespace tarvo
