#include "persist/safe_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/dos_path.h"
#include "platform/fd_io.h"

namespace tarvo {

namespace {

// The first line of a mark, so that a file of something else is never taken for one.
constexpr std::string_view mark_header = "tarvo renames 1";
constexpr size_t longest_mark = 65536;
constexpr int temporary_attempts = 100;

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string base_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The file name a temporary of ours ("name.PID.N.tmp") stands for, or the
// empty text for any other name.
std::string target_of_temporary(std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    if (!name.ends_with(suffix)) return {};
    name.remove_suffix(suffix.size());
    for (int number = 0; number < 2; ++number) {
        size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || !all_digits(name.substr(dot + 1))) return {};
        name = name.substr(0, dot);
    }
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return {};
    return std::string(name);
}

// A new file beside path with a name of its own, created exclusively: a link
// or a file left at the name by anyone is never written through or over.
int create_temporary(const std::string& path, std::string& temporary) {
    std::string stem = path + "." + std::to_string(::getpid()) + ".";
    for (int n = 0; n < temporary_attempts; ++n) {
        temporary = stem + std::to_string(n) + ".tmp";
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes content to a temporary of path and syncs it; temporary names it.
bool write_temporary(const std::string& path, const std::string& content, std::string_view shown,
                     std::string& temporary, std::string& why) {
    int fd = create_temporary(path, temporary);
    if (fd < 0) {
        why = std::string(shown) + ": " + std::strerror(errno);
        temporary.clear();
        return false;
    }
    bool ok = write_fully(fd, content) && ::fsync(fd) == 0;
    int failure = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        why = std::string(shown) + ": " + std::strerror(failure);
        ::unlink(temporary.c_str());
        temporary.clear();
    }
    return ok;
}

// Makes the renames and removals in a folder durable.
bool sync_folder(const std::string& folder, std::string& why) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (!ok) why = folder + ": " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

// Removes the temporaries of ours that stand for one of targets.
void remove_left_temporaries(const std::string& folder, const std::vector<std::string>& targets) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        std::string target = target_of_temporary(e->d_name);
        if (!target.empty() && std::find(targets.begin(), targets.end(), target) != targets.end())
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

// True when the file at path holds exactly content. Reading it back is much
// cheaper than writing and renaming, and a session's end often writes what
// is already there. A link holds nothing: it is replaced.
bool holds_exactly(const std::string& path, const std::string& content) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == content.size();
    if (same) {
        std::string now;
        same = read_fully(fd, now) && now == content;
    }
    ::close(fd);
    return same;
}

// The temporaries a mark names, or false when it is no whole mark.
bool read_mark(int fd, std::vector<std::string>& temporaries) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) > longest_mark)
        return false;
    std::string text;
    if (!read_fully(fd, text) || text.size() > longest_mark) return false;
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (lines.size() < 2 || lines.front() != mark_header || lines.back() != "end") return false;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        if (target_of_temporary(lines[i]).empty()) return false;
        temporaries.push_back(lines[i]);
    }
    return true;
}

}  // namespace

void file_batch::add(std::string_view dos_path, std::string content) {
    files_.push_back({std::string(dos_path), resolve_dos_path(dos_path), std::move(content), {}});
}

bool file_batch::write_temporaries(std::string& why) {
    // A folder in the place of a file would stop its rename: found now, the
    // old files are all kept.
    for (const pending& f : files_) {
        struct stat st;
        if (::lstat(f.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            why = f.dos_path + ": " + std::strerror(EISDIR);
            return false;
        }
    }
    for (pending& f : files_) {
        if (!write_temporary(f.path, f.content, f.dos_path, f.temporary, why)) {
            discard_temporaries();
            return false;
        }
    }
    return true;
}

void file_batch::discard_temporaries() {
    for (pending& f : files_) {
        if (!f.temporary.empty()) ::unlink(f.temporary.c_str());
        f.temporary.clear();
    }
}

bool file_batch::rename_all(std::string& why) {
    for (pending& f : files_) {
        if (std::rename(f.temporary.c_str(), f.path.c_str()) != 0) {
            why = f.dos_path + ": " + std::strerror(errno);
            return false;
        }
        f.temporary.clear();
    }
    return true;
}

bool file_batch::commit(std::string& why) {
    // Files that already hold their content are left as they are.
    std::erase_if(files_, [](const pending& f) { return holds_exactly(f.path, f.content); });
    if (!write_temporaries(why)) return false;
    if (rename_all(why)) return true;
    discard_temporaries();
    return false;
}

bool file_batch::commit_marked(std::string_view mark_dos_path, std::string& why) {
    std::string mark = resolve_dos_path(mark_dos_path);
    std::string folder = folder_of(mark);
    if (!finish_marked_renames(mark_dos_path, why)) return false;
    std::vector<std::string> targets{base_of(mark)};
    for (const pending& f : files_) targets.push_back(base_of(f.path));
    remove_left_temporaries(folder, targets);
    // With any earlier set completed, a file that holds its content already
    // is the same in the old set and the new one.
    std::erase_if(files_, [](const pending& f) { return holds_exactly(f.path, f.content); });
    // One rename is whole by itself: one file needs no mark.
    if (files_.size() <= 1) return commit(why);
    if (!write_temporaries(why)) return false;
    std::string text(mark_header);
    text += '\n';
    for (const pending& f : files_) text += base_of(f.temporary) + '\n';
    text += "end\n";
    std::string mark_temporary;
    if (!write_temporary(mark, text, mark_dos_path, mark_temporary, why)) {
        discard_temporaries();
        return false;
    }
    if (std::rename(mark_temporary.c_str(), mark.c_str()) != 0) {
        why = std::string(mark_dos_path) + ": " + std::strerror(errno);
        ::unlink(mark_temporary.c_str());
        discard_temporaries();
        return false;
    }
    if (!sync_folder(folder, why)) {
        ::unlink(mark.c_str());
        discard_temporaries();
        return false;
    }
    // From here on the new set is the one that stands: a rename that fails
    // now leaves the mark for the next finish_marked_renames to complete.
    if (!rename_all(why) || !sync_folder(folder, why)) return false;
    ::unlink(mark.c_str());
    return true;
}

bool finish_marked_renames(std::string_view mark_dos_path, std::string& why) {
    std::string mark = resolve_dos_path(mark_dos_path);
    int fd = ::open(mark.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        if (errno != ELOOP) {
            why = std::string(mark_dos_path) + ": " + std::strerror(errno);
            return false;
        }
    }
    std::vector<std::string> temporaries;
    bool whole = fd >= 0 && read_mark(fd, temporaries);
    if (fd >= 0) ::close(fd);
    if (whole) {
        // The mark was put in place only after every temporary was synced:
        // one that is missing has been renamed already.
        std::string folder = folder_of(mark);
        for (const std::string& t : temporaries) {
            std::string from = folder + "/" + t;
            struct stat st;
            if (::lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            std::string to = folder + "/" + target_of_temporary(t);
            if (std::rename(from.c_str(), to.c_str()) != 0) {
                why = to + ": " + std::strerror(errno);
                return false;
            }
        }
        if (!sync_folder(folder, why)) return false;
    }
    ::unlink(mark.c_str());
    return true;
}

bool ensure_folder_of(std::string_view dos_path, std::string& why) {
    std::string folder = folder_of(resolve_dos_path(dos_path));
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        why = folder + ": not a folder";
        return false;
    }
    if (::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST) return true;
    why = folder + ": " + std::strerror(errno);
    return false;
}

bool dos_folder_exists(std::string_view dos_path) {
    struct stat st;
    return ::stat(folder_of(resolve_dos_path(dos_path)).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool write_file_safely(std::string_view dos_path, const std::string& content, std::string& why) {
    if (!ensure_folder_of(dos_path, why)) return false;
    file_batch batch;
    batch.add(dos_path, content);
    return batch.commit(why);
}

bool dos_file_exists(std::string_view dos_path) {
    struct stat st;
    return ::stat(resolve_dos_path(dos_path).c_str(), &st) == 0;
}

void remove_dos_file(std::string_view dos_path) { ::unlink(resolve_dos_path(dos_path).c_str()); }

bool read_whole_file(std::string_view dos_path, std::string& content) {
    std::FILE* f = std::fopen(resolve_dos_path(dos_path).c_str(), "rb");
    if (!f) return false;
    content.clear();
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

}  // namespace tarvo
