/*
 * Implements the Linux console font backend. load_user_font reads the whole current kernel font
 * into a zeroed buffer sized for the largest plain GET (512 glyphs × 32 rows × 4 bytes = 65536).
 * It refuses anything but an 8x16 font of at least 256 glyphs, copies the 128 user glyphs over
 * codes 128..255 and writes the font back with its own glyph count. restore_rom_font asks for the
 * kernel's default font. All kernel traffic passes through a console_port. open_linux_console
 * builds the adapter on the controlling terminal only after that terminal answers KDGKBTYPE.
 */
#include "console_adapter.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

namespace glyphset {

namespace {

class console_adapter final : public font_adapter {
public:
    explicit console_adapter(std::unique_ptr<console_port> port) : port_(std::move(port)) {}

    outcome load_user_font(user_font glyphs) override {
        constexpr std::size_t capacity =
            std::size_t{console_max_glyphs} * console_glyph_pitch * (console_max_width / 8);
        // Value-initialised, so padding rows start as zero. nothrow turns an allocation failure
        // into status_no_memory instead of an exception.
        std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[capacity]());
        if (!data) return failure(status_no_memory, "not enough memory to read the console font (error 8)");

        // width, height and charcount state the limits of the buffer; the checks below read them
        // again as the font's real size after the call.
        console_font_op get{};
        get.op = KD_FONT_OP_GET;
        get.width = console_max_width;
        get.height = console_glyph_pitch;
        get.charcount = console_max_glyphs;
        get.data = data.get();
        if (int error = port_->font_op(get); error != 0)
            return failure(status_adapter_failed, std::string("cannot read the console font: ") + std::strerror(error));

        // Anything but 8x16 would be garbled by 8x16 glyphs, so it stays as it is.
        if (get.width != 8 || get.height != glyph_rows)
            return failure(status_adapter_failed, "the console font is " + std::to_string(get.width) + "x" +
                                                      std::to_string(get.height) +
                                                      "; only an 8x16 console font can be changed");
        // 256 glyphs are the minimum. A 512-glyph font passes, and its codes 256..511 are written
        // back as they were read.
        if (get.charcount < first_user_code + user_glyph_count)
            return failure(status_adapter_failed, "the console font has only " + std::to_string(get.charcount) +
                                                      " glyphs; 256 are needed");

        // Source glyphs are 16 bytes apart, kernel glyphs 32 apart, so k=0 copies source bytes
        // 0..15 to offset 128*32 = 4096. Rows 16..31 of each padded glyph keep what GET returned.
        for (std::size_t k = 0; k < user_glyph_count; ++k)
            std::memcpy(data.get() + (first_user_code + k) * console_glyph_pitch, glyphs.data() + k * glyph_rows,
                        glyph_rows);

        console_font_op set{};
        set.op = KD_FONT_OP_SET;
        set.width = 8;
        set.height = glyph_rows;
        // The count read is written back, so a 512-glyph font stays 512.
        set.charcount = get.charcount;
        set.data = data.get();
        if (int error = port_->font_op(set); error != 0)
            return failure(status_adapter_failed, std::string("cannot set the console font: ") + std::strerror(error));
        return success();
    }

    // Every other field of op stays zero; no GET is made first.
    outcome restore_rom_font() override {
        console_font_op op{};
        op.op = KD_FONT_OP_SET_DEFAULT;
        op.data = nullptr;  // no name: the kernel's own default font
        if (int error = port_->font_op(op); error != 0)
            return failure(status_adapter_failed,
                           std::string("cannot restore the default console font: ") + std::strerror(error));
        return success();
    }

private:
    std::unique_ptr<console_port> port_;
};

class linux_console_port final : public console_port {
public:
    explicit linux_console_port(int fd) : fd_(fd) {}
    linux_console_port(const linux_console_port&) = delete;
    linux_console_port& operator=(const linux_console_port&) = delete;
    // Copying is deleted, so only this one object closes fd_.
    ~linux_console_port() override { ::close(fd_); }

    int font_op(console_font_op& op) override {
        // A call cut short by a signal is retried; any other failure hands its errno to the
        // caller.
        while (::ioctl(fd_, KDFONTOP, &op) != 0) {
            if (errno != EINTR) return errno;
        }
        return 0;
    }

private:
    int fd_;
};

outcome not_a_console() {
    return failure(status_adapter_failed,
                   "the screen font can only be changed on a Linux console, and this terminal is not one "
                   "(set GLYPHSET_DEVICE to an adapter file to use the simulated adapter)");
}

}  // namespace

std::unique_ptr<font_adapter> make_console_adapter(std::unique_ptr<console_port> port) {
    return std::make_unique<console_adapter>(std::move(port));
}

outcome open_linux_console(std::unique_ptr<font_adapter>& adapter) {
    // The controlling terminal only: never some other console of the machine.
    int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    // A terminal that refuses read-write may still be opened read-only for the query below.
    if (fd < 0) fd = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return not_a_console();

    // Only a virtual console answers the keyboard-type query.
    char keyboard_type = 0;
    // On refusal the descriptor is closed here. On success it passes to linux_console_port, which
    // closes it.
    if (::ioctl(fd, KDGKBTYPE, &keyboard_type) != 0) {
        ::close(fd);
        return not_a_console();
    }
    adapter = make_console_adapter(std::make_unique<linux_console_port>(fd));
    return success();
}

}  // namespace glyphset
