// tarvo-fontview against the font files it draws.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "font_view.h"
#include "fontview_paths.h"
#include "psf.h"

namespace fontview_test {
namespace {

namespace fs = std::filesystem;

const char* const code_pages[] = {"CP437", "CP850", "CP852", "CP866"};

// Reads a font file into an array of exactly fontview::font_bytes bytes. An unreadable or short
// file records a failure but still returns, zero-filled past what was read, so the pixel checks
// still run and report. A longer file keeps only its first font_bytes bytes.
std::array<std::uint8_t, fontview::font_bytes> read_font(const std::string& path) {
    fontgen::bytes data;
    std::string error;
    EXPECT_TRUE(fontgen::read_file_bytes(path, data, error)) << error;
    std::array<std::uint8_t, fontview::font_bytes> font{};
    EXPECT_GE(data.size(), font.size()) << path;
    std::copy_n(data.begin(), std::min(data.size(), font.size()), font.begin());
    return font;
}

// A font whose every glyph differs from every other, for the drawing checks.
std::array<std::uint8_t, fontview::font_bytes> fixture_font() {
    std::array<std::uint8_t, fontview::font_bytes> font{};
    // Each byte mixes its own index with its glyph number i/16, so the glyphs get different
    // patterns. For example, byte 0 is 0, and byte 16, the first of glyph 1, is (16*37 + 11) &
    // 0xFF = 603 & 255 = 91.
    for (std::size_t i = 0; i < font.size(); ++i) font[i] = static_cast<std::uint8_t>((i * 37 + i / 16 * 11) & 0xFF);
    return font;
}

// exit_code stays -1 unless the child exited normally. err is the child's whole stderr as text.
struct run_result {
    int exit_code = -1;
    std::string err;
};

// Forks, and the child runs fontview_program with folder as its working directory, so relative
// font arguments resolve inside it. The child's stderr goes to folder/.err and its stdout is
// discarded. Exit 126 marks a failed chdir or redirection, and 127 a failed execv. The parent
// waits, then reads .err back, leaving err empty if that read fails.
run_result run_fontview(const std::vector<std::string>& args, const fs::path& folder) {
    fs::path err_file = folder / ".err";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        if (!freopen(err_file.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(126);
        // argv[0] is the program path. The other entries point into args' strings, which stay
        // alive until execv replaces the process image.
        std::vector<char*> argv{const_cast<char*>(fontview_program)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(fontview_program, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run_result r;
    // A child ended by a signal gives -1, which differs from every exit code the tests expect.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fontgen::bytes err;
    std::string error;
    if (fontgen::read_file_bytes(err_file.string(), err, error)) r.err.assign(err.begin(), err.end());
    return r;
}

// Makes a fresh directory under /tmp when constructed, aborting if mkdtemp fails. It deletes the
// directory and everything in it when it goes out of scope.
struct scratch {
    scratch() {
        char tmpl[] = "/tmp/fontview-XXXXXX";
        if (!mkdtemp(tmpl)) std::abort();
        path = tmpl;
    }
    ~scratch() { fs::remove_all(path); }
    fs::path path;
};

// Every pixel of every glyph on the sheet the program wrote is the font's
// bit, and every code above its glyph is written with the console's CP437
// glyphs.
TEST(FontSheet, ThePictureHoldsEachGlyphOfTheFileUnderItsCode) {
    fontgen::psf_font vga;
    std::string error;
    // The console font supplies the reference shapes for the hex digits written above each glyph.
    ASSERT_TRUE(fontgen::load_psf(vga_font, vga, error)) << error;
    scratch dir;
    for (const char* cp : code_pages) {
        std::string font_path = std::string(font_dir) + "/" + cp + ".fnt";
        auto font = read_font(font_path);
        // One PNG path serves every code page, and each run overwrites the sheet from the previous
        // one.
        std::string png = (dir.path / "sheet.png").string();
        run_result r = run_fontview({font_path, "--png", png}, dir.path);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        fontview::grey_image sheet;
        ASSERT_TRUE(fontview::read_png(png, sheet, error)) << error;
        // Only codes 128 to 255 are on the sheet, so the glyph for a code starts at font byte
        // (code - 128) * 16.
        for (unsigned code = 128; code < 256; ++code) {
            fontview::point at = fontview::glyph_origin(code);
            int wrong = 0;
            for (unsigned y = 0; y < fontview::glyph_rows * fontview::sheet_scale; ++y) {
                for (unsigned x = 0; x < 8 * fontview::sheet_scale; ++x) {
                    // Each font pixel is drawn as a sheet_scale by sheet_scale square. So sheet
                    // pixel (x, y) maps back to font row y / sheet_scale and to bit 7 - x /
                    // sheet_scale, with the most significant bit leftmost. With a scale of 3, x =
                    // 5 reads bit 6.
                    bool bit = (font[(code - 128) * 16 + y / fontview::sheet_scale] >> (7 - x / fontview::sheet_scale)) & 1;
                    // A set bit must be exactly sheet_ink and a clear bit exactly sheet_box.
                    // Counting the mismatches gives one failure line per glyph instead of one per
                    // pixel.
                    wrong += sheet.at(at.x + x, at.y + y) != (bit ? fontview::sheet_ink : fontview::sheet_box);
                }
            }
            EXPECT_EQ(wrong, 0) << cp << " code " << code;
            char digits[8];
            // %02X gives two upper-case hex digits, so 0xA4 becomes "A4", the two glyphs looked up
            // below.
            std::snprintf(digits, sizeof digits, "%02X", code);
            fontview::point label = fontview::label_origin(code);
            for (unsigned d = 0; d < 2; ++d) {
                auto glyph = vga.glyph_for(static_cast<char32_t>(digits[d]));
                ASSERT_EQ(glyph.size(), 16u);
                int wrong_label = 0;
                // A label pixel counts only as label-coloured or not, so the background behind the
                // digits is not checked. Digit d starts 8 pixels to the right of the one before
                // it, unscaled.
                for (unsigned y = 0; y < 16; ++y)
                    for (unsigned x = 0; x < 8; ++x)
                        wrong_label += (sheet.at(label.x + d * 8 + x, label.y + y) == fontview::sheet_label) !=
                                       static_cast<bool>((glyph[y] >> (7 - x)) & 1);
                EXPECT_EQ(wrong_label, 0) << cp << " code " << code << " digit " << d;
            }
        }
    }
}

// The sheets shown in docs/fonts.md are the ones the build draws.
TEST(FontSheet, TheCommittedSheetsAreTheBuildsOwn) {
    for (const char* cp : code_pages) {
        fontview::grey_image built, committed;
        std::string error;
        // The sheets under sheet_dir are those drawn by this build. The copies under
        // committed_sheet_dir must match them exactly.
        ASSERT_TRUE(fontview::read_png(std::string(sheet_dir) + "/" + cp + ".png", built, error)) << error;
        ASSERT_TRUE(fontview::read_png(std::string(committed_sheet_dir) + "/" + cp + ".png", committed, error))
            << error << " (copy the build's font-sheets/" << cp << ".png to docs/fonts/)";
        EXPECT_EQ(committed.width, built.width) << cp;
        EXPECT_EQ(committed.height, built.height) << cp;
        // After the size checks, the whole pixel buffers are compared in one step, so any single
        // differing pixel fails.
        EXPECT_TRUE(committed.pixels == built.pixels) << cp << ": docs/fonts/" << cp
                                                      << ".png differs from the build's font-sheets/" << cp << ".png";
    }
}

// Each character cell of the terminal drawing shows the two pixels of its
// glyph above each other: drawn back into bits, it is the font again.
TEST(FontTerminal, TheHalfBlocksAreTheGlyphsPixels) {
    auto font = fixture_font();
    // One column, a band of 8, and 5 columns, which does not divide 128 and leaves a short last
    // band.
    for (unsigned columns : {1u, 8u, 5u}) {
        std::string text = fontview::draw_in_terminal(font, columns);
        std::vector<std::string> lines;
        // Splits the drawing at each '\n'. A newline after the last line ends that line without
        // adding an empty one.
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        std::array<std::uint8_t, fontview::font_bytes> back{};
        size_t line = 0;
        // Codes 128 to 255 are drawn in bands of `columns` glyphs side by side. With 5 columns,
        // the last band starts at 125 and holds 128 - 125 = 3 glyphs.
        for (unsigned band = 0; band < 128; band += columns) {
            if (band > 0) {
                // Every band after the first is preceded by one empty line.
                EXPECT_EQ(lines[line++], "") << columns;
            }
            unsigned in_band = std::min(columns, 128 - band);
            for (unsigned i = 0; i < in_band; ++i) {
                char code[8];
                std::snprintf(code, sizeof code, "%02X", 128 + band + i);
                // On the header line, each glyph's code starts its 10-character slot: 8 pixel
                // columns plus a 2-column gap.
                EXPECT_EQ(lines[line].substr(i * 10, 2), code) << columns;
            }
            ++line;
            // Each text line stacks two pixel rows, so a 16-row glyph takes 8 lines.
            for (unsigned row = 0; row < 16; row += 2, ++line) {
                std::u32string cells;
                for (std::string_view rest = lines[line]; !rest.empty();) {
                    auto b = static_cast<unsigned char>(rest[0]);
                    // Decodes UTF-8 by hand. The lead byte gives the length, and keeps its low 7 -
                    // n bits. Each continuation byte then adds 6 bits. For example, ▀ is E2 96 80:
                    // n = 3, E2 & 0x0F = 2, then 2 << 6 | 0x16 = 0x96, then 0x96 << 6 | 0 =
                    // 0x2580.
                    size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
                    char32_t c = n == 1 ? b : b & (0x7F >> n);
                    for (size_t k = 1; k < n; ++k) c = c << 6 | (rest[k] & 0x3F);
                    cells += c;
                    rest.remove_prefix(n);
                }
                // There is no gap after the last glyph of a band, so a band of 3 glyphs is 3 * 10
                // - 2 = 28 cells wide.
                ASSERT_EQ(cells.size(), in_band * 10 - 2) << columns;
                for (unsigned i = 0; i < in_band; ++i) {
                    for (unsigned column = 0; column < 8; ++column) {
                        char32_t c = cells[i * 10 + column];
                        // ▀ is the upper pixel, ▄ the lower one, and █ both. A space means
                        // neither, and any other character fails.
                        bool upper = c == U'\u2580' || c == U'\u2588', lower = c == U'\u2584' || c == U'\u2588';
                        EXPECT_TRUE(upper || lower || c == U' ') << static_cast<unsigned>(c);
                        size_t glyph = (band + i) * 16;
                        // The bits are ORed back into a fresh font, so `back` can only equal the
                        // fixture if every pixel came out in its right place.
                        back[glyph + row] |= static_cast<std::uint8_t>(upper << (7 - column));
                        back[glyph + row + 1] |= static_cast<std::uint8_t>(lower << (7 - column));
                    }
                }
            }
        }
        // Every line was consumed, and nothing follows the last band.
        EXPECT_EQ(line, lines.size()) << columns;
        EXPECT_TRUE(back == font) << columns;
    }
}

TEST(FontFile, AFontThatCannotBeDrawnIsSaidSo) {
    scratch dir;
    fs::create_directories(dir.path / "fonts");
    {
        // "not a font" is 10 bytes, the count the expected SHORT message names.
        std::FILE* f = std::fopen((dir.path / "fonts" / "SHORT.fnt").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a font", f);
        std::fclose(f);
    }
    struct font_case {
        const char* argument;
        const char* said;
    };
    // Tried in order: a bare name, a path written with a backslash, a bare name whose file is
    // fonts/SHORT.fnt, and a directory. Each must fail with exit code 1 and exactly the quoted
    // message.
    const font_case cases[] = {
        {"NOSUCH", "the font NOSUCH is not found"},
        {"fonts\\NOSUCH.fnt", "the font fonts\\NOSUCH.fnt is not found"},
        {"SHORT", "the font SHORT holds only 10 bytes; a font file has 2048"},
        {"fonts", "the font fonts is not found (not a file)"},
    };
    for (const font_case& c : cases) {
        run_result r = run_fontview({c.argument}, dir.path);
        EXPECT_EQ(r.exit_code, 1) << c.argument;
        // The message is prefixed with the program name and ends with exactly one newline.
        EXPECT_EQ(r.err, "tarvo-fontview: " + std::string(c.said) + "\n") << c.argument;
    }
}

}  // namespace
}  // namespace fontview_test
