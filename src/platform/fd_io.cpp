/*
 * Drives one descriptor's write or read to completion: a short count just continues with the rest,
 * and a call cut off by a signal is retried.
 */
#include "platform/fd_io.h"

#include <unistd.h>

#include <cerrno>

namespace tarvo {

bool write_fully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that moves zero bytes would otherwise loop forever; it is reported as a full
            // device.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool read_fully(int fd, std::string& bytes) {
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buf, static_cast<size_t>(n));
    }
}

}  // namespace tarvo
