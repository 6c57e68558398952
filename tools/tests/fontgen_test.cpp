// The pieces of fontgen on small fonts and keymaps made here.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "codepage.h"
#include "file_bytes.h"
#include "font_builder.h"
#include "keymap.h"
#include "psf.h"
#include "render.h"

namespace fontgen_test {
namespace {

using fontgen::bytes;

// The glyph that fixtures give to glyph number i: every row distinct.
bytes fixture_glyph(std::size_t i, std::size_t rows, std::size_t row_bytes) {
    bytes g(rows * row_bytes);
    // Byte r is i*13+r*3+1 modulo 256: glyph 1 starts 14, 17, 20. Glyphs differ from each other,
    // so a compared glyph shows which source index was taken.
    for (std::size_t r = 0; r < g.size(); ++r) g[r] = static_cast<std::uint8_t>(i * 13 + r * 3 + 1);
    return g;
}

// PSF1 with 16-row glyphs; table[i] lists glyph i's 16-bit entries.
bytes make_psf1(const std::vector<std::vector<std::uint16_t>>& table, bool five_twelve = false,
                std::uint8_t mode_table_bits = 0x02) {
    unsigned count = five_twelve ? 512 : 256;
    // The PSF1 header is the magic 0x36 0x04, the mode byte (bit 0 for 512 glyphs, plus the table
    // bits) and the glyph height of 16.
    bytes d = {0x36, 0x04, static_cast<std::uint8_t>((five_twelve ? 1 : 0) | mode_table_bits), 16};
    for (unsigned i = 0; i < count; ++i) {
        bytes g = fixture_glyph(i, 16, 1);
        d.insert(d.end(), g.begin(), g.end());
    }
    // Each glyph's entries follow as little-endian 16-bit values ended by 0xFFFF; glyphs past the
    // given table still get their terminator.
    for (unsigned i = 0; i < count; ++i) {
        if (i < table.size())
            for (std::uint16_t v : table[i]) d.insert(d.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
        d.insert(d.end(), {0xFF, 0xFF});
    }
    return d;
}

void put_le32(bytes& d, std::uint32_t v) {
    // Least significant byte first, as PSF2 header fields are stored.
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// PSF2 of count glyphs; table[i] holds glyph i's raw table bytes (UTF-8).
bytes make_psf2(unsigned count, unsigned width, unsigned height, const std::vector<std::string>& table,
                unsigned header_bytes = 32, std::uint32_t flags = 1) {
    unsigned row_bytes = (width + 7) / 8;
    // The PSF2 magic, then version, header size, flags (1 means a Unicode table), glyph count,
    // bytes per glyph, height and width.
    bytes d = {0x72, 0xB5, 0x4A, 0x86};
    put_le32(d, 0);
    put_le32(d, header_bytes);
    put_le32(d, flags);
    put_le32(d, count);
    put_le32(d, height * row_bytes);
    put_le32(d, height);
    put_le32(d, width);
    // A header_bytes of 40 adds 8 zero bytes, so the parser has to use the stated header size to
    // find the glyphs.
    d.resize(header_bytes, 0);
    for (unsigned i = 0; i < count; ++i) {
        bytes g = fixture_glyph(i, height, row_bytes);
        d.insert(d.end(), g.begin(), g.end());
    }
    for (unsigned i = 0; i < count; ++i) {
        if (i < table.size()) d.insert(d.end(), table[i].begin(), table[i].end());
        // In PSF2 each glyph's UTF-8 entries end with a single 0xFF byte.
        d.push_back(0xFF);
    }
    return d;
}

bytes glyph_bytes(std::span<const std::uint8_t> g) { return bytes(g.begin(), g.end()); }

TEST(psf_test, version_1_table_maps_characters_to_glyphs) {
    // Glyph 1: 'A' and U+0391; glyph 2: 'A' again (the first wins), then a
    // sequence (U+0041 U+030A) that is no single character; glyph 3: U+00C5.
    bytes data = make_psf1({{}, {'A', 0x0391}, {'A', 0xFFFE, 'B', 0x030A}, {0x00C5}}, true);
    fontgen::psf_font font;
    std::string error;
    ASSERT_TRUE(fontgen::parse_psf(data, font, error)) << error;
    EXPECT_EQ(font.glyph_count, 512u);
    EXPECT_EQ(font.width, 8u);
    EXPECT_EQ(font.height, 16u);
    EXPECT_EQ(glyph_bytes(font.glyph_for('A')), fixture_glyph(1, 16, 1));
    EXPECT_EQ(glyph_bytes(font.glyph_for(0x0391)), fixture_glyph(1, 16, 1));
    EXPECT_EQ(glyph_bytes(font.glyph_for(0x00C5)), fixture_glyph(3, 16, 1));
    EXPECT_TRUE(font.glyph_for('B').empty()) << "part of a sequence, not the glyph of B";
    EXPECT_TRUE(font.glyph_for(0x030A).empty());
    EXPECT_TRUE(font.glyph_for('Z').empty());
}

TEST(psf_test, version_2_table_reads_utf8_and_skips_sequences) {
    std::vector<std::string> table(6);
    table[1] = "\xC3\xA9";                      // é
    table[2] = "\xD0\x81" "\xFE" "E\xCC\x88";  // Ё, then a sequence
    table[3] = "\xE2\x96\x88";                  // █
    table[4] = "\xF0\x9F\x98\x80";              // U+1F600
    bytes data = make_psf2(6, 8, 16, table, 40);  // header with padding
    fontgen::psf_font font;
    std::string error;
    ASSERT_TRUE(fontgen::parse_psf(data, font, error)) << error;
    EXPECT_EQ(font.glyph_count, 6u);
    EXPECT_EQ(glyph_bytes(font.glyph_for(0x00E9)), fixture_glyph(1, 16, 1));
    EXPECT_EQ(glyph_bytes(font.glyph_for(0x0401)), fixture_glyph(2, 16, 1));
    EXPECT_EQ(glyph_bytes(font.glyph_for(0x2588)), fixture_glyph(3, 16, 1));
    EXPECT_EQ(glyph_bytes(font.glyph_for(0x1F600)), fixture_glyph(4, 16, 1));
    EXPECT_TRUE(font.glyph_for('E').empty());
    // Four single characters map; the E plus U+0308 sequence adds no entry.
    EXPECT_EQ(font.glyph_of.size(), 4u);

    // Width 12 needs two bytes a row, so 24 rows make 48 bytes per glyph.
    bytes wide = make_psf2(2, 12, 24, {"", "x"});
    ASSERT_TRUE(fontgen::parse_psf(wide, font, error)) << error;
    EXPECT_EQ(font.bytes_per_glyph, 48u);
    EXPECT_EQ(glyph_bytes(font.glyph_for('x')), fixture_glyph(1, 24, 2));
}

TEST(psf_test, damaged_fonts_are_refused) {
    bytes good1 = make_psf1({{'A'}});
    bytes good2 = make_psf2(4, 8, 16, {"a", "b"});
    bytes wrong_charsize = good2;
    // Offset 20 is the bytes-per-glyph field, made 15 where 16 rows of one byte need 16.
    wrong_charsize[20] = 15;
    // A lead byte with no continuation byte.
    bytes bad_utf8 = make_psf2(4, 8, 16, {"\xC3"});
    bytes zero_glyphs = make_psf2(4, 8, 16, {});
    // Offset 16 is the low byte of the glyph count, turning 4 into 0.
    zero_glyphs[16] = 0;
    struct {
        const char* name;
        bytes data;
    } cases[] = {
        {"empty", {}},
        {"not a font", {'h', 'e', 'l', 'l', 'o'}},
        {"psf1 glyphs cut", bytes(good1.begin(), good1.begin() + 1000)},
        {"psf1 table cut", bytes(good1.begin(), good1.end() - 3)},
        {"psf1 without table", make_psf1({{'A'}}, false, 0)},
        {"psf2 header cut", bytes(good2.begin(), good2.begin() + 20)},
        {"psf2 glyphs cut", bytes(good2.begin(), good2.begin() + 60)},
        {"psf2 table cut", bytes(good2.begin(), good2.end() - 1)},
        {"psf2 without table", make_psf2(4, 8, 16, {"a"}, 32, 0)},
        {"psf2 glyph size mismatch", wrong_charsize},
        {"psf2 bad utf8", bad_utf8},
        {"psf2 no glyphs", zero_glyphs},
    };
    for (const auto& c : cases) {
        fontgen::psf_font font;
        // Preset so that refusal can be seen to reset the result.
        font.glyph_count = 99;
        std::string error;
        EXPECT_FALSE(fontgen::parse_psf(c.data, font, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(font.glyph_count, 0u) << c.name << ": a refused font must be left empty";
    }
}

bytes gzip_of(const std::string& text) {
    z_stream s{};
    // Window bits of 16+MAX_WBITS make zlib write a gzip header and trailer rather than a zlib
    // one.
    deflateInit2(&s, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound plus slack lets one Z_FINISH call finish the whole stream.
    bytes out(deflateBound(&s, static_cast<uLong>(text.size())) + 32);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    s.avail_in = static_cast<uInt>(text.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

TEST(gunzip_test, inflates_all_members_and_refuses_cut_data) {
    bytes packed = gzip_of("first part, ");
    bytes second = gzip_of("second part");
    // Two gzip members back to back, which must inflate as one continuous text.
    packed.insert(packed.end(), second.begin(), second.end());
    bytes out;
    std::string error;
    ASSERT_TRUE(fontgen::gunzip(packed, out, error)) << error;
    EXPECT_EQ(std::string(out.begin(), out.end()), "first part, second part");

    // Dropping 6 bytes cuts into the 8-byte gzip trailer; out must come back empty.
    bytes cut(second.begin(), second.end() - 6);
    EXPECT_FALSE(fontgen::gunzip(cut, out, error));
    EXPECT_TRUE(out.empty());
    bytes garbage = second;
    // Byte 12 lies past the 10-byte gzip header, inside the compressed data.
    garbage[12] ^= 0xFF;
    EXPECT_FALSE(fontgen::gunzip(garbage, out, error));
}

TEST(codepage_test, iconv_gives_the_dos_code_pages) {
    struct {
        const char* code_page;
        unsigned code;
        char32_t character;
    } cases[] = {
        {"CP437", 0x80, 0x00C7}, {"CP437", 0xDB, 0x2588}, {"CP437", 0xE1, 0x00DF}, {"CP437", 0xFF, 0x00A0},
        {"CP850", 0x82, 0x00E9}, {"CP850", 0x9B, 0x00F8}, {"CP850", 0xD5, 0x0131}, {"CP852", 0x85, 0x016F},
        {"CP852", 0x9F, 0x010D}, {"CP866", 0x80, 0x0410}, {"CP866", 0xF0, 0x0401}, {"CP866", 0xFC, 0x2116},
    };
    for (const auto& c : cases) {
        fontgen::upper_half_map map{};
        std::string error;
        ASSERT_TRUE(fontgen::upper_half_of(c.code_page, map, error)) << error;
        // The map is indexed by code minus 128.
        EXPECT_EQ(static_cast<unsigned>(map[c.code - 128]), static_cast<unsigned>(c.character)) << c.code_page << " " << std::hex << c.code;
    }
    fontgen::upper_half_map map{};
    std::string error;
    EXPECT_FALSE(fontgen::upper_half_of("CP99999", map, error));
    EXPECT_NE(error.find("CP99999"), std::string::npos);
}

TEST(font_builder_test, takes_each_glyph_from_the_first_font_that_has_it) {
    fontgen::psf_font first, second;
    std::string error;
    ASSERT_TRUE(fontgen::parse_psf(make_psf1({{}, {0x00E9}, {'a'}}), first, error));
    ASSERT_TRUE(fontgen::parse_psf(make_psf2(8, 8, 16, {"", "", "", "", "\xC3\xA9", "\xC4\x8D"}), second, error));

    fontgen::upper_half_map map{};
    // Every other code wants 'a', glyph 2 of the first font, which code 0xFF checks.
    map.fill('a');
    map[0] = 0x00E9;  // in both: the first font's
    map[1] = 0x010D;  // only in the second
    map[2] = 0x2603;  // in neither
    map[3] = 0;       // undefined in the code page
    fontgen::fnt_data fnt{};
    std::vector<fontgen::missing_character> missing;
    // The sources are tried in list order.
    ASSERT_TRUE(fontgen::build_fnt(map, {&first, &second}, fnt, missing, error)) << error;

    // Code 0x81 gives bytes 16 to 31 of the result.
    auto glyph = [&](unsigned code) { return bytes(fnt.begin() + (code - 128) * 16, fnt.begin() + (code - 127) * 16); };
    const bytes box(fontgen::missing_glyph.begin(), fontgen::missing_glyph.end());
    EXPECT_EQ(glyph(0x80), fixture_glyph(1, 16, 1));
    // Glyph 5 of the second font is the one whose table entry is U+010D.
    EXPECT_EQ(glyph(0x81), fixture_glyph(5, 16, 1));
    EXPECT_EQ(glyph(0x82), box);
    EXPECT_EQ(glyph(0x83), box);
    EXPECT_EQ(glyph(0xFF), fixture_glyph(2, 16, 1));
    // Both unfilled codes are reported, a code-page gap with character 0.
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].code, 0x82);
    EXPECT_EQ(static_cast<unsigned>(missing[0].character), 0x2603u);
    EXPECT_EQ(missing[1].code, 0x83);
    EXPECT_EQ(static_cast<unsigned>(missing[1].character), 0u);
}

TEST(font_builder_test, a_source_that_is_not_8x16_is_refused) {
    fontgen::psf_font narrow, tall;
    std::string error;
    ASSERT_TRUE(fontgen::parse_psf(make_psf2(2, 8, 14, {"a"}), narrow, error));
    ASSERT_TRUE(fontgen::parse_psf(make_psf2(2, 9, 16, {"a"}), tall, error));
    fontgen::upper_half_map map{};
    fontgen::fnt_data fnt{};
    std::vector<fontgen::missing_character> missing;
    EXPECT_FALSE(fontgen::build_fnt(map, {&narrow}, fnt, missing, error));
    // The error must state the refused source's width and height.
    EXPECT_NE(error.find("8x14"), std::string::npos) << error;
    EXPECT_FALSE(fontgen::build_fnt(map, {&tall}, fnt, missing, error));
    EXPECT_NE(error.find("9x16"), std::string::npos) << error;
    // An empty list of sources is refused too.
    EXPECT_FALSE(fontgen::build_fnt(map, {}, fnt, missing, error));
}

class keymap_test : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp makes a fresh folder: maps holds the main files, include is the search folder
        // given to flatten.
        char templ[] = "/tmp/fontgen-keymap-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        root = templ;
        std::filesystem::create_directories(root / "maps");
        std::filesystem::create_directories(root / "include");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // With packed set the file is written gzip-compressed, as .gz keymaps are.
    void write(const std::filesystem::path& path, const std::string& text, bool packed = false) {
        bytes content = packed ? gzip_of(text) : bytes(text.begin(), text.end());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                    static_cast<std::streamsize>(content.size()));
    }
    bool flatten(const std::string& main, std::string& text, std::string& error) {
        return fontgen::flatten_keymap((root / "maps" / main).string(), {(root / "include").string()}, text, error);
    }

    std::filesystem::path root;
};

TEST_F(keymap_test, includes_are_written_in_where_they_stand) {
    // An include line may be indented and followed by a # comment.
    write(root / "maps/main.kmap.gz", "keymaps 0-2\n  include \"layout\"  # the letters\nkeycode 1 = Escape\n", true);
    write(root / "include/layout.inc.gz", "include \"bare\"\nkeycode 2 = one\n", true);
    // A line starting with ! is a comment and passes through untouched.
    write(root / "include/bare.inc", "keycode 3 = two\n! include \"commented\"\n");

    std::string text, error;
    ASSERT_TRUE(flatten("main.kmap.gz", text, error)) << error;
    // Each include becomes a marker naming the file found, then its flattened text, then an end
    // marker, nested in place.
    EXPECT_EQ(text,
              "keymaps 0-2\n"
              "# include \"layout\" (layout.inc.gz)\n"
              "# include \"bare\" (bare.inc)\n"
              "keycode 3 = two\n"
              "! include \"commented\"\n"
              "# end of include \"bare\"\n"
              "keycode 2 = one\n"
              "# end of include \"layout\"\n"
              "keycode 1 = Escape\n");
}

TEST_F(keymap_test, the_including_files_folder_comes_first) {
    // The same include name exists beside main.map and in the include folder.
    write(root / "maps/main.map", "include \"shared\"\n");
    write(root / "maps/shared.inc", "keycode 4 = near\n");
    write(root / "include/shared.inc", "keycode 4 = far\n");
    std::string text, error;
    ASSERT_TRUE(flatten("main.map", text, error)) << error;
    EXPECT_NE(text.find("near"), std::string::npos);
    EXPECT_EQ(text.find("far"), std::string::npos);
}

TEST_F(keymap_test, bad_includes_are_errors_with_no_output) {
    write(root / "maps/missing.map", "keycode 1 = Escape\ninclude \"nowhere\"\n");
    write(root / "maps/loop.map", "include \"loop2\"\n");
    write(root / "maps/loop2.map", "include \"loop\"\n");
    // Unquoted names and text after the quoted name are both malformed.
    write(root / "maps/unquoted.map", "include nowhere\n");
    write(root / "maps/trailing.map", "include \"bare\" extra\n");
    write(root / "include/bare.inc", "\n");
    struct {
        const char* file;
        const char* message_part;
    } cases[] = {
        {"missing.map", "missing.map:2: include \"nowhere\" not found"},
        {"loop.map", "includes itself"},
        {"unquoted.map", "malformed include"},
        {"trailing.map", "malformed include"},
        {"absent.map", "cannot open"},
    };
    for (const auto& c : cases) {
        // Preset so that failure can be seen to leave text empty.
        std::string text = "stale", error;
        EXPECT_FALSE(flatten(c.file, text, error)) << c.file;
        EXPECT_NE(error.find(c.message_part), std::string::npos) << error;
        EXPECT_EQ(text, "") << c.file;
    }
}

TEST(render_test, text_art_shows_ink_paper_and_codes) {
    // Three zeroed glyphs; with first_code at its default of 128 they are codes 0x80 to 0x82.
    bytes glyphs(3 * 16, 0);
    // 0x81 sets bits 7 and 0, so columns 0 and 7 are ink.
    glyphs[0] = 0x81;         // code 0x80: top row, both edges
    glyphs[16 + 15] = 0xF0;   // code 0x81: bottom row, left half
    fontgen::render_options options;
    options.from = 0x80;
    options.count = 2;
    options.columns = 2;
    std::string text = fontgen::render_text(glyphs, options);

    // Unlike the terminal viewer, every one of the 16 rows gets its own line.
    std::string expected = "80        81\n#......#  ........\n";
    for (int row = 1; row < 15; ++row) expected += "........  ........\n";
    expected += "........  ####....\n";
    EXPECT_EQ(text, expected);

    options.from = 0x82;
    options.count = 10;  // runs past the data: only code 0x82 exists
    // A band holding only 0x82 has its label followed directly by a newline.
    EXPECT_EQ(fontgen::render_text(glyphs, options).substr(0, 3), "82\n");
    options.from = 0x00;
    // Codes 0x00 to 0x7F all lie before the data, so nothing is drawn.
    options.count = 0x80;
    EXPECT_EQ(fontgen::render_text(glyphs, options), "") << "codes before the data";
}

std::uint32_t be32(const bytes& d, std::size_t at) {
    return std::uint32_t{d[at]} << 24 | std::uint32_t{d[at + 1]} << 16 | std::uint32_t{d[at + 2]} << 8 | d[at + 3];
}

TEST(render_test, png_is_well_formed_and_draws_the_pixels) {
    bytes glyphs(2 * 16, 0);
    glyphs[0] = 0x80;  // code 0x80: the top-left pixel
    fontgen::render_options options;
    options.count = 2;
    options.columns = 2;
    const unsigned scale = 2;
    bytes png = fontgen::render_png(glyphs, options, scale);

    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(bytes(png.begin(), png.begin() + 8), (bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    // Walk the chunks, checking each CRC; gather the picture data.
    std::size_t at = 8;
    unsigned width = 0, height = 0;
    bytes idat;
    std::vector<std::string> names;
    // A chunk is a 4-byte length, a 4-byte name, the data and a 4-byte CRC over name and data, so
    // 12 bytes plus length.
    while (at + 12 <= png.size()) {
        std::uint32_t length = be32(png, at);
        std::string name(png.begin() + at + 4, png.begin() + at + 8);
        names.push_back(name);
        ASSERT_LE(at + 12 + length, png.size());
        EXPECT_EQ(be32(png, at + 8 + length), crc32(0, png.data() + at + 4, length + 4)) << name;
        if (name == "IHDR") {
            width = be32(png, at + 8);
            height = be32(png, at + 12);
        }
        if (name == "IDAT") idat.insert(idat.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        at += 12 + length;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Two 16-pixel-wide glyphs with grid lines before, between and after them: 2*17+1 = 35; height
    // 32+2 = 34.
    EXPECT_EQ(width, 2 * (8 * scale + 1) + 1);
    EXPECT_EQ(height, 16 * scale + 2);

    // Each decompressed row starts with a filter byte, then one byte per grey pixel: 34 rows of
    // 36.
    bytes raw(std::size_t{height} * (width + 1));
    uLongf raw_size = static_cast<uLongf>(raw.size());
    ASSERT_EQ(uncompress(raw.data(), &raw_size, idat.data(), static_cast<uLong>(idat.size())), Z_OK);
    ASSERT_EQ(raw_size, raw.size());
    // Values are read without unfiltering, so this expects every row to use filter type 0.
    auto pixel = [&](unsigned x, unsigned y) { return raw[y * (width + 1) + 1 + x]; };
    // The grid line takes x 0 and y 0, so the first font pixel covers (1,1) to (2,2) at scale 2.
    EXPECT_EQ(pixel(1, 1), 0x00) << "ink of the top-left pixel";
    EXPECT_EQ(pixel(2, 2), 0x00) << "scaled";
    EXPECT_EQ(pixel(3, 1), 0xFF) << "paper beside it";
    // x 18 is the first pixel of the second cell, past 16 glyph pixels and a grid line.
    EXPECT_EQ(pixel(1 + 8 * scale + 1, 1), 0xFF) << "second glyph is blank";
    EXPECT_NE(pixel(0, 5), 0xFF) << "grid line";
}

}  // namespace
}  // namespace fontgen_test
