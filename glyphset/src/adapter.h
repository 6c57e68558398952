#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace glyphset {

inline constexpr std::size_t glyph_rows = 16;
inline constexpr std::size_t first_user_code = 128;
inline constexpr std::size_t user_glyph_count = 128;
inline constexpr std::size_t font_file_bytes = user_glyph_count * glyph_rows;  // 2048

// Exit codes of the program. 2 and 100 are the DOS error numbers the
// scripts already expect; the others follow DOS where it has one.
enum exit_status : int {
    status_ok = 0,
    status_usage = 1,
    status_file_not_found = 2,
    status_access_denied = 5,
    status_no_memory = 8,
    status_adapter_failed = 20,
    status_short_file = 100,
};

// Result of every step: code 0 and no message, or a failure to report.
struct outcome {
    int code = status_ok;
    std::string message;

    bool failed() const { return code != status_ok; }
};

inline outcome success() { return {}; }
inline outcome failure(int code, std::string message) { return {code, std::move(message)}; }

using user_font = std::span<const std::uint8_t, font_file_bytes>;

// The two font operations of a VGA adapter that the program relies on.
class font_adapter {
public:
    virtual ~font_adapter() = default;
    // The 128 glyphs replace codes 128..255 of font block 0.
    virtual outcome load_user_font(user_font glyphs) = 0;
    // Font block 0 holds the adapter's ROM 8x16 font again.
    virtual outcome restore_rom_font() = 0;
};

}  // namespace glyphset
