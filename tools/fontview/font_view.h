// Drawing a font file (128 glyphs of 8x16 pixels for the codes 128-255,
// 16 bytes each, the top row first, the leftmost pixel in the high bit):
// in a terminal with Unicode block characters, and as a sheet picture.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fontview {

inline constexpr unsigned glyph_rows = 16;
inline constexpr unsigned glyph_count = 128;
inline constexpr unsigned first_code = 128;
inline constexpr std::size_t font_bytes = glyph_count * glyph_rows;  // 2048

using font_glyphs = std::span<const std::uint8_t, font_bytes>;

// Whether the pixel of a glyph is lit; code is 128..255.
bool lit(font_glyphs font, unsigned code, unsigned row, unsigned column);

// Each glyph under its code in hex, two pixel rows to a line of half blocks
// (so 8 columns and 8 lines), columns glyphs side by side.
std::string draw_in_terminal(font_glyphs font, unsigned columns);

// A picture of 8-bit grey pixels, row by row.
struct grey_image {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint8_t at(unsigned x, unsigned y) const { return pixels[std::size_t{y} * width + x]; }
};

// The sheet: 16 glyphs to a row, each drawn sheet_scale times its size on a
// light box, under its code in hex written with the CP437 font.
inline constexpr unsigned sheet_scale = 2;
inline constexpr unsigned sheet_columns = 16;
inline constexpr std::uint8_t sheet_ink = 0x00;
inline constexpr std::uint8_t sheet_box = 0xE4;     // a glyph's unlit pixels
inline constexpr std::uint8_t sheet_paper = 0xFF;   // around the glyphs
inline constexpr std::uint8_t sheet_label = 0x50;   // the codes

struct point {
    unsigned x = 0;
    unsigned y = 0;
};
// Where the top left pixel of a glyph (code 128..255), and of its code, are.
point glyph_origin(unsigned code);
point label_origin(unsigned code);

grey_image draw_sheet(font_glyphs font);

// The glyph of a character of CP437 that the codes are written with.
std::span<const std::uint8_t, glyph_rows> label_glyph(unsigned char c);

// PNG files through libpng. False with a message when it cannot be done.
bool write_png(const std::string& path, const grey_image& image, std::string& error);
bool read_png(const std::string& path, grey_image& image, std::string& error);

}  // namespace fontview
