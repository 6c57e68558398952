/*
 * Checks that every source font is 8 pixels wide and 16 rows high, then walks the 128 codes in
 * order. For each code it searches the sources in the order given and copies the 16 bytes found to
 * offset k * 16 of out. A code mapped to 0 is never looked up, so it lands in missing with
 * character 0; missing is cleared first.
 */
#include "font_builder.h"

#include <algorithm>

namespace fontgen {

bool build_fnt(const upper_half_map& map, const std::vector<const psf_font*>& sources, fnt_data& out,
               std::vector<missing_character>& missing, std::string& error) {
    missing.clear();
    if (sources.empty()) {
        error = "no source font";
        return false;
    }
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i]->width != 8 || sources[i]->height != glyph_rows) {
            error = "source font " + std::to_string(i + 1) + " is " + std::to_string(sources[i]->width) + "x" +
                    std::to_string(sources[i]->height) + ", not 8x16";
            return false;
        }
    }
    for (std::size_t k = 0; k < map.size(); ++k) {
        std::span<const std::uint8_t> glyph;
        if (map[k] != 0) {
            for (const psf_font* source : sources) {
                glyph = source->glyph_for(map[k]);
                if (!glyph.empty()) break;
            }
        }
        if (glyph.empty()) {
            missing.push_back({static_cast<std::uint8_t>(128 + k), map[k]});
            glyph = missing_glyph;
        }
        // For example code 0x82 is k = 2 and fills bytes 32..47.
        std::copy(glyph.begin(), glyph.end(), out.begin() + static_cast<std::ptrdiff_t>(k * glyph_rows));
    }
    return true;
}

}  // namespace fontgen
