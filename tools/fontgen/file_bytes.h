#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

using bytes = std::vector<std::uint8_t>;

// Reads a whole file, inflating it when it is gzip-compressed (Debian ships
// its console fonts and keymaps as .gz). False with a message on failure.
bool read_file_bytes(const std::string& path, bytes& out, std::string& error);

// Inflates a gzip stream (all members). False with a message when damaged.
bool gunzip(const bytes& packed, bytes& out, std::string& error);

// Writes through a temporary file and a rename, so a failed run never leaves
// a half-written output that the build would take as up to date.
bool write_file_atomically(const std::string& path, const bytes& content, std::string& error);

}  // namespace fontgen
