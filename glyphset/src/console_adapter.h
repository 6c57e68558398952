#pragma once

#include <linux/kd.h>

#include <memory>

#include "adapter.h"

namespace glyphset {

// The one kernel call the console backend makes (the KDFONTOP ioctl), kept
// behind an interface so the backend's logic can run against a fake.
class console_port {
public:
    virtual ~console_port() = default;
    // 0 on success, otherwise an errno value.
    virtual int font_op(console_font_op& op) = 0;
};

// Kernel fonts travel with every glyph padded to this many rows.
inline constexpr unsigned console_glyph_pitch = 32;
// Room for the largest font the plain GET returns: 512 glyphs of 32x32.
inline constexpr unsigned console_max_glyphs = 512;
inline constexpr unsigned console_max_width = 32;

// Builds the backend on a port: reads the current font, replaces the glyphs
// of codes 128..255 and writes it back; restores the kernel's default font.
std::unique_ptr<font_adapter> make_console_adapter(std::unique_ptr<console_port> port);

// The console the program runs on, when that is a Linux virtual console.
outcome open_linux_console(std::unique_ptr<font_adapter>& adapter);

}  // namespace glyphset
