// The program as the scripts run it, through the simulated adapter.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>

#include "test_support.h"

namespace glyphset_test {
namespace {

// The device file is two 4096-byte blocks: block 0, then the ROM font. upper_half is where codes
// 128-255 start in block 0: 2048 bytes for 128 codes, so 16 bytes per glyph.
constexpr std::size_t block_bytes = 4096;
constexpr std::size_t upper_half = 2048;

class program_test : public ::testing::Test {
protected:
    // block0 is written first and rom after it, so offset block_bytes of the device file is the
    // ROM copy, which no run may change.
    void SetUp() override {
        rom = pattern(block_bytes, 1);
        block0 = pattern(block_bytes, 2);
        device_bytes = block0;
        device_bytes.insert(device_bytes.end(), rom.begin(), rom.end());
        write_file(device(), device_bytes);
    }

    std::string device() const { return dir / "vga.bin"; }

    // Runs the program in the scratch directory, with GLYPHSET_DEVICE set to the device file and
    // in a new session.
    run_result glyphset(const std::vector<std::string>& args) {
        return run_program(args, {dir.path(), device(), true});
    }

    // The device as it was before the run, byte for byte.
    void expect_device_unchanged() { EXPECT_TRUE(read_file(device()) == device_bytes) << "the adapter changed"; }

    scratch_dir dir;
    bytes rom, block0, device_bytes;
};

// Only bytes 2048-4095 of the device may change, and a successful load prints nothing on either
// stream.
TEST_F(program_test, load_replaces_codes_128_to_255_only_and_is_silent) {
    bytes font = pattern(upper_half, 3);
    write_file(dir / "CP850.fnt", font);

    run_result r = glyphset({"CP850.fnt"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");

    bytes after = read_file(device());
    ASSERT_EQ(after.size(), 2 * block_bytes);
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + upper_half, block0.begin())) << "codes 0-127 changed";
    EXPECT_TRUE(std::equal(font.begin(), font.end(), after.begin() + upper_half)) << "codes 128-255 not loaded";
    EXPECT_TRUE(std::equal(rom.begin(), rom.end(), after.begin() + block_bytes)) << "ROM font touched";
}

// A 4096-byte file changes the same 2048 bytes as an exact-size one; its second half is never
// written anywhere.
TEST_F(program_test, longer_file_uses_exactly_its_first_2048_bytes) {
    bytes font = pattern(2 * upper_half, 4);
    write_file(dir / "big.fnt", font);

    ASSERT_EQ(glyphset({"big.fnt"}).exit_code, 0);
    bytes after = read_file(device());
    EXPECT_TRUE(std::equal(font.begin(), font.begin() + upper_half, after.begin() + upper_half));
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + upper_half, block0.begin()));
}

// Restore copies the whole 4096-byte ROM block over block 0. This undoes the load in the upper
// half and rewrites the lower half with ROM bytes as well.
TEST_F(program_test, restore_after_load_brings_back_all_256_rom_glyphs) {
    write_file(dir / "a.fnt", pattern(upper_half, 5));
    ASSERT_EQ(glyphset({"a.fnt"}).exit_code, 0);

    run_result r = glyphset({"-r"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    bytes after = read_file(device());
    EXPECT_TRUE(std::equal(rom.begin(), rom.end(), after.begin())) << "block 0 is not the ROM font";
    EXPECT_TRUE(std::equal(rom.begin(), rom.end(), after.begin() + block_bytes)) << "ROM font touched";
}

// Only the lower-case "-r" restores. "-R" is looked up as a font file; when absent, it is reported
// in quotes with exit code 2.
TEST_F(program_test, upper_case_switch_is_a_file_name) {
    // Without such a file it is a missing font, not a restore.
    run_result missing = glyphset({"-R"});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.err.find("\"-R\""), std::string::npos) << missing.err;
    expect_device_unchanged();

    bytes font = pattern(upper_half, 6);
    write_file(dir / "-R", font);
    ASSERT_EQ(glyphset({"-R"}).exit_code, 0);
    bytes after = read_file(device());
    EXPECT_TRUE(std::equal(font.begin(), font.end(), after.begin() + upper_half));
}

TEST_F(program_test, dos_path_with_backslashes_and_other_letter_case) {
    std::filesystem::create_directories(dir / "Fonts/Sub");
    bytes font = pattern(upper_half, 7);
    write_file(dir / "Fonts/Sub/cp852.fnt", font);

    // The backslash name is relative to the scratch directory, and its letter case differs from
    // the disk in every component.
    run_result r = glyphset({".\\FONTS\\sub\\CP852.FNT"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    bytes after = read_file(device());
    EXPECT_TRUE(std::equal(font.begin(), font.end(), after.begin() + upper_half));
}

// Only the first argument is used, so the "-r" after the font does not turn the run into a
// restore.
TEST_F(program_test, further_arguments_are_ignored) {
    bytes font = pattern(upper_half, 8);
    write_file(dir / "a.fnt", font);
    ASSERT_EQ(glyphset({"a.fnt", "-r", "whatever"}).exit_code, 0);
    bytes after = read_file(device());
    EXPECT_TRUE(std::equal(font.begin(), font.end(), after.begin() + upper_half));
}

// One failing case: name becomes the suffix of the parameterised test name, and message_part must
// appear somewhere in stderr.
struct failing_font {
    const char* name;
    const char* argument;
    std::optional<std::size_t> file_size;  // the file "f.fnt" is made when set
    int exit_code;
    const char* message_part;
};

class failing_font_test : public program_test, public ::testing::WithParamInterface<failing_font> {};

TEST_P(failing_font_test, reports_and_leaves_the_font_unchanged) {
    const failing_font& c = GetParam();
    if (c.file_size) write_file(dir / "f.fnt", pattern(*c.file_size, 9));
    // The directory folder.fnt exists in every case, so the directory_as_font case can name it.
    std::filesystem::create_directories(dir / "folder.fnt");

    run_result r = glyphset({c.argument});
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message_part), std::string::npos) << r.err;
    expect_device_unchanged();
}

// Exit codes by kind: 2 for a name that resolves to nothing (including the empty argument), 100
// for a file below 2048 bytes (2047 and 0), and 5 for something that is not a regular file.
INSTANTIATE_TEST_SUITE_P(
    cases, failing_font_test,
    ::testing::Values(failing_font{"missing_file", "nothing.fnt", std::nullopt, 2, "(error 2)"},
                      failing_font{"missing_directory", "fonts\\CP850.fnt", std::nullopt, 2, "(error 2)"},
                      failing_font{"empty_argument", "", std::nullopt, 2, "(error 2)"},
                      failing_font{"one_byte_short", "f.fnt", 2047, 100, "(error 100)"},
                      failing_font{"empty_file", "f.fnt", 0, 100, "holds only 0 bytes"},
                      failing_font{"directory_as_font", "folder.fnt", std::nullopt, 5, "(error 5)"},
                      failing_font{"device_as_font", "/dev/zero", std::nullopt, 5, "not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening a FIFO for reading blocks until a writer appears. The writer thread's own open blocks
// until a reader appears, so whichever side opens first waits for the other.
TEST_F(program_test, fifo_is_refused_without_waiting_for_a_writer) {
    std::string fifo = dir / "pipe.fnt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A writer that comes and goes without a byte: a program that waits in
    // the open gets an empty font instead of hanging the test.
    std::thread writer([&] { ::close(::open(fifo.c_str(), O_WRONLY)); });

    run_result r = glyphset({"pipe.fnt"});
    // If the program never opened the FIFO, the writer is still blocked in its open. This
    // non-blocking reader releases it so join can return.
    int release = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // lets the writer go
    writer.join();
    ::close(release);

    EXPECT_EQ(r.exit_code, 5);
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
    expect_device_unchanged();
}

// Any nonzero exit is accepted here. Only the usage text and an untouched device are required.
TEST_F(program_test, no_argument_prints_usage_and_writes_nothing) {
    run_result r = glyphset({});
    EXPECT_NE(r.exit_code, 0);
    EXPECT_NE(r.err.find("usage: glyphset"), std::string::npos) << r.err;
    expect_device_unchanged();
}

// Device sizes near and far from 8192 bytes are each refused with exit code 20 for both a load and
// a restore, and the file stays byte for byte as it was.
class wrong_device_test : public ::testing::TestWithParam<std::size_t> {};

TEST_P(wrong_device_test, device_of_another_size_is_refused_untouched) {
    scratch_dir dir;
    bytes device = pattern(GetParam(), 10);
    write_file(dir / "vga.bin", device);
    write_file(dir / "a.fnt", pattern(upper_half, 11));

    for (const char* arg : {"a.fnt", "-r"}) {
        run_result r = run_program({arg}, {dir.path(), dir / "vga.bin", true});
        EXPECT_EQ(r.exit_code, 20) << arg;
        EXPECT_NE(r.err.find("not 8192"), std::string::npos) << r.err;
        EXPECT_TRUE(read_file(dir / "vga.bin") == device) << arg << ": the adapter changed";
    }
}

INSTANTIATE_TEST_SUITE_P(sizes, wrong_device_test, ::testing::Values(0, 4096, 8191, 8193, 16384));

TEST(device_test, device_that_cannot_be_opened_for_writing_is_an_error) {
    scratch_dir dir;
    write_file(dir / "a.fnt", pattern(upper_half, 12));
    std::filesystem::create_directories(dir / "adapter");
    // One device path does not exist and one is a directory; both give exit code 20 with the same
    // message.
    for (const std::string& device : {dir / "absent.bin", dir / "adapter"}) {
        run_result r = run_program({"a.fnt"}, {dir.path(), device, true});
        EXPECT_EQ(r.exit_code, 20) << device;
        EXPECT_NE(r.err.find("cannot open adapter file"), std::string::npos) << r.err;
    }
    // Trying to open the absent adapter file must not create it.
    EXPECT_FALSE(std::filesystem::exists(dir / "absent.bin"));
}

TEST(console_choice_test, without_device_and_outside_a_console_says_so) {
    scratch_dir dir;
    write_file(dir / "a.fnt", pattern(upper_half, 13));
    // A new session has no controlling terminal, as under a service or CI;
    // an empty GLYPHSET_DEVICE counts as unset.
    for (const std::optional<std::string>& device : {std::optional<std::string>(), std::optional<std::string>("")}) {
        for (const char* arg : {"a.fnt", "-r"}) {
            run_result r = run_program({arg}, {dir.path(), device, true});
            EXPECT_EQ(r.exit_code, 20) << arg;
            EXPECT_NE(r.err.find("only be changed on a Linux console"), std::string::npos) << r.err;
        }
    }
}

// The font is checked first: a missing or short font keeps its own exit code (2 or 100), even
// where finding the adapter would also fail.
TEST(console_choice_test, a_wrong_font_is_reported_before_the_adapter_is_looked_for) {
    scratch_dir dir;
    write_file(dir / "short.fnt", pattern(upper_half - 1, 14));
    write_file(dir / "wrong.bin", pattern(100, 15));
    struct font_case {
        const char* argument;
        int exit_code;
        const char* message_part;
    };
    const font_case fonts[] = {
        {"fonts\\NOSUCH.fnt", 2, "\"fonts\\NOSUCH.fnt\": file not found (error 2)"},
        {"short.fnt", 100, "(error 100)"},
    };
    // Outside a console, and with an adapter file of the wrong size.
    const std::optional<std::string> devices[] = {std::nullopt, dir / "wrong.bin"};
    for (const auto& device : devices) {
        for (const font_case& f : fonts) {
            run_result r = run_program({f.argument}, {dir.path(), device, true});
            EXPECT_EQ(r.exit_code, f.exit_code) << f.argument;
            EXPECT_NE(r.err.find(f.message_part), std::string::npos) << r.err;
        }
    }
}

}  // namespace
}  // namespace glyphset_test
