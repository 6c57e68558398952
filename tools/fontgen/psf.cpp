/*
 * Parses PC Screen Font data, version 1 or 2 chosen by the magic bytes, into a psf_font: header
 * fields, a copy of the glyph bitmaps, and a map from each Unicode character to a glyph index.
 * Both parsers then walk the Unicode table after the bitmaps, which holds one list per glyph, each
 * ended by a separator. Characters after a sequence-start marker belong to combining sequences and
 * are not mapped. parse_psf resets the font before parsing and again on failure, so a false return
 * leaves it empty; load_psf adds reading the file and gzip through read_file_bytes.
 */
#include "psf.h"

#include <algorithm>

namespace fontgen {

namespace {

constexpr std::uint8_t psf1_magic[2] = {0x36, 0x04};
constexpr std::uint8_t psf1_mode_512 = 0x01;
constexpr std::uint8_t psf1_mode_has_table = 0x02;
constexpr std::uint8_t psf1_mode_has_sequences = 0x04;
constexpr std::uint16_t psf1_separator = 0xFFFF;
constexpr std::uint16_t psf1_sequence_start = 0xFFFE;

constexpr std::uint8_t psf2_magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint32_t psf2_has_table = 0x01;
constexpr std::uint8_t psf2_separator = 0xFF;
constexpr std::uint8_t psf2_sequence_start = 0xFE;
constexpr std::size_t psf2_header_bytes = 32;
// Header values above these caps are refused, which keeps glyph_end and the bitmap copy within
// bounds: at most 65536 glyphs of 512 bytes.
constexpr std::uint32_t max_glyphs = 65536;
constexpr std::uint32_t max_side = 64;

// Reads little-endian; the caller must make sure four bytes exist at at. parse_psf2 reads only
// offsets 8..31, after checking for 32 bytes.
std::uint32_t le32(const bytes& d, std::size_t at) {
    return std::uint32_t{d[at]} | std::uint32_t{d[at + 1]} << 8 | std::uint32_t{d[at + 2]} << 16 |
           std::uint32_t{d[at + 3]} << 24;
}

// emplace never overwrites, so a character listed under several glyphs keeps the lowest-numbered
// glyph.
void note(psf_font& font, char32_t character, std::uint32_t glyph) { font.glyph_of.emplace(character, glyph); }

bool parse_psf1(const bytes& d, psf_font& font, std::string& error) {
    if (d.size() < 4) {
        error = "PSF1 header is cut short";
        return false;
    }
    std::uint8_t mode = d[2];
    font.width = 8;
    // PSF1 glyphs are always 8 pixels wide, one byte per row, so bytes_per_glyph equals the
    // height.
    font.height = d[3];
    font.glyph_count = (mode & psf1_mode_512) ? 512 : 256;
    font.bytes_per_glyph = font.height;
    if (font.height == 0) {
        error = "PSF1 font has glyphs of height 0";
        return false;
    }
    // For example 512 glyphs of 16 rows end at 4 + 8192 = 8196 bytes, where the table starts.
    std::size_t glyph_end = 4 + std::size_t{font.glyph_count} * font.bytes_per_glyph;
    if (d.size() < glyph_end) {
        error = "PSF1 glyph data is cut short";
        return false;
    }
    // Either table flag is enough for the table to be read.
    if (!(mode & (psf1_mode_has_table | psf1_mode_has_sequences))) {
        error = "PSF1 font has no Unicode table";
        return false;
    }
    font.bitmaps.assign(d.begin() + 4, d.begin() + static_cast<std::ptrdiff_t>(glyph_end));

    std::size_t at = glyph_end;
    for (std::uint32_t glyph = 0; glyph < font.glyph_count; ++glyph) {
        bool in_sequence = false;
        while (true) {
            // Each PSF1 table entry is a 16-bit little-endian value, so two bytes must be left.
            if (at + 2 > d.size()) {
                error = "PSF1 Unicode table is cut short at glyph " + std::to_string(glyph);
                return false;
            }
            std::uint16_t value = static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
            at += 2;
            if (value == psf1_separator) break;
            if (value == psf1_sequence_start) {
                in_sequence = true;  // combining sequences only follow; none is a single character
                continue;
            }
            // PSF1 values are 16 bits wide, so only characters up to U+FFFF can be mapped from
            // this format.
            if (!in_sequence) note(font, value, glyph);
        }
    }
    return true;
}

// Decodes one UTF-8 character; false on a malformed one.
bool next_utf8(const bytes& d, std::size_t& at, std::size_t end, char32_t& out) {
    std::uint8_t lead = d[at];
    // The lead byte gives the count of continuation bytes: 0xxxxxxx 0, 110xxxxx 1, 1110xxxx 2,
    // 11110xxx 3. A stray continuation byte or a byte of 0xF8 or more gives -1.
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    // at + extra must lie before end so that every continuation byte exists.
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= end) return false;
    // 0x3F >> extra keeps 5, 4 or 3 payload bits of the lead byte. For C3 A9: 0xC3 & 0x1F = 0x03,
    // then (0x03 << 6) | 0x29 = U+00E9.
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        std::uint8_t next = d[at + static_cast<std::size_t>(i)];
        if ((next & 0xC0) != 0x80) return false;
        value = value << 6 | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    out = value;
    // at has already moved past the bytes even when the value is refused for being above U+10FFFF.
    return value <= 0x10FFFF;
}

bool parse_psf2(const bytes& d, psf_font& font, std::string& error) {
    if (d.size() < psf2_header_bytes) {
        error = "PSF2 header is cut short";
        return false;
    }
    std::uint32_t header_bytes = le32(d, 8);
    std::uint32_t flags = le32(d, 12);
    font.glyph_count = le32(d, 16);
    font.bytes_per_glyph = le32(d, 20);
    font.height = le32(d, 24);
    font.width = le32(d, 28);
    // bytes_per_glyph must match the rounded-up row width; for example 12x24 needs 2 bytes per
    // row, so 48 bytes per glyph.
    if (header_bytes < psf2_header_bytes || font.glyph_count == 0 || font.glyph_count > max_glyphs ||
        font.width == 0 || font.width > max_side || font.height == 0 || font.height > max_side ||
        font.bytes_per_glyph != font.height * font.row_bytes()) {
        error = "PSF2 header is inconsistent";
        return false;
    }
    // The bitmaps start at header_bytes, so a header longer than 32 bytes is skipped over.
    std::size_t glyph_end = std::size_t{header_bytes} + std::size_t{font.glyph_count} * font.bytes_per_glyph;
    if (d.size() < glyph_end) {
        error = "PSF2 glyph data is cut short";
        return false;
    }
    if (!(flags & psf2_has_table)) {
        error = "PSF2 font has no Unicode table";
        return false;
    }
    font.bitmaps.assign(d.begin() + header_bytes, d.begin() + static_cast<std::ptrdiff_t>(glyph_end));

    std::size_t at = glyph_end;
    for (std::uint32_t glyph = 0; glyph < font.glyph_count; ++glyph) {
        bool in_sequence = false;
        while (true) {
            if (at >= d.size()) {
                error = "PSF2 Unicode table is cut short at glyph " + std::to_string(glyph);
                return false;
            }
            // Table entries are UTF-8, where the bytes 0xFF and 0xFE never occur, so the markers
            // can be tested byte by byte before decoding.
            if (d[at] == psf2_separator) {
                ++at;
                break;
            }
            if (d[at] == psf2_sequence_start) {
                ++at;
                in_sequence = true;
                continue;
            }
            char32_t character = 0;
            if (!next_utf8(d, at, d.size(), character)) {
                error = "PSF2 Unicode table holds bad UTF-8 at glyph " + std::to_string(glyph);
                return false;
            }
            if (!in_sequence) note(font, character, glyph);
        }
    }
    return true;
}

}  // namespace

// An unlisted character gives an empty span; a listed one gives the glyph's slice of bitmaps.
std::span<const std::uint8_t> psf_font::glyph_for(char32_t character) const {
    auto found = glyph_of.find(character);
    if (found == glyph_of.end()) return {};
    return glyph(found->second);
}

bool parse_psf(const bytes& data, psf_font& font, std::string& error) {
    font = psf_font{};
    bool ok = false;
    // The two-byte PSF1 magic is tested first, then the four-byte PSF2 magic.
    if (data.size() >= 2 && data[0] == psf1_magic[0] && data[1] == psf1_magic[1])
        ok = parse_psf1(data, font, error);
    else if (data.size() >= 4 && std::equal(psf2_magic, psf2_magic + 4, data.begin()))
        ok = parse_psf2(data, font, error);
    else
        error = "not a PSF font";
    if (!ok) font = psf_font{};
    return ok;
}

bool load_psf(const std::string& path, psf_font& font, std::string& error) {
    bytes data;
    if (!read_file_bytes(path, data, error)) return false;
    if (!parse_psf(data, font, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace fontgen
