/*
 * Draws a 2048-byte font of glyphs for codes 128–255 in two forms: text made of half-block
 * characters for a terminal, and a grey sheet picture whose cells are placed by label_origin and
 * glyph_origin and labelled in hex with an embedded CP437 font. Both drawings decode pixels
 * through lit. write_png and read_png move a grey_image to and from disk through libpng's
 * simplified API, always as 8-bit grey.
 */
#include "font_view.h"

#include <png.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fontview {

namespace {

// The 256 glyphs of CP437, made by the build from the console font it reads.
constexpr std::uint8_t label_font[256 * glyph_rows] = {
#include "label_font.inc"
};

// With sheet_scale 2 these give a cell of 24 by 58 pixels (16+8 wide; 16+2+32+8 high) and 8 sheet
// rows of 16 glyphs.
constexpr unsigned margin = 8;
constexpr unsigned gap = 8;  // between two glyphs, and under a row of them
constexpr unsigned label_height = glyph_rows;
constexpr unsigned label_space = 2;  // between a code and its glyph
constexpr unsigned glyph_width = 8 * sheet_scale;
constexpr unsigned glyph_height = glyph_rows * sheet_scale;
constexpr unsigned cell_width = glyph_width + gap;
constexpr unsigned cell_height = label_height + label_space + glyph_height + gap;
constexpr unsigned sheet_rows = glyph_count / sheet_columns;

// Only the low byte is shown, high nibble first: 0xA3 gives "A3", and codes above 255 would wrap.
std::string hex(unsigned code) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[code >> 4 & 15], digits[code & 15]};
}

}  // namespace

// The byte is (code-128)*16+row and column 0 is bit 7: code 0x81, row 3, column 0 tests bit 7 of
// byte 19. There is no bounds check, so callers keep code in 128..255, row below 16 and column
// below 8.
bool lit(font_glyphs font, unsigned code, unsigned row, unsigned column) {
    return (font[(code - first_code) * glyph_rows + row] >> (7 - column)) & 1;
}

std::string draw_in_terminal(font_glyphs font, unsigned columns) {
    // Zero would leave band unchanged in the loop below and never end it.
    if (columns == 0) columns = 1;
    // Upper pixel, lower pixel: blank, upper half, lower half, full block.
    static const char* const blocks[] = {" ", "\u2580", "\u2584", "\u2588"};
    std::string text;
    // The last band may be short: with 50 columns the bands hold 50, 50 and 28 glyphs.
    for (unsigned band = 0; band < glyph_count; band += columns) {
        unsigned in_band = std::min(columns, glyph_count - band);
        if (band > 0) text += '\n';
        for (unsigned i = 0; i < in_band; ++i) {
            text += hex(first_code + band + i);
            // Two label characters plus eight spaces span ten characters, the same as eight glyph
            // characters plus the two-space separator below.
            if (i + 1 < in_band) text += std::string(8, ' ');
        }
        text += '\n';
        // Two pixel rows per line, so 16 rows become 8 lines; row+1 stays in range because
        // glyph_rows is even.
        for (unsigned row = 0; row < glyph_rows; row += 2) {
            for (unsigned i = 0; i < in_band; ++i) {
                unsigned code = first_code + band + i;
                for (unsigned column = 0; column < 8; ++column)
                    text += blocks[lit(font, code, row, column) | lit(font, code, row + 1, column) << 1];
                if (i + 1 < in_band) text += "  ";
            }
            text += '\n';
        }
    }
    return text;
}

point glyph_origin(unsigned code) {
    point p = label_origin(code);
    // The glyph starts below the 16-row label and the 2-row space.
    return {p.x, p.y + label_height + label_space};
}

point label_origin(unsigned code) {
    unsigned k = code - first_code;
    // For code 0x93, k is 19: column 3 and row 1, so x = 8+3*24 = 80 and y = 8+58 = 66.
    return {margin + k % sheet_columns * cell_width, margin + k / sheet_columns * cell_height};
}

std::span<const std::uint8_t, glyph_rows> label_glyph(unsigned char c) {
    return std::span<const std::uint8_t, glyph_rows>(label_font + std::size_t{c} * glyph_rows, glyph_rows);
}

grey_image draw_sheet(font_glyphs font) {
    grey_image image;
    // The trailing gap after the last column and row is dropped: 16+16*24-8 = 392 wide, 16+8*58-8
    // = 472 high.
    image.width = 2 * margin + sheet_columns * cell_width - gap;
    image.height = 2 * margin + sheet_rows * cell_height - gap;
    // Everything starts as paper; labels and glyph boxes are drawn over it.
    image.pixels.assign(std::size_t{image.width} * image.height, sheet_paper);
    auto set = [&](unsigned x, unsigned y, std::uint8_t grey) { image.pixels[std::size_t{y} * image.width + x] = grey; };
    for (unsigned code = first_code; code < first_code + glyph_count; ++code) {
        point label = label_origin(code);
        std::string digits = hex(code);
        // Label digits are unscaled, 8 pixels apart, so two digits fit the 16-pixel glyph width.
        for (unsigned d = 0; d < digits.size(); ++d) {
            auto glyph = label_glyph(static_cast<unsigned char>(digits[d]));
            for (unsigned row = 0; row < glyph_rows; ++row)
                for (unsigned column = 0; column < 8; ++column)
                    if (glyph[row] >> (7 - column) & 1) set(label.x + d * 8 + column, label.y + row, sheet_label);
        }
        point at = glyph_origin(code);
        // Each font pixel fills a sheet_scale square; unlit ones get the box grey, so the glyph's
        // whole cell shows against the paper.
        for (unsigned y = 0; y < glyph_height; ++y)
            for (unsigned x = 0; x < glyph_width; ++x)
                set(at.x + x, at.y + y,
                    lit(font, code, y / sheet_scale, x / sheet_scale) ? sheet_ink : sheet_box);
    }
    return image;
}

bool write_png(const std::string& path, const grey_image& image, std::string& error) {
    png_image png;
    // The simplified API expects a zeroed structure with version set before use.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_GRAY;
    // Written beside the target and renamed over it: never a half-written picture.
    std::string temporary = path + ".partial";
    // Row stride 0 lets libpng take it from width and format.
    if (!png_image_write_to_file(&png, temporary.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        error = "cannot write " + path + ": " + png.message;
        ::unlink(temporary.c_str());
        return false;
    }
    // rename replaces any existing file at path in one step.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool read_png(const std::string& path, grey_image& image, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = "cannot read " + path + ": " + png.message;
        return false;
    }
    // Set after reading the header, so libpng converts whatever the file holds to 8-bit grey while
    // finishing.
    png.format = PNG_FORMAT_GRAY;
    image.width = png.width;
    image.height = png.height;
    // PNG_IMAGE_SIZE uses the chosen format, one byte per pixel here.
    image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = "cannot read " + path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace fontview
