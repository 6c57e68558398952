#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "adapter.h"
#include "conventional_memory.h"

namespace glyphset {

// Allocates size bytes of conventional memory (whole paragraphs) and hands
// back the block's selector and real-mode segment. False when none is left.
bool ALLOCBUFFER(conventional_memory& memory, std::uint16_t& selector, std::uint16_t& segment,
                 std::uint32_t size);

// Loads the first 2048 bytes of the font file at a DOS path into codes
// 128..255. The adapter is not touched unless all 2048 bytes were read.
outcome LOAD(std::string_view path, font_adapter& adapter, conventional_memory& memory);

// Puts the ROM font back.
outcome UNLOAD(font_adapter& adapter);

// Picks the adapter: the device file named by GLYPHSET_DEVICE when it is set
// and not empty, otherwise the Linux console the program runs on.
outcome select_adapter(const char* device_variable, std::unique_ptr<font_adapter>& adapter);

// The whole program after the command line has been split: args excludes
// the program name. Returns what main reports and exits with.
outcome run(const std::vector<std::string_view>& args, const char* device_variable,
            conventional_memory& memory);

inline constexpr std::string_view usage_text =
    "usage: glyphset FONTFILE\n"
    "       glyphset -r\n"
    "Loads the glyphs of codes 128-255 from the first 2048 bytes of FONTFILE\n"
    "(a DOS path), or restores the adapter's ROM font with -r.";

}  // namespace glyphset
