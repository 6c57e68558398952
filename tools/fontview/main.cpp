// tarvo-fontview: shows a font file in the terminal, or writes a PNG sheet
// of its 128 glyphs.
//
//   tarvo-fontview FONT [--columns N]
//   tarvo-fontview FONT --png SHEET.png
//   tarvo-fontview --help | --version
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "font_view.h"
#include "platform/code_page.h"
#include "platform/dos_path.h"
#include "platform/fd_io.h"
#include "platform/install_paths.h"
#include "tarvo_version.h"

namespace {

// Printed to stdout for --help and to stderr, with exit 2, for argument errors.
const char* const usage =
    "usage: tarvo-fontview FONT [--columns N]\n"
    "       tarvo-fontview FONT --png SHEET.png\n"
    "\n"
    "Shows the 128 glyphs (codes 128-255) of a font file in the terminal, each\n"
    "under its code, or writes them as a PNG sheet.\n"
    "\n"
    "  FONT          a font file (a DOS path such as fonts\\CP850.fnt), or a font\n"
    "                name such as CP850, found as LOAD-FONT finds it: in the\n"
    "                fonts folder of the working folder, else among the installed\n"
    "  --columns N   glyphs side by side in the terminal (8)\n"
    "  --png FILE    write the sheet to FILE instead\n"
    "  --help        show this text\n"
    "  --version     show the version\n";


// Messages carry the program name; exit status is 1 unless given, 2 for bad arguments.
int fail(const std::string& message, int code = 1) {
    tarvo::write_fully(STDERR_FILENO, "tarvo-fontview: " + message + "\n");
    return code;
}

bool is_file(const std::string& path) {
    struct stat st {};
    // Directories, devices and missing paths all give false.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file a FONT argument names: a file as written, else a font name in the
// working folder's fonts, the installed fonts, or those beside the program.
std::string font_path(const std::string& argument) {
    std::string here = tarvo::resolve_dos_path(argument);
    // An existing file always wins; an argument that is not a plain font name is returned as
    // written even when absent, so opening it reports the error.
    if (is_file(here) || !tarvo::plain_font_name(argument)) return here;
    // A name such as CP850 becomes CP850.fnt and is looked for in order: the working folder's
    // fonts, the installed share's fonts when there is one, then the program folder's fonts.
    std::string file = argument + ".fnt";
    std::vector<std::string> folders = {tarvo::resolve_dos_path("fonts")};
    std::string own = tarvo::own_program_folder();
    if (std::string share = tarvo::installed_share(own); !share.empty()) folders.push_back(share + "/fonts");
    folders.push_back(own + "/fonts");
    for (const std::string& folder : folders) {
        std::string there = tarvo::resolve_dos_path(folder + "/" + file);
        if (is_file(there)) return there;
    }
    // Nothing found: the original path is returned so the open fails with "not found".
    return here;
}

// The first 2048 bytes, as glyphset takes them.
bool read_font(const std::string& argument, std::array<std::uint8_t, fontview::font_bytes>& font,
               std::string& error) {
    std::string path = font_path(argument);
    // O_NONBLOCK keeps open from waiting on a FIFO before fstat can refuse anything but a regular
    // file.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // A missing file or one that is not regular is reported as not found; any other failure
        // gives the system's reason.
        error = errno == ENOENT || fd >= 0 ? "the font " + argument + " is not found" + (fd >= 0 ? " (not a file)" : "")
                                           : "cannot open the font " + argument + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    size_t got = 0;
    // Reads until 2048 bytes are in, retrying on EINTR and stopping at end of file or an error;
    // bytes past 2048 are never read, so longer files are accepted.
    while (got < font.size()) {
        ssize_t n = ::read(fd, font.data() + got, font.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got < font.size()) {
        error = "the font " + argument + " holds only " + std::to_string(got) + " bytes; a font file has 2048";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // --help and --version count only as the first argument.
    if (!args.empty() && args[0] == "--help") {
        tarvo::write_fully(STDOUT_FILENO, usage);
        return 0;
    }
    if (!args.empty() && args[0] == "--version") {
        tarvo::write_fully(STDOUT_FILENO, "tarvo-fontview " + std::string(tarvo::tarvo_version) + "\n");
        return 0;
    }
    std::string font_argument, png;
    unsigned columns = 8;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option given as the last argument has no value, falls through to the next test and
        // ends in the usage text.
        if ((a == "--png" || a == "--columns") && i + 1 < args.size()) {
            const std::string& value = args[++i];
            if (a == "--png") {
                png = value;
                continue;
            }
            char* end = nullptr;
            unsigned long n = std::strtoul(value.c_str(), &end, 10);
            // An empty value leaves end at the terminator with n 0, so it is refused like any
            // value outside 1..128.
            if (*end != '\0' || n == 0 || n > 128) return fail("--columns takes a number from 1 to 128", 2);
            columns = static_cast<unsigned>(n);
        } else if (a.rfind("--", 0) == 0 || !font_argument.empty()) {
            tarvo::write_fully(STDERR_FILENO, std::string(usage));
            return 2;
        } else {
            font_argument = a;
        }
    }
    if (font_argument.empty()) {
        tarvo::write_fully(STDERR_FILENO, std::string(usage));
        return 2;
    }
    std::array<std::uint8_t, fontview::font_bytes> font{};
    std::string error;
    if (!read_font(font_argument, font, error)) return fail(error);
    if (png.empty()) {
        // The array converts to the fixed-size span that draw_in_terminal takes.
        tarvo::write_fully(STDOUT_FILENO, fontview::draw_in_terminal(font, columns));
        return 0;
    }
    // The sheet goes through write_png, which writes a temporary file and renames it over the
    // target.
    if (!fontview::write_png(png, fontview::draw_sheet(font), error)) return fail(error);
    return 0;
}
