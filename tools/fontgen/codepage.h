#pragma once

#include <array>
#include <string>

namespace fontgen {

// Unicode characters of the codes 128..255 of a DOS code page; 0 marks a
// code the code page leaves undefined.
using upper_half_map = std::array<char32_t, 128>;

// Asks the C library's iconv for the code page (e.g. "CP850"). False with a
// message when iconv does not know it.
bool upper_half_of(const std::string& code_page, upper_half_map& map, std::string& error);

}  // namespace fontgen
