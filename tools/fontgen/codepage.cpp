/*
 * Builds the table of Unicode characters for codes 128..255 of a code page by feeding each single
 * byte to an iconv converter into little-endian UCS-4 and joining the four output bytes. A byte
 * that fails to convert, is not fully consumed, or yields anything other than exactly one 4-byte
 * character is stored as 0.
 */
#include "codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace fontgen {

bool upper_half_of(const std::string& code_page, upper_half_map& map, std::string& error) {
    iconv_t converter = iconv_open("UCS-4LE", code_page.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        error = "iconv does not know the code page " + code_page + ": " + std::strerror(errno);
        return false;
    }
    for (std::size_t k = 0; k < map.size(); ++k) {
        iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        char in = static_cast<char>(128 + k);
        unsigned char out[8] = {};
        char* in_at = &in;
        std::size_t in_left = 1;
        char* out_at = reinterpret_cast<char*>(out);
        std::size_t out_left = sizeof out;
        std::size_t done = iconv(converter, &in_at, &in_left, &out_at, &out_left);
        if (done == static_cast<std::size_t>(-1) || in_left != 0 || sizeof out - out_left != 4) {
            map[k] = 0;
            continue;
        }
        // The first output byte is the lowest, so the bytes E9 00 00 00 give U+00E9.
        map[k] = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<std::uint32_t>(out[3]) << 24);
    }
    iconv_close(converter);
    return true;
}

}  // namespace fontgen
