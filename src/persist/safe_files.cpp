#include "persist/safe_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/dos_path.h"

namespace tarvo {

namespace {

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool write_all(const std::string& path, const std::string& content, std::string_view shown, std::string& why) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::string(shown) + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = std::string(shown) + ": " + std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        why = std::string(shown) + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// True when the file at path holds exactly content. Reading it back is much
// cheaper than writing and renaming, and a session's end often writes what
// is already there.
bool holds_exactly(const std::string& path, const std::string& content) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == content.size();
    if (same) {
        std::string now(content.size(), '\0');
        size_t done = 0;
        while (done < now.size()) {
            ssize_t n = ::read(fd, now.data() + done, now.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        same = done == now.size() && now == content;
    }
    ::close(fd);
    return same;
}

}  // namespace

void file_batch::add(std::string_view dos_path, std::string content) {
    files_.push_back({std::string(dos_path), resolve_dos_path(dos_path), std::move(content)});
}

bool file_batch::commit(std::string& why) {
    // Files that already hold their content are left as they are.
    std::erase_if(files_, [](const pending& f) { return holds_exactly(f.path, f.content); });
    std::vector<std::string> written;
    auto discard = [&] {
        for (const auto& t : written) ::unlink(t.c_str());
    };
    for (const auto& f : files_) {
        std::string temporary = f.path + ".tmp";
        if (!write_all(temporary, f.content, f.dos_path, why)) {
            ::unlink(temporary.c_str());
            discard();
            return false;
        }
        written.push_back(temporary);
    }
    for (size_t i = 0; i < files_.size(); ++i) {
        if (std::rename(written[i].c_str(), files_[i].path.c_str()) != 0) {
            why = files_[i].dos_path + ": " + std::strerror(errno);
            for (size_t j = i; j < written.size(); ++j) ::unlink(written[j].c_str());
            return false;
        }
    }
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
