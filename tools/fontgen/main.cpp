// fontgen: makes the code-page font files (.fnt) and keyboard layouts (.key)
// at build time, and shows a font file for a person to check by eye.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "codepage.h"
#include "file_bytes.h"
#include "font_builder.h"
#include "keymap.h"
#include "psf.h"
#include "render.h"

namespace {

// Printed on stderr when the command is missing or unknown; main then exits with 2.
constexpr const char* usage =
    "usage: fontgen font --codepage NAME --output FILE.fnt SOURCE.psf[.gz]...\n"
    "       fontgen keymap --output FILE.key [--title TEXT] [--include-dir DIR]... KEYMAP[.gz]\n"
    "       fontgen show FILE.fnt [--from CODE] [--count N] [--columns N] [--png FILE [--scale N]]\n"
    "       fontgen labels --output FILE.inc SOURCE.psf[.gz]...\n"
    "font:   glyphs for codes 128-255 of the code page, each from the first source font\n"
    "        that has the character; characters none has are listed and drawn as boxes.\n"
    "keymap: the loadkeys keymap with its includes written in.\n"
    "show:   text art of the glyphs (codes 128-255), or a PNG picture.\n"
    "labels: all 256 glyphs of CP437 as the numbers of a C++ array, 16 bytes each,\n"
    "        for a program that draws text without a font file.\n";

// The words after the command: positional words in order, and `--name value` pairs with the dashes
// removed, kept in order so that a repeated option keeps all its values.
struct arguments {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;

    // The first value given for name wins; later repetitions are seen only through all.
    std::string get(const std::string& name, const std::string& fallback = {}) const {
        for (const auto& [key, value] : options)
            if (key == name) return value;
        return fallback;
    }
    std::vector<std::string> all(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& [key, value] : options)
            if (key == name) values.push_back(value);
        return values;
    }
};

// Starts at argv[2] because argv[1] is the command. Every word starting with "--" takes the next
// word as its value, even one that itself starts with "--", so "--output --title" sets output to
// "--title". An option at the very end with no value fails.
bool split(int argc, char** argv, arguments& args) {
    for (int i = 2; i < argc; ++i) {
        std::string word = argv[i];
        if (word.rfind("--", 0) == 0) {
            if (i + 1 >= argc) {
                std::cerr << "fontgen: " << word << " needs a value\n";
                return false;
            }
            args.options.emplace_back(word.substr(2), argv[++i]);
        } else {
            args.positional.push_back(word);
        }
    }
    return true;
}

int fail(const std::string& message) {
    std::cerr << "fontgen: " << message << '\n';
    return 1;
}

// Base 0 lets strtoul read "0x80" as hex, "128" as decimal and a leading 0 as octal ("010" is 8).
// Trailing text or a value above 0xFFFF is refused.
bool parse_number(const std::string& text, unsigned& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str(), &end, 0);
    if (*end != '\0' || value > 0xFFFF) return false;
    out = static_cast<unsigned>(value);
    return true;
}

int make_font(const arguments& args) {
    std::string code_page = args.get("codepage");
    std::string output = args.get("output");
    if (code_page.empty() || output.empty() || args.positional.empty()) return fail("font needs --codepage, --output and a source font");

    fontgen::upper_half_map map{};
    std::string error;
    if (!fontgen::upper_half_of(code_page, map, error)) return fail(error);

    // fonts is sized once and never resized afterwards, so the pointers taken into it stay valid
    // while build_fnt uses them. The order of the source words on the command line decides which
    // font a glyph comes from.
    std::vector<fontgen::psf_font> fonts(args.positional.size());
    std::vector<const fontgen::psf_font*> sources;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (!fontgen::load_psf(args.positional[i], fonts[i], error)) return fail(error);
        sources.push_back(&fonts[i]);
    }

    fontgen::fnt_data fnt{};
    std::vector<fontgen::missing_character> missing;
    if (!fontgen::build_fnt(map, sources, fnt, missing, error)) return fail(code_page + ": " + error);
    // Missing characters are warnings only: the font is still written and the exit code stays 0.
    for (const fontgen::missing_character& m : missing) {
        char line[160];
        if (m.character == 0)
            std::snprintf(line, sizeof line, "%s: code 0x%02X is undefined in the code page; drawn as an empty box",
                          code_page.c_str(), m.code);
        else
            std::snprintf(line, sizeof line, "%s: no source font has U+%04X (code 0x%02X); drawn as an empty box",
                          code_page.c_str(), static_cast<unsigned>(m.character), m.code);
        std::cerr << "fontgen: warning: " << line << '\n';
    }
    if (!fontgen::write_file_atomically(output, fontgen::bytes(fnt.begin(), fnt.end()), error)) return fail(error);
    return 0;
}

int make_keymap(const arguments& args) {
    std::string output = args.get("output");
    // Exactly one keymap; extra positional words are refused rather than ignored.
    if (output.empty() || args.positional.size() != 1) return fail("keymap needs --output and one keymap");
    std::string text;
    std::string error;
    if (!fontgen::flatten_keymap(args.positional[0], args.all("include-dir"), text, error)) return fail(error);

    std::string header;
    std::string title = args.get("title");
    // The header goes before the flattened text: an optional title line, then a line naming the
    // source path as it was given.
    if (!title.empty()) header += "# " + title + "\n";
    header += "# Made by fontgen from " + args.positional[0] + ", includes written in; load with loadkeys.\n";
    text.insert(0, header);
    if (!fontgen::write_file_atomically(output, fontgen::bytes(text.begin(), text.end()), error)) return fail(error);
    return 0;
}

// Builds a 256-glyph table: codes 32..126 looked up directly by their own character value, codes
// 128..255 through build_fnt with the CP437 map. The result is written as decimal numbers, one
// glyph per line.
int make_labels(const arguments& args) {
    std::string output = args.get("output");
    if (output.empty() || args.positional.empty()) return fail("labels needs --output and a source font");
    std::string error;
    fontgen::upper_half_map map{};
    if (!fontgen::upper_half_of("CP437", map, error)) return fail(error);
    std::vector<fontgen::psf_font> fonts(args.positional.size());
    std::vector<const fontgen::psf_font*> sources;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (!fontgen::load_psf(args.positional[i], fonts[i], error)) return fail(error);
        sources.push_back(&fonts[i]);
    }
    fontgen::fnt_data upper{};
    std::vector<fontgen::missing_character> missing;
    // Missing upper characters are not reported here; they become empty boxes without a warning.
    if (!fontgen::build_fnt(map, sources, upper, missing, error)) return fail("CP437: " + error);
    // The lower half is ASCII; the control codes have no glyph and stay blank.
    fontgen::bytes whole(2 * fontgen::fnt_bytes, 0);
    for (char32_t c = 32; c < 127; ++c) {
        for (const fontgen::psf_font* source : sources) {
            auto glyph = source->glyph_for(c);
            // An empty span means this source lacks the character and the next one is tried; a
            // code that no source has stays blank.
            if (glyph.size() != fontgen::glyph_rows) continue;
            // Code c fills bytes c * 16 to c * 16 + 15, so 'A' (65) fills bytes 1040..1055.
            std::copy(glyph.begin(), glyph.end(), whole.begin() + static_cast<std::ptrdiff_t>(c * fontgen::glyph_rows));
            break;
        }
    }
    std::copy(upper.begin(), upper.end(), whole.begin() + fontgen::fnt_bytes);
    std::string text = "// Made by fontgen labels: the 256 glyphs of CP437, 16 rows each.\n";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        text += std::to_string(whole[i]);
        // A newline follows every 16th number, which puts each glyph on its own line.
        text += (i % 16 == 15) ? ",\n" : ", ";
    }
    if (!fontgen::write_file_atomically(output, fontgen::bytes(text.begin(), text.end()), error)) return fail(error);
    return 0;
}

// Reads a font file, gzip allowed, and keeps its first 2048 bytes. The defaults are from 128,
// count 128, 8 columns and scale 3. Without --png it prints text art to stdout; with it, it writes
// a PNG.
int show(const arguments& args) {
    if (args.positional.size() != 1) return fail("show needs one font file");
    fontgen::bytes data;
    std::string error;
    if (!fontgen::read_file_bytes(args.positional[0], data, error)) return fail(error);
    if (data.size() < fontgen::fnt_bytes)
        return fail(args.positional[0] + " holds " + std::to_string(data.size()) + " bytes, a font file 2048");
    data.resize(fontgen::fnt_bytes);  // as the loader does: the first 2048 bytes only

    fontgen::render_options options;
    unsigned scale = 3;
    // The scale is parsed even without --png, so a bad --scale also fails in text mode.
    if (!parse_number(args.get("from", "128"), options.from) || !parse_number(args.get("count", "128"), options.count) ||
        !parse_number(args.get("columns", "8"), options.columns) || !parse_number(args.get("scale", "3"), scale))
        return fail("--from, --count, --columns and --scale take numbers (0x80 or 128)");

    std::string png_path = args.get("png");
    if (png_path.empty()) {
        std::cout << fontgen::render_text(data, options);
        return 0;
    }
    // An empty result means zlib compression failed.
    fontgen::bytes png = fontgen::render_png(data, options, scale);
    if (png.empty()) return fail("cannot encode the picture");
    if (!fontgen::write_file_atomically(png_path, png, error)) return fail(error);
    return 0;
}

}  // namespace

// The exit code is 2 for usage errors (no command, unknown command, an option without a value), 1
// when a command fails, and 0 on success.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << usage;
        return 2;
    }
    std::string command = argv[1];
    arguments args;
    if (!split(argc, argv, args)) return 2;
    if (command == "font") return make_font(args);
    if (command == "keymap") return make_keymap(args);
    if (command == "show") return show(args);
    if (command == "labels") return make_labels(args);
    std::cerr << usage;
    return 2;
}
