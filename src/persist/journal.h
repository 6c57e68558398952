// The saved image changes as a whole: one session at a time writes it, under
// a lock in temp, and a save that a kill cut off is completed before the
// image is read again.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

struct interp;
class file_batch;

// The lock of the image in temp, held while the object lives. The lock file
// stays in temp; the lock ends with the process at the latest.
class image_lock {
public:
    image_lock() = default;
    image_lock(image_lock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    image_lock& operator=(image_lock&&) = delete;
    ~image_lock();

    // Takes the lock, waiting a little for another session's save when wait
    // is set. False, with why, when another session holds it or the lock
    // file cannot be opened.
    bool take(bool wait, std::string& why);

private:
    int fd_ = -1;
};

// Writes the image files of the batch as one set, completing a cut-off save
// first; the lock must be held.
bool commit_image(file_batch& batch, std::string& why);

// At a "-c" start, before the image is read: completes a save that a kill cut
// off; the lock is held while the result lives, so that no save changes the
// image while it is being read.
image_lock finish_interrupted_save(interp& I);

// The lock file and the mark of the renames still to do.
inline constexpr std::string_view image_lock_path = ".\\temp\\$lock.dat";
inline constexpr std::string_view image_mark_path = ".\\temp\\$journal.dat";

}  // namespace tarvo
