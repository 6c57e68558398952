/*
 * Backs the simulated adapter with an 8192-byte regular file. Loading writes the 2048 user bytes
 * at offset 128*16 = 2048, which covers codes 128..255 of block 0. Restoring reads the 4096-byte
 * ROM copy at offset 4096 and writes it over block 0 at offset 0. Every transfer uses pread or
 * pwrite at an explicit offset, loops over partial counts and retries EINTR. The adapter owns its
 * descriptor and closes it on destruction.
 */
#include "device_adapter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace glyphset {

namespace {

class device_adapter final : public font_adapter {
public:
    device_adapter(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    device_adapter(const device_adapter&) = delete;
    device_adapter& operator=(const device_adapter&) = delete;
    ~device_adapter() override { ::close(fd_); }

    outcome load_user_font(user_font glyphs) override {
        return write_at(glyphs.data(), glyphs.size(), first_user_code * glyph_rows);
    }

    outcome restore_rom_font() override {
        std::array<std::uint8_t, device_block_bytes> rom{};
        std::size_t got = 0;
        // A zero count means the file ended before 4096 bytes. It is reported rather than retried,
        // since looping would never finish.
        while (got < rom.size()) {
            ssize_t n = ::pread(fd_, rom.data() + got, rom.size() - got,
                                static_cast<off_t>(device_rom_offset + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return failure(status_adapter_failed, "cannot read the ROM font of adapter file \"" +
                                                                  path_ + "\": " + describe(n));
            got += static_cast<std::size_t>(n);
        }
        return write_at(rom.data(), rom.size(), 0);
    }

private:
    // Must run while errno still holds the failing call's value; n of 0 is the early end of file.
    static std::string describe(ssize_t n) { return n < 0 ? std::strerror(errno) : "file ended early"; }

    outcome write_at(const std::uint8_t* bytes, std::size_t count, std::size_t offset) {
        std::size_t done = 0;
        while (done < count) {
            ssize_t n = ::pwrite(fd_, bytes + done, count - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                return failure(status_adapter_failed,
                               "cannot write adapter file \"" + path_ + "\": " + describe(n));
            done += static_cast<std::size_t>(n);
        }
        return success();
    }

    int fd_;
    std::string path_;
};

}  // namespace

outcome open_device_adapter(const std::string& path, std::unique_ptr<font_adapter>& adapter) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return failure(status_adapter_failed, "cannot open adapter file \"" + path +
                                                  "\" for writing: " + std::strerror(errno));
    struct stat info {};
    // Any refusal closes the descriptor before returning, so nothing is written to a wrong file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(status_adapter_failed, "adapter file \"" + path + "\" is not a regular file");
    }
    // Only exactly 8192 bytes is accepted, so both blocks are known to be there.
    if (static_cast<std::size_t>(info.st_size) != device_file_bytes) {
        ::close(fd);
        return failure(status_adapter_failed, "adapter file \"" + path + "\" holds " +
                                                  std::to_string(info.st_size) + " bytes, not " +
                                                  std::to_string(device_file_bytes));
    }
    adapter = std::make_unique<device_adapter>(fd, path);
    return success();
}

}  // namespace glyphset
