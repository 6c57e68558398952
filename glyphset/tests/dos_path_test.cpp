/*
 * Checks glyphset::resolve_dos_path against a scratch tree that SetUp fills with Fonts/CP850.fnt
 * and Fonts/deep/x.key. Each test passes in a DOS-style name and compares the host path it gets
 * with the file on disk. The names use backslashes, other letter case, doubled separators or a
 * relative start. Other tests pin down which of several case variants is chosen and what a missing
 * component gives.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "dos_path.h"
#include "test_support.h"

namespace glyphset_test {
namespace {

class dos_path_test : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "Fonts/deep");
        write_file(dir / "Fonts/CP850.fnt", {1});
        write_file(dir / "Fonts/deep/x.key", {2});
    }
    // A failed lookup is recorded with the DOS name, but host is still returned, so the caller's
    // own comparison fails as well.
    std::string resolved(const std::string& dos) {
        std::string host;
        EXPECT_TRUE(glyphset::resolve_dos_path(dos, host)) << dos;
        return host;
    }
    scratch_dir dir;
};

TEST_F(dos_path_test, separators_and_letter_case_are_dos_rules) {
    struct {
        std::string dos;
        std::string host;
    } cases[] = {
        {dir.path() + "\\Fonts\\CP850.fnt", dir / "Fonts/CP850.fnt"},
        {dir.path() + "/fonts/cp850.FNT", dir / "Fonts/CP850.fnt"},
        {dir.path() + "\\FONTS/DEEP\\X.KEY", dir / "Fonts/deep/x.key"},
        {dir.path() + "\\\\Fonts\\\\CP850.fnt", dir / "Fonts/CP850.fnt"},
        {dir.path() + "\\fonts\\", dir / "Fonts"},
    };
    // Doubled and trailing separators may stay in the path: it names the same file.
    for (const auto& c : cases) EXPECT_TRUE(std::filesystem::equivalent(resolved(c.dos), c.host)) << c.dos;
}

// The current directory belongs to the whole process, so it is put back before the results are
// compared. The results keep the leading "." as written and take their letter case from the disk.
TEST_F(dos_path_test, relative_paths_resolve_from_the_current_directory) {
    std::string here = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    std::string dotted = resolved(".\\FONTS\\cp850.fnt");
    std::string plain = resolved("fonts\\Deep\\X.key");
    ASSERT_EQ(::chdir(here.c_str()), 0);
    EXPECT_EQ(dotted, "./Fonts/CP850.fnt");
    EXPECT_EQ(plain, "Fonts/deep/x.key");
}

// All three of CP850.fnt, Cp850.fnt and cp850.fnt exist here. Byte order puts CP850.fnt first,
// because 'P' (0x50) sorts before 'p' (0x70).
TEST_F(dos_path_test, exact_name_wins_and_the_fallback_is_stable) {
    write_file(dir / "Fonts/cp850.fnt", {3});
    write_file(dir / "Fonts/Cp850.fnt", {4});
    // Written exactly as one of them: that one.
    EXPECT_EQ(resolved(dir.path() + "/Fonts/cp850.fnt"), dir / "Fonts/cp850.fnt");
    // Written as none of them: the first in byte order, whatever the directory order.
    EXPECT_EQ(resolved(dir.path() + "/Fonts/cP850.FNT"), dir / "Fonts/CP850.fnt");
}

TEST_F(dos_path_test, missing_components_are_not_found) {
    for (std::string dos : {dir.path() + "\\Fonts\\CP851.fnt", dir.path() + "\\nothing\\CP850.fnt",
                            dir.path() + "\\Fonts\\CP850.fnt\\more", std::string()}) {
        // Starting from "stale" shows that each failure clears host. The third case uses a file as
        // a directory, and the last case is an empty name.
        std::string host = "stale";
        EXPECT_FALSE(glyphset::resolve_dos_path(dos, host)) << dos;
        EXPECT_EQ(host, "");
    }
}

}  // namespace
}  // namespace glyphset_test
