#include "glyphset.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "console_adapter.h"
#include "device_adapter.h"
#include "dos_path.h"

namespace glyphset {

namespace {

// Closes the font file on every way out of LOAD.
class file_handle {
public:
    explicit file_handle(int fd) : fd_(fd) {}
    file_handle(const file_handle&) = delete;
    file_handle& operator=(const file_handle&) = delete;
    ~file_handle() { reset(-1); }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Frees the transfer buffer on every way out of LOAD.
class buffer_release {
public:
    buffer_release(conventional_memory& memory, std::uint16_t selector) : memory_(memory), selector_(selector) {}
    buffer_release(const buffer_release&) = delete;
    buffer_release& operator=(const buffer_release&) = delete;
    ~buffer_release() { memory_.release(selector_); }

private:
    conventional_memory& memory_;
    std::uint16_t selector_;
};

std::string quoted(std::string_view path) { return "\"" + std::string(path) + "\""; }

outcome open_failure(std::string_view path, int error) {
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG)
        return failure(status_file_not_found,
                       "cannot open font file " + quoted(path) + ": file not found (error 2)");
    return failure(status_access_denied, "cannot open font file " + quoted(path) + ": " +
                                             std::strerror(error) + " (error 5)");
}

// Reads until want bytes or the end of the file; -1 with errno on failure.
long read_fully(int fd, std::uint8_t* into, std::size_t want) {
    std::size_t got = 0;
    while (got < want) {
        ssize_t n = ::read(fd, into + got, want - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long>(got);
}

// Opens the font file at a DOS path for reading: a regular file, or a failure.
outcome open_font_file(std::string_view path, file_handle& file) {
    std::string host_path;
    if (!resolve_dos_path(path, host_path)) return open_failure(path, ENOENT);
    // Without O_NONBLOCK a FIFO would hold the open until some writer came.
    file.reset(::open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) return open_failure(path, errno);
    // A FIFO or a device is no font: its reads could wait for ever.
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return open_failure(path, errno);
    if (!S_ISREG(info.st_mode))
        return failure(status_access_denied,
                       "cannot open font file " + quoted(path) + ": not a regular file (error 5)");
    return success();
}

outcome short_file(std::string_view path, std::size_t got) {
    return failure(status_short_file, "font file " + quoted(path) + " holds only " + std::to_string(got) +
                                          " bytes, " + std::to_string(font_file_bytes) + " are needed (error 100)");
}

// What LOAD would find wrong with the font file itself, before any adapter
// is looked for: a wrong name is then reported as such wherever the
// program runs, a terminal window included.
outcome check_font_file(std::string_view path) {
    file_handle file(-1);
    outcome opened = open_font_file(path, file);
    if (opened.failed()) return opened;
    struct stat info {};
    if (::fstat(file.get(), &info) == 0 && static_cast<std::size_t>(info.st_size) < font_file_bytes)
        return short_file(path, static_cast<std::size_t>(info.st_size));
    return success();
}

}  // namespace

bool ALLOCBUFFER(conventional_memory& memory, std::uint16_t& selector, std::uint16_t& segment,
                 std::uint32_t size) {
    return memory.allocate(size, selector, segment);
}

outcome LOAD(std::string_view path, font_adapter& adapter, conventional_memory& memory) {
    file_handle file(-1);
    outcome opened = open_font_file(path, file);
    if (opened.failed()) return opened;

    std::uint16_t selector = 0;
    std::uint16_t segment = 0;
    if (!ALLOCBUFFER(memory, selector, segment, font_file_bytes))
        return failure(status_no_memory, "not enough memory for the " + std::to_string(font_file_bytes) +
                                             "-byte font buffer (error 8)");
    buffer_release release(memory, selector);
    std::span<std::uint8_t> buffer = memory.block(segment);

    long got = read_fully(file.get(), buffer.data(), font_file_bytes);
    if (got < 0)
        return failure(status_access_denied,
                       "cannot read font file " + quoted(path) + ": " + std::strerror(errno) + " (error 5)");
    if (static_cast<std::size_t>(got) < font_file_bytes) return short_file(path, static_cast<std::size_t>(got));

    return adapter.load_user_font(user_font(buffer.data(), font_file_bytes));
}

outcome UNLOAD(font_adapter& adapter) { return adapter.restore_rom_font(); }

outcome select_adapter(const char* device_variable, std::unique_ptr<font_adapter>& adapter) {
    if (device_variable != nullptr && *device_variable != '\0')
        return open_device_adapter(device_variable, adapter);
    return open_linux_console(adapter);
}

outcome run(const std::vector<std::string_view>& args, const char* device_variable,
            conventional_memory& memory) {
    if (args.empty()) return failure(status_usage, std::string(usage_text));
    // Only this exact spelling restores; "-R" and the like are file names.
    bool restore = args.front() == "-r";
    if (!restore) {
        outcome font = check_font_file(args.front());
        if (font.failed()) return font;
    }

    std::unique_ptr<font_adapter> adapter;
    outcome chosen = select_adapter(device_variable, adapter);
    if (chosen.failed()) return chosen;

    if (restore) return UNLOAD(*adapter);
    return LOAD(args.front(), *adapter, memory);
}

}  // namespace glyphset
