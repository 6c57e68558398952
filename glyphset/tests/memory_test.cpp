// The transfer buffer and LOAD's handling of it, in process.
#include <gtest/gtest.h>

#include <array>

#include "device_adapter.h"
#include "glyphset.h"
#include "test_support.h"

namespace glyphset_test {
namespace {

using glyphset::conventional_memory;

// 64 bytes are four 16-byte paragraphs, and 17 bytes round up to two paragraphs (32 bytes). The
// second block of 32 bytes fills the memory, so a request for one more byte fails and leaves its
// outputs at 0xBEEF. Freeing sel_a gives its two paragraphs back, and a 16-byte request then fits.
TEST(allocbuffer_test, rounds_up_to_paragraphs_and_frees_by_selector) {
    conventional_memory memory(64);  // four paragraphs
    std::uint16_t sel_a = 0, seg_a = 0, sel_b = 0, seg_b = 0;

    ASSERT_TRUE(glyphset::ALLOCBUFFER(memory, sel_a, seg_a, 17));  // two paragraphs
    EXPECT_EQ(memory.block(seg_a).size(), 32u);
    ASSERT_TRUE(glyphset::ALLOCBUFFER(memory, sel_b, seg_b, 32));
    EXPECT_NE(sel_a, sel_b);
    EXPECT_EQ(seg_b, seg_a + 2) << "blocks must not overlap";

    std::uint16_t sel_c = 0xBEEF, seg_c = 0xBEEF;
    EXPECT_FALSE(glyphset::ALLOCBUFFER(memory, sel_c, seg_c, 1)) << "memory is full";
    EXPECT_EQ(sel_c, 0xBEEF);
    EXPECT_EQ(seg_c, 0xBEEF);

    EXPECT_TRUE(memory.release(sel_a));
    EXPECT_FALSE(memory.release(sel_a)) << "freed twice";
    EXPECT_TRUE(memory.block(seg_a).empty());
    EXPECT_TRUE(glyphset::ALLOCBUFFER(memory, sel_c, seg_c, 16));
    EXPECT_EQ(memory.blocks_in_use(), 2u);
}

// The largest 32-bit size and one byte past 640 KiB must both fail without leaving a block in use.
TEST(allocbuffer_test, a_size_beyond_conventional_memory_fails) {
    conventional_memory memory;
    std::uint16_t sel = 0, seg = 0;
    EXPECT_FALSE(glyphset::ALLOCBUFFER(memory, sel, seg, 0xFFFFFFFFu));
    EXPECT_FALSE(glyphset::ALLOCBUFFER(memory, sel, seg, 640 * 1024 + 1));
    EXPECT_EQ(memory.blocks_in_use(), 0u);
}

// Each test gets a device file of device_file_bytes patterned bytes, opened as an adapter.
// device_bytes keeps the original so it can be compared after a LOAD.
class load_test : public ::testing::Test {
protected:
    void SetUp() override {
        device_bytes = pattern(glyphset::device_file_bytes, 20);
        write_file(dir / "vga.bin", device_bytes);
        ASSERT_FALSE(glyphset::open_device_adapter(dir / "vga.bin", adapter).failed());
    }
    scratch_dir dir;
    bytes device_bytes;
    std::unique_ptr<glyphset::font_adapter> adapter;
};

TEST_F(load_test, no_buffer_means_nothing_is_read_or_written) {
    write_file(dir / "a.fnt", pattern(2048, 21));
    // LOAD must fail with status_no_memory before it reads the font or writes the adapter. The
    // adapter is reset before the device file is read back.
    conventional_memory memory(2047);  // one paragraph short of the buffer

    glyphset::outcome result = glyphset::LOAD(dir / "a.fnt", *adapter, memory);
    EXPECT_EQ(result.code, glyphset::status_no_memory);
    EXPECT_NE(result.message.find("memory"), std::string::npos);
    adapter.reset();
    EXPECT_TRUE(read_file(dir / "vga.bin") == device_bytes) << "the adapter changed";
}

TEST_F(load_test, the_buffer_is_freed_after_success_and_failure) {
    write_file(dir / "good.fnt", pattern(2048, 22));
    write_file(dir / "short.fnt", pattern(100, 23));
    // There is room for exactly one 2048-byte buffer. If either the failing or the successful LOAD
    // kept its buffer, the next LOAD in the loop would find no memory.
    conventional_memory memory(2048);  // room for exactly one buffer

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(glyphset::LOAD(dir / "short.fnt", *adapter, memory).code, glyphset::status_short_file);
        EXPECT_EQ(memory.blocks_in_use(), 0u);
        EXPECT_EQ(glyphset::LOAD(dir / "good.fnt", *adapter, memory).code, glyphset::status_ok);
        EXPECT_EQ(memory.blocks_in_use(), 0u);
    }
}

}  // namespace
}  // namespace glyphset_test
