// The Linux console backend against a fake of the kernel's font interface.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "console_adapter.h"
#include "test_support.h"

namespace glyphset_test {
namespace {

// Keeps a console font the way the kernel hands it out: every glyph padded
// to 32 rows of (width + 7) / 8 bytes.
struct fake_kernel {
    // By default the kernel holds an 8x16 font of 256 glyphs.
    unsigned width = 8;
    unsigned height = 16;
    unsigned count = 256;
    bytes font;
    // Op codes in the order issued; tests compare the whole sequence.
    std::vector<unsigned> ops;  // every op the backend issued
    // A nonzero value is returned as the errno of that op instead of doing it. fail_set also
    // refuses SET_DEFAULT.
    int fail_get = 0;
    int fail_set = 0;
    bool default_restored = false;

    // An 8-wide font of 256 glyphs gives 256*32*1 = 8192 bytes; 512 glyphs 16 wide give 512*32*2 =
    // 32768.
    std::size_t font_bytes() const { return std::size_t{count} * 32 * ((width + 7) / 8); }
};

class fake_port : public glyphset::console_port {
public:
    explicit fake_port(fake_kernel& kernel) : k_(kernel) {}

    int font_op(console_font_op& op) override {
        k_.ops.push_back(op.op);
        switch (op.op) {
        case KD_FONT_OP_GET:
            if (k_.fail_get != 0) return k_.fail_get;
            // A buffer smaller than the font in any dimension gets ENOSPC, as with the real call.
            if (op.charcount < k_.count || op.width < k_.width || op.height < k_.height) return ENOSPC;
            op.width = k_.width;
            op.height = k_.height;
            op.charcount = k_.count;
            // Copies font_bytes() from font, so a test must fill font to that size first.
            if (op.data != nullptr) std::memcpy(op.data, k_.font.data(), k_.font_bytes());
            return 0;
        case KD_FONT_OP_SET:
            if (k_.fail_set != 0) return k_.fail_set;
            if (op.height > 32 || op.data == nullptr) return EINVAL;
            k_.width = op.width;
            k_.height = op.height;
            k_.count = op.charcount;
            // The size taken is computed from the new width and count, so the caller's buffer must
            // hold that much.
            k_.font.assign(op.data, op.data + k_.font_bytes());
            return 0;
        case KD_FONT_OP_SET_DEFAULT:
            if (k_.fail_set != 0) return k_.fail_set;
            // A non-null data pointer is refused.
            if (op.data != nullptr) return EINVAL;  // a named font was asked for
            k_.default_restored = true;
            return 0;
        default:
            return EINVAL;
        }
    }

private:
    fake_kernel& k_;
};

std::unique_ptr<glyphset::font_adapter> backend(fake_kernel& kernel) {
    return glyphset::make_console_adapter(std::make_unique<fake_port>(kernel));
}

bytes user_glyphs() { return pattern(glyphset::font_file_bytes, 40); }

glyphset::outcome load(glyphset::font_adapter& adapter, const bytes& glyphs) {
    return adapter.load_user_font(glyphset::user_font(glyphs.data(), glyphset::font_file_bytes));
}

// For 256 and 512 glyphs, checks exactly one GET then one SET, an unchanged size, and the user
// rows in codes 128..255. Those codes keep their padding, and every other code stays byte for byte
// the same.
TEST(console_backend_test, replaces_glyphs_128_to_255_and_keeps_the_rest) {
    for (unsigned count : {256u, 512u}) {
        fake_kernel kernel;
        kernel.count = count;
        kernel.font = pattern(kernel.font_bytes(), 41);
        const bytes before = kernel.font;
        bytes glyphs = user_glyphs();

        auto adapter = backend(kernel);
        glyphset::outcome result = load(*adapter, glyphs);
        ASSERT_FALSE(result.failed()) << result.message;

        EXPECT_EQ(kernel.ops, (std::vector<unsigned>{KD_FONT_OP_GET, KD_FONT_OP_SET}));
        ASSERT_EQ(kernel.count, count) << "glyph count must be kept";
        EXPECT_EQ(kernel.width, 8u);
        EXPECT_EQ(kernel.height, 16u);
        for (std::size_t code = 0; code < count; ++code) {
            const std::uint8_t* now = kernel.font.data() + code * 32;
            const std::uint8_t* was = before.data() + code * 32;
            // For code 130 the kernel glyph starts at 130*32 = 4160 and the user glyph at
            // (130-128)*16 = 32.
            if (code >= 128 && code < 256) {
                EXPECT_EQ(0, std::memcmp(now, glyphs.data() + (code - 128) * 16, 16)) << "code " << code;
                EXPECT_EQ(0, std::memcmp(now + 16, was + 16, 16)) << "padding of code " << code;
            } else {
                EXPECT_EQ(0, std::memcmp(now, was, 32)) << "code " << code;
            }
        }
    }
}

// Each case must fail after the GET alone. The last case is 8x16 and fails only on its 128-glyph
// count.
TEST(console_backend_test, a_font_that_is_not_8x16_is_reported_not_changed) {
    struct {
        unsigned width, height, count;
        const char* message_part;
    } cases[] = {
        {8, 14, 256, "8x14"}, {8, 8, 256, "8x8"}, {9, 16, 256, "9x16"},
        {16, 32, 512, "16x32"}, {8, 16, 128, "only 128 glyphs"},
    };
    for (const auto& c : cases) {
        fake_kernel kernel;
        kernel.width = c.width;
        kernel.height = c.height;
        kernel.count = c.count;
        kernel.font = pattern(kernel.font_bytes(), 42);
        const bytes before = kernel.font;

        glyphset::outcome result = load(*backend(kernel), user_glyphs());
        EXPECT_EQ(result.code, glyphset::status_adapter_failed) << c.message_part;
        EXPECT_NE(result.message.find(c.message_part), std::string::npos) << result.message;
        EXPECT_EQ(kernel.ops, std::vector<unsigned>{KD_FONT_OP_GET}) << "nothing may be written";
        EXPECT_TRUE(kernel.font == before) << c.message_part << ": the font changed";
    }
}

// GET failing with EIO stops before any SET. A SET failing with EPERM carries strerror(EPERM) in
// its message. A restore on the same locked kernel fails and leaves default_restored false.
TEST(console_backend_test, kernel_refusals_are_reported) {
    fake_kernel unreadable;
    unreadable.fail_get = EIO;
    glyphset::outcome result = load(*backend(unreadable), user_glyphs());
    EXPECT_EQ(result.code, glyphset::status_adapter_failed);
    EXPECT_NE(result.message.find("cannot read the console font"), std::string::npos) << result.message;
    EXPECT_EQ(unreadable.ops, std::vector<unsigned>{KD_FONT_OP_GET});

    fake_kernel locked;
    locked.font = pattern(locked.font_bytes(), 43);
    locked.fail_set = EPERM;
    result = load(*backend(locked), user_glyphs());
    EXPECT_EQ(result.code, glyphset::status_adapter_failed);
    EXPECT_NE(result.message.find(std::strerror(EPERM)), std::string::npos) << result.message;

    // A second adapter is built on the same locked kernel, so fail_set still applies.
    result = backend(locked)->restore_rom_font();
    EXPECT_EQ(result.code, glyphset::status_adapter_failed);
    EXPECT_NE(result.message.find("default console font"), std::string::npos) << result.message;
    EXPECT_FALSE(locked.default_restored);
}

// A restore issues a single SET_DEFAULT, with no GET before it.
TEST(console_backend_test, restore_asks_for_the_kernel_default_font) {
    fake_kernel kernel;
    kernel.font = pattern(kernel.font_bytes(), 44);
    EXPECT_FALSE(backend(kernel)->restore_rom_font().failed());
    EXPECT_TRUE(kernel.default_restored);
    EXPECT_EQ(kernel.ops, std::vector<unsigned>{KD_FONT_OP_SET_DEFAULT});
}

}  // namespace
}  // namespace glyphset_test
