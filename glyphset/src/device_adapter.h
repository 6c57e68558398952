#pragma once

#include <memory>
#include <string>

#include "adapter.h"

namespace glyphset {

// The simulated adapter: a file of exactly 8192 bytes. Bytes 0-4095 are
// font block 0 (glyph of code c at 16*c), bytes 4096-8191 the ROM 8x16 font.
inline constexpr std::size_t device_block_bytes = 256 * glyph_rows;
inline constexpr std::size_t device_file_bytes = 2 * device_block_bytes;
inline constexpr std::size_t device_rom_offset = device_block_bytes;

// Opens the device file for reading and writing and checks its size, so a
// wrong file is refused before anything is written.
outcome open_device_adapter(const std::string& path, std::unique_ptr<font_adapter>& adapter);

}  // namespace glyphset
