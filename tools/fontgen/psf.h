#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "file_bytes.h"

namespace fontgen {

// A console font in PC Screen Font format (version 1 or 2) with its table of
// which Unicode characters each glyph shows.
struct psf_font {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t glyph_count = 0;
    std::uint32_t bytes_per_glyph = 0;
    bytes bitmaps;                            // glyph_count * bytes_per_glyph
    std::map<char32_t, std::uint32_t> glyph_of;  // the first glyph listed for a character

    std::uint32_t row_bytes() const { return (width + 7) / 8; }
    std::span<const std::uint8_t> glyph(std::uint32_t index) const {
        return {bitmaps.data() + std::size_t{index} * bytes_per_glyph, bytes_per_glyph};
    }
    // The glyph for a character, or an empty span when the font has none.
    std::span<const std::uint8_t> glyph_for(char32_t character) const;
};

// Parses a PSF font. A font without a Unicode table is refused: without it
// nothing says which glyph shows which character.
bool parse_psf(const bytes& data, psf_font& font, std::string& error);

// Reads and parses a (possibly gzip-compressed) PSF file.
bool load_psf(const std::string& path, psf_font& font, std::string& error);

}  // namespace fontgen
