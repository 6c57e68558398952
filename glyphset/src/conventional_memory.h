#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace glyphset {

// Stands in for DOS conventional memory: blocks of whole 16-byte paragraphs,
// each known by a real-mode segment (to fill it) and a selector (to free it).
// The capacity lets a caller make memory run out.
class conventional_memory {
public:
    static constexpr std::size_t paragraph_bytes = 16;
    static constexpr std::size_t dos_capacity = 640 * 1024;

    explicit conventional_memory(std::size_t capacity_bytes = dos_capacity);

    // False (handles untouched) when the block cannot be had.
    bool allocate(std::uint32_t size, std::uint16_t& selector, std::uint16_t& segment);
    // False when the selector names no live block.
    bool release(std::uint16_t selector);
    // The bytes of the block at a segment; empty when there is none.
    std::span<std::uint8_t> block(std::uint16_t segment);
    std::size_t blocks_in_use() const { return blocks_.size(); }

private:
    struct dos_block {
        std::uint16_t selector;
        std::uint16_t segment;
        std::size_t paragraphs;
        std::unique_ptr<std::uint8_t[]> bytes;
    };

    std::size_t free_paragraphs_;
    std::uint32_t next_segment_;
    std::uint16_t next_selector_ = 8;
    std::vector<dos_block> blocks_;
};

}  // namespace glyphset
