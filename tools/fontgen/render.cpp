/*
 * Draws a range of 8x16 glyphs from a font buffer, either as text art or as a grey PNG. Both
 * renderers first clip the requested codes to those the buffer holds, where glyph i of the buffer
 * shows code first_code + i, and lay the glyphs out in bands of `columns` glyphs. render_png
 * builds unfiltered scanlines, compresses them with zlib, and wraps them in IHDR, IDAT and IEND
 * chunks after the PNG signature.
 */
#include "render.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

namespace fontgen {

namespace {

constexpr unsigned rows = 16;

struct selection {
    unsigned from;
    unsigned count;
};

// The codes of the request that the data holds.
selection clip(std::span<const std::uint8_t> glyphs, const render_options& o) {
    // With 2048 bytes there are 128 glyphs. With first_code 128, a request from 128 with count 512
    // ends at min(640, 256) = 256, giving count 128. A request that does not overlap the buffer
    // gives count 0.
    unsigned available = static_cast<unsigned>(glyphs.size() / rows);
    unsigned from = std::max(o.from, o.first_code);
    unsigned end = std::min(o.from + o.count, o.first_code + available);
    return {from, end > from ? end - from : 0};
}

bool pixel(std::span<const std::uint8_t> glyphs, unsigned glyph_index, unsigned row, unsigned column) {
    // Bit 7 of a row byte is the leftmost pixel, column 0.
    return (glyphs[glyph_index * rows + row] >> (7 - column)) & 1;
}

void put32(bytes& out, std::uint32_t v) {
    // Big-endian, as PNG stores its integers.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(bytes& png, const char* type, const bytes& data) {
    put32(png, static_cast<std::uint32_t>(data.size()));
    std::size_t type_at = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    // The CRC covers the chunk type and data but not the length, as PNG requires.
    uLong crc = crc32(0, png.data() + type_at, static_cast<uInt>(4 + data.size()));
    put32(png, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string render_text(std::span<const std::uint8_t> glyphs, const render_options& options) {
    selection s = clip(glyphs, options);
    unsigned columns = std::max(1u, options.columns);
    std::string text;
    for (unsigned band = 0; band < s.count; band += columns) {
        // The last band may hold fewer glyphs than columns.
        unsigned in_band = std::min(columns, s.count - band);
        for (unsigned i = 0; i < in_band; ++i) {
            char label[16];
            std::snprintf(label, sizeof label, "%02X", s.from + band + i);
            text += label;
            // A two-digit hex label plus 8 spaces is 10 characters, matching 8 pixels plus the
            // 2-space gap, so each label sits over its glyph; the trailing spaces are trimmed
            // below.
            text += std::string(i + 1 < in_band ? 8 : 6, ' ');
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text += '\n';
        for (unsigned row = 0; row < rows; ++row) {
            for (unsigned i = 0; i < in_band; ++i) {
                unsigned index = s.from + band + i - options.first_code;
                for (unsigned column = 0; column < 8; ++column)
                    text += pixel(glyphs, index, row, column) ? options.ink : options.paper;
                if (i + 1 < in_band) text += "  ";
            }
            text += '\n';
        }
        // A blank line separates bands, but none follows the last one.
        if (band + columns < s.count) text += '\n';
    }
    return text;
}

bytes render_png(std::span<const std::uint8_t> glyphs, const render_options& options, unsigned scale) {
    selection s = clip(glyphs, options);
    scale = std::clamp(scale, 1u, 16u);
    // Columns are at least 1 and at most the glyph count, so a short selection is not drawn
    // needlessly wide. With count 0 the picture is still one blank cell.
    unsigned columns = std::max(1u, std::min(options.columns, std::max(1u, s.count)));
    unsigned bands = std::max(1u, (s.count + columns - 1) / columns);
    // Each cell is the scaled glyph plus a 1-pixel grid line on its left and top; the extra 1 on
    // width and height closes the right and bottom edges. At scale 3 with 8 columns a cell is
    // 25x49 and the picture is 201 pixels wide.
    unsigned cell_w = 8 * scale + 1;
    unsigned cell_h = rows * scale + 1;
    unsigned width = columns * cell_w + 1;
    unsigned height = bands * cell_h + 1;

    constexpr std::uint8_t grid = 0x90, paper = 0xFF, ink = 0x00;
    bytes raw;  // each scanline starts with its filter byte (0: none)
    raw.reserve(std::size_t{height} * (width + 1));
    for (unsigned y = 0; y < height; ++y) {
        raw.push_back(0);
        for (unsigned x = 0; x < width; ++x) {
            unsigned cx = x % cell_w, cy = y % cell_h;
            // The cell's place in reading order; cells at or past count are painted as paper.
            unsigned index = (y / cell_h) * columns + x / cell_w;
            if (cx == 0 || cy == 0 || x + 1 == width || y + 1 == height) {
                raw.push_back(grid);
            } else if (index >= s.count) {
                raw.push_back(paper);
            } else {
                unsigned glyph = s.from + index - options.first_code;
                // Subtracting the grid line and dividing by the scale maps an image pixel back to
                // its glyph pixel; at scale 3, cy 1..3 is row 0.
                raw.push_back(pixel(glyphs, glyph, (cy - 1) / scale, (cx - 1) / scale) ? ink : paper);
            }
        }
    }

    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    bytes packed(packed_size);
    // Compression level 9; on failure the empty result reaches the caller.
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return {};
    packed.resize(packed_size);

    bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bytes header;
    put32(header, width);
    put32(header, height);
    // Bit depth 8, colour type 0 (grey), and compression, filter and interlace methods 0.
    header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

}  // namespace fontgen
