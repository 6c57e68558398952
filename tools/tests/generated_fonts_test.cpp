// The fonts and keyboard layouts the build made, against their Debian sources.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "build_paths.h"
#include "file_bytes.h"
#include "font_builder.h"
#include "psf.h"

namespace fontgen_test {
namespace {

using fontgen::bytes;

const char* const code_pages[] = {"CP437", "CP850", "CP852", "CP866"};

// Builds a path inside font_dir, where the build writes each code page's .fnt and .key files.
std::string in_font_dir(const std::string& name) { return std::string(font_dir) + "/" + name; }

// Returns the file's bytes. A failed read records a test failure and returns whatever
// read_file_bytes left in data.
bytes read_all(const std::string& path) {
    bytes data;
    std::string error;
    EXPECT_TRUE(fontgen::read_file_bytes(path, data, error)) << error;
    return data;
}

// Loads every path in source_fonts once for the whole suite into a heap vector that all its tests
// share. A font that fails to load is reported and still appended, so the vector holds one entry
// per path.
class generated_fonts_test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sources = new std::vector<fontgen::psf_font>();
        for (const char* path : source_fonts) {
            fontgen::psf_font font;
            std::string error;
            if (!fontgen::load_psf(path, font, error)) ADD_FAILURE() << error;
            sources->push_back(std::move(font));
        }
    }
    static void TearDownTestSuite() {
        delete sources;
        sources = nullptr;
    }

    // What the source fonts show for a character: the first that has it.
    static bytes source_glyph(char32_t character) {
        // Searched in source_fonts order, so an earlier source wins when several have the
        // character. An empty result means none has it.
        for (const fontgen::psf_font& font : *sources) {
            auto g = font.glyph_for(character);
            if (!g.empty()) return bytes(g.begin(), g.end());
        }
        return {};
    }

    static std::vector<fontgen::psf_font>* sources;
};

std::vector<fontgen::psf_font>* generated_fonts_test::sources = nullptr;

TEST_F(generated_fonts_test, known_characters_have_the_source_glyphs) {
    // Code points written out here, not asked of iconv, so a wrong mapping shows.
    struct {
        // The expected code points are written out here, so a wrong code page table shows up as a
        // mismatch.
        const char* code_page;
        std::vector<std::pair<unsigned, char32_t>> characters;
    } cases[] = {
        {"CP437", {{0x80, 0x00C7}, {0x81, 0x00FC}, {0x82, 0x00E9}, {0xA4, 0x00F1}, {0xE1, 0x00DF},
                   {0xDB, 0x2588}, {0xC9, 0x2554}, {0xE3, 0x03C0}, {0xB0, 0x2591}}},
        {"CP850", {{0x82, 0x00E9}, {0x85, 0x00E0}, {0x87, 0x00E7}, {0x8A, 0x00E8}, {0x94, 0x00F6}, {0x9B, 0x00F8},
                   {0x9D, 0x00D8}, {0xA0, 0x00E1}, {0xB5, 0x00C1}, {0xC6, 0x00E3}, {0xD0, 0x00F0}, {0xE8, 0x00DE}}},
        {"CP852", {{0x85, 0x016F}, {0x86, 0x0107}, {0x88, 0x0142}, {0x9F, 0x010D}, {0xA5, 0x0105}, {0xD8, 0x011B},
                   {0xE6, 0x0160}, {0xFD, 0x0159}}},
        {"CP866", {{0x80, 0x0410}, {0x8F, 0x041F}, {0xA0, 0x0430}, {0xE0, 0x0440}, {0xEF, 0x044F}, {0xF0, 0x0401},
                   {0xF1, 0x0451}, {0xFC, 0x2116}}},
    };
    for (const auto& c : cases) {
        bytes fnt = read_all(in_font_dir(std::string(c.code_page) + ".fnt"));
        // A font file holds the 128 glyphs for codes 128 to 255, 16 bytes each.
        ASSERT_EQ(fnt.size(), fontgen::fnt_bytes) << c.code_page;
        for (auto [code, character] : c.characters) {
            bytes expected = source_glyph(character);
            // 16 bytes means one 8-by-16 glyph. Any other size means no source font has the
            // character.
            ASSERT_EQ(expected.size(), 16u) << "no source has U+" << std::hex << static_cast<unsigned>(character);
            // A blank source glyph would match a blank generated glyph and hide a wrong mapping,
            // so blanks fail here.
            EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](std::uint8_t b) { return b != 0; }))
                << "U+" << std::hex << static_cast<unsigned>(character) << " is blank in the source";
            // Code 0x82, for example, is bytes 32 to 47 of the file.
            bytes generated(fnt.begin() + (code - 128) * 16, fnt.begin() + (code - 127) * 16);
            EXPECT_EQ(generated, expected) << c.code_page << " code 0x" << std::hex << code;
        }
    }
}

TEST_F(generated_fonts_test, the_sources_cover_every_code_so_no_box_is_drawn) {
    // Any glyph equal to this box would mean the sources lacked a character, so all 128 codes are
    // checked against it.
    const bytes box(fontgen::missing_glyph.begin(), fontgen::missing_glyph.end());
    for (const char* cp : code_pages) {
        bytes fnt = read_all(in_font_dir(std::string(cp) + ".fnt"));
        ASSERT_EQ(fnt.size(), fontgen::fnt_bytes) << cp;
        for (unsigned k = 0; k < 128; ++k)
            EXPECT_FALSE(std::equal(box.begin(), box.end(), fnt.begin() + k * 16))
                << cp << " code 0x" << std::hex << 128 + k << " is the missing-glyph box";
    }
}

// Runs a command line through the shell; returns its exit status.
int shell(const std::string& command) {
    // std::system returns a wait status. Only a normal exit yields its exit code, and anything
    // else yields -1.
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_text(const std::string& path) {
    bytes data = read_all(path);
    return std::string(data.begin(), data.end());
}

// Each test gets its own fresh directory, removed afterwards. at() names a file inside it.
class scratch : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/fontgen-run-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        dir = templ;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string at(const std::string& name) const { return dir + "/" + name; }
    std::string dir;
};

using fontgen_program_test = scratch;

TEST_F(fontgen_program_test, characters_no_source_has_are_reported_and_boxed) {
    // The VGA font alone has no Cyrillic: CP866's letters are missing.
    std::string command = std::string(fontgen_program) + " font --codepage CP866 --output " + at("866.fnt") + " " +
                          source_fonts[0] + " 2>" + at("err.txt");
    ASSERT_EQ(shell(command), 0);
    std::string err = read_text(at("err.txt"));
    EXPECT_NE(err.find("U+0410 (code 0x80)"), std::string::npos) << err;
    EXPECT_NE(err.find("empty box"), std::string::npos) << err;

    bytes fnt = read_all(at("866.fnt"));
    ASSERT_EQ(fnt.size(), fontgen::fnt_bytes);
    // Code 0x80 is the file's first glyph, so the box must fill bytes 0 to 15.
    EXPECT_TRUE(std::equal(fontgen::missing_glyph.begin(), fontgen::missing_glyph.end(), fnt.begin()));
}

TEST_F(fontgen_program_test, failures_leave_no_output_file) {
    const std::string prog = fontgen_program;
    // In turn: an unknown code page, a missing font, a missing keymap, and no source font at all.
    // Each must exit nonzero.
    const std::string cases[] = {
        prog + " font --codepage CP99999 --output " + at("out") + " " + source_fonts[0],
        prog + " font --codepage CP850 --output " + at("out") + " " + at("no-such-font.psf"),
        prog + " keymap --output " + at("out") + " " + at("no-such-map.kmap"),
        prog + " font --codepage CP850 --output " + at("out"),
    };
    for (const std::string& command : cases) {
        EXPECT_NE(shell(command + " 2>/dev/null"), 0) << command;
        EXPECT_FALSE(std::filesystem::exists(at("out"))) << command;
        // Neither the output nor a leftover out.part may remain after a failure.
        EXPECT_FALSE(std::filesystem::exists(at("out.part"))) << command;
    }
}

TEST_F(fontgen_program_test, show_draws_a_generated_font) {
    std::string command = std::string(fontgen_program) + " show " + in_font_dir("CP850.fnt") +
                          " --from 0x82 --count 1 >" + at("art.txt");
    ASSERT_EQ(shell(command), 0);
    std::string art = read_text(at("art.txt"));
    // é: code line and 16 rows of 8 pixels.
    EXPECT_EQ(art.substr(0, 3), "82\n");
    // One line for the code, then 16 pixel rows.
    EXPECT_EQ(std::count(art.begin(), art.end(), '\n'), 17);
    // At least one lit pixel, drawn as '#', shows the glyph is not blank.
    EXPECT_NE(art.find('#'), std::string::npos);
}

using generated_keymaps_test = scratch;

// Pairs each code page with its source keymap and layout name. The header line of each generated
// .key file must name that layout.
const struct {
    const char* code_page;
    const char* source;  // under the keymap folder
    const char* layout;
} keymaps[] = {
    {"CP437", "i386/qwerty/us.kmap.gz", "us"},
    {"CP850", "i386/qwertz/de-latin1.kmap.gz", "de-latin1"},
    {"CP852", "i386/qwerty/pl.kmap.gz", "pl"},
    {"CP866", "i386/qwerty/ru.kmap.gz", "ru"},
};

TEST_F(generated_keymaps_test, layouts_are_self_contained_and_named) {
    for (const auto& k : keymaps) {
        std::string text = read_text(in_font_dir(std::string(k.code_page) + ".key"));
        // The header must read "<code page> keyboard: <layout> ", with the trailing space.
        EXPECT_NE(text.find(std::string(k.code_page) + " keyboard: " + k.layout + " "), std::string::npos)
            << k.code_page;
        EXPECT_NE(text.find("keycode"), std::string::npos) << k.code_page;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            std::string line = text.substr(start, end - start);
            std::size_t first = line.find_first_not_of(" \t");
            if (first != std::string::npos) {
                // No line, ignoring leading spaces and tabs, may start with include, so each
                // layout loads without other files.
                EXPECT_NE(line.compare(first, 7, "include"), 0) << k.code_page << ": " << line;
            }
            // A last line with no newline ends the loop rather than searching again.
            start = end == std::string::npos ? text.size() : end + 1;
        }
    }
}

TEST_F(generated_keymaps_test, loadkeys_reads_them_as_it_reads_the_originals) {
    // loadkeys -b compiles a keymap to the kernel's binary table without
    // touching any console; the same table means the same layout.
    ASSERT_EQ(shell("command -v loadkeys >/dev/null"), 0) << "loadkeys (package kbd) is needed; run scripts/deps.sh";
    for (const auto& k : keymaps) {
        std::string original = std::string(keymap_dir) + "/" + k.source;
        std::string flat = in_font_dir(std::string(k.code_page) + ".key");
        // stdin is /dev/null, and the binary table goes to a file, so no console is read or
        // changed.
        ASSERT_EQ(shell("loadkeys -q -b " + original + " </dev/null >" + at("a.bin") + " 2>/dev/null"), 0) << original;
        ASSERT_EQ(shell("loadkeys -q -b " + flat + " </dev/null >" + at("b.bin") + " 2>" + at("err.txt")), 0)
            << flat << ": " << read_text(at("err.txt"));
        bytes a = read_all(at("a.bin"));
        // Over 100 bytes guards against two empty or failed outputs comparing equal.
        EXPECT_GT(a.size(), 100u);
        EXPECT_TRUE(a == read_all(at("b.bin"))) << k.code_page << ": loadkeys builds a different table";
    }
}

}  // namespace
}  // namespace fontgen_test
