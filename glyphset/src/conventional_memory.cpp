/*
 * A bump allocator for the simulated DOS memory. Segments are given out upward from 0x1000 and
 * never reused; selectors go up by 8 from 8. Released paragraphs only return to the free count.
 * Each block is a zero-filled heap array in a vector, found by selector to free it and by segment
 * to fill it.
 */
#include "conventional_memory.h"

#include <new>

namespace glyphset {

namespace {
// Where the first block lands; above the interrupt table and DOS itself.
constexpr std::uint32_t first_segment = 0x1000;
constexpr std::uint32_t segment_limit = 0xA000;  // the video memory starts here
}  // namespace

conventional_memory::conventional_memory(std::size_t capacity_bytes)
    : free_paragraphs_(capacity_bytes / paragraph_bytes), next_segment_(first_segment) {}

bool conventional_memory::allocate(std::uint32_t size, std::uint16_t& selector, std::uint16_t& segment) {
    // Rounds up to whole paragraphs: 2048 bytes gives 128, 17 gives 2. A size of 0 still takes 1.
    std::size_t paragraphs = (static_cast<std::size_t>(size) + paragraph_bytes - 1) / paragraph_bytes;
    if (paragraphs == 0) paragraphs = 1;
    if (paragraphs > free_paragraphs_) return false;
    // next_segment_ never moves back on release, so this limit counts every block ever allocated.
    if (next_segment_ + paragraphs > segment_limit) return false;
    // After 8191 allocations next_selector_ reaches 65528 + 8 and wraps to 0, which stops further
    // allocation.
    if (next_selector_ == 0) return false;  // every selector handed out

    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[paragraphs * paragraph_bytes]());
    if (!bytes) return false;

    dos_block entry{next_selector_, static_cast<std::uint16_t>(next_segment_), paragraphs, std::move(bytes)};
    blocks_.push_back(std::move(entry));
    free_paragraphs_ -= paragraphs;
    next_segment_ += static_cast<std::uint32_t>(paragraphs);
    next_selector_ = static_cast<std::uint16_t>(next_selector_ + 8);
    selector = blocks_.back().selector;
    segment = blocks_.back().segment;
    return true;
}

bool conventional_memory::release(std::uint16_t selector) {
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
        if (it->selector != selector) continue;
        free_paragraphs_ += it->paragraphs;
        blocks_.erase(it);
        return true;
    }
    return false;
}

std::span<std::uint8_t> conventional_memory::block(std::uint16_t segment) {
    for (dos_block& entry : blocks_)
        if (entry.segment == segment) return {entry.bytes.get(), entry.paragraphs * paragraph_bytes};
    return {};
}

}  // namespace glyphset
