#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "file_bytes.h"

namespace fontgen {

struct render_options {
    unsigned first_code = 128;  // code of the first glyph in the data
    unsigned from = 128;        // first code to show
    unsigned count = 128;       // how many glyphs to show
    unsigned columns = 8;       // glyphs side by side
    char ink = '#';
    char paper = '.';
};

// Text art of 8x16 glyphs (16 bytes each, the first being first_code): rows
// of glyphs, each headed by its code in hex. Codes outside the data are left
// out.
std::string render_text(std::span<const std::uint8_t> glyphs, const render_options& options);

// The same glyphs as a grey-scale PNG, each pixel drawn scale x scale, with
// a one-pixel grid between glyphs.
bytes render_png(std::span<const std::uint8_t> glyphs, const render_options& options, unsigned scale);

}  // namespace fontgen
