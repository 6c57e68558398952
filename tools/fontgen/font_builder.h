#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "codepage.h"
#include "psf.h"

namespace fontgen {

inline constexpr std::size_t glyph_rows = 16;
inline constexpr std::size_t fnt_bytes = 128 * glyph_rows;  // the 2048-byte font file

using fnt_data = std::array<std::uint8_t, fnt_bytes>;

// Drawn where no source font has the character: an empty box, so a gap is
// seen on the screen rather than passed over as a blank.
inline constexpr std::array<std::uint8_t, glyph_rows> missing_glyph = {
    0x00, 0x00, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x00, 0x00};

struct missing_character {
    std::uint8_t code;    // 128..255
    char32_t character;   // 0 when the code page leaves the code undefined
};

// Fills the font file for codes 128..255: each glyph comes from the first
// source font that has the character. Every source must be 8x16. False with
// a message when a source does not fit; characters none has are listed.
bool build_fnt(const upper_half_map& map, const std::vector<const psf_font*>& sources, fnt_data& out,
               std::vector<missing_character>& missing, std::string& error);

}  // namespace fontgen
