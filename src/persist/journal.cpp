/*
 * Guards the saved image with an exclusive flock on a lock file in temp, and completes renames
 * that a kill cut off. finish_interrupted_save waits for that lock, then finishes the mark, and
 * returns the lock by move so it stays held while the image is read.
 */
#include "persist/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "persist/safe_files.h"
#include "platform/dos_path.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Another session's save takes milliseconds; a lock held longer than this
// belongs to something else, and waiting on would hang the start.
constexpr int lock_wait_steps = 500;
// Ten milliseconds per step: 500 sleeps between 501 tries, about five seconds in all.
constexpr long lock_wait_step_ns = 10'000'000;

}  // namespace

image_lock::~image_lock() {
    if (fd_ >= 0) ::close(fd_);
}

bool image_lock::take(bool wait, std::string& why) {
    std::string path = resolve_dos_path(image_lock_path);
    // O_NOFOLLOW makes a link at the lock path fail to open instead of locking its target.
    int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::string(image_lock_path) + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = std::string(image_lock_path) + ": not a regular file";
        return false;
    }
    for (int step = 0;; ++step) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        // EINTR counts as a busy try, so a signal costs one step, not the whole wait.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            why = std::string(image_lock_path) + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        // Without wait, the first busy try already fails.
        if (!wait || step == lock_wait_steps) {
            why = "the image is in use by another session";
            ::close(fd);
            return false;
        }
        timespec pause = {0, lock_wait_step_ns};
        ::nanosleep(&pause, nullptr);
    }
    fd_ = fd;
    return true;
}

bool commit_image(file_batch& batch, std::string& why) { return batch.commit_marked(image_mark_path, why); }

image_lock finish_interrupted_save(interp& I) {
    image_lock lock;
    // Without temp there is no image to finish; RESTORE says what is missing.
    if (!dos_folder_exists(image_lock_path)) return lock;
    std::string why;
    // A lock that cannot be taken skips the finish; either failure only warns, and the returned
    // lock may then be unheld.
    if (!lock.take(true, why) || !finish_marked_renames(image_mark_path, why)) {
        I.con.write("Warning : an interrupted save of the session cannot be finished (" + why + ")\r\n");
    }
    return lock;
}

}  // namespace tarvo
