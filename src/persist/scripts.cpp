// The scripts that switch the screen font and the keyboard layout. They are
// run by the launcher while no interpreter runs.
#include <string>
#include <utility>

#include "eval/eval.h"
#include "persist/persist.h"
#include "persist/safe_files.h"
#include "platform/code_page.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

bool write_script(interp& I, std::string_view path, const std::string& lines) {
    std::string why;
    if (write_file_safely(path, lines, why)) return true;
    ERROR(I, "The script " + std::string(path) + " cannot be written: " + why);
    return false;
}

}  // namespace

void LOAD_FONT(interp& I, CELLLIST* args, CELL&) {
    if (!args) {
        EXPECTED(I, "Function LOAD-FONT: Parameters");
        return;
    }
    CELL font;
    EVAL(I, args, font);
    if (I.THROWN) return;
    if (font.TAG != SYMTYPE::ID) {
        EXPECTED(I, "Function LOAD-FONT: Identifier");
        return;
    }
    std::string_view name = font.name();
    if (!plain_font_name(name)) {
        ERROR(I, "Function LOAD-FONT: Invalid font name " + std::string(name) +
                     " (at most 8 letters, digits, _ or -)");
        return;
    }
    std::string lines = ".\\fonts\\glyphset .\\fonts\\";
    lines += name;
    lines += ".fnt\r\nxkeyb .\\fonts\\";
    lines += name;
    lines += ".key\r\n";
    if (!write_script(I, font_script_path, lines)) return;
    // The restarted session shows the new font's code page.
    std::string before = std::exchange(I.restart_code_page, std::string(name));
    REFRESH(I);
    // The image could not be saved: the font is not switched, and no later
    // restart may run this script.
    if (!I.session_saved) {
        remove_dos_file(font_script_path);
        I.restart_code_page = std::move(before);
    }
}

void UNLOAD_FONT(interp& I) {
    // The built-in font comes back with the next restart, as the script's
    // "glyphset -r" brings it back on a Linux console.
    if (write_script(I, unload_script_path, "glyphset -r\r\nxkeyb /U\r\n"))
        I.restart_code_page = default_code_page;
}

void UNLOAD_KEYB(interp& I) { write_script(I, unload_script_path, "xkeyb /U\r\n"); }

}  // namespace tarvo
