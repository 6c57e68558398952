/*
 * Checks that resolve_dos_path turns backslashes into slashes and matches each existing folder and
 * file name regardless of letter case, returning the spelling stored on disk.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "dos_path.h"

namespace launcher {
namespace {

TEST(DosPath, BackslashesSeparateAndLetterCaseIsIgnoredWhereNeeded) {
    char tmpl[] = "/tmp/launcher-path-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::filesystem::path dir = tmpl;
    std::filesystem::create_directories(dir / "fonts");
    std::ofstream(dir / "fonts" / "CP850.fnt") << "x";
    std::ofstream(dir / "fonts" / "cp850.key") << "x";
    std::string d = dir.string();
    EXPECT_EQ(resolve_dos_path(d + "\\fonts\\CP850.fnt"), d + "/fonts/CP850.fnt");
    // Folder and file are both written in another case, and both come back as they are stored.
    EXPECT_EQ(resolve_dos_path(d + "\\FONTS\\cp850.FNT"), d + "/fonts/CP850.fnt");
    EXPECT_EQ(resolve_dos_path(d + "\\fonts\\CP850.KEY"), d + "/fonts/cp850.key");
    // Missing parts are kept as written, so a new file gets the name as written.
    EXPECT_EQ(resolve_dos_path(d + "\\fonts\\New.txt"), d + "/fonts/New.txt");
    // A relative path keeps its leading dot, with slashes in place of backslashes.
    EXPECT_EQ(resolve_dos_path(".\\a\\b"), "./a/b");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace launcher
