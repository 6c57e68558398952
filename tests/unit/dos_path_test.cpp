/*
 * Tests resolve_dos_path, which turns DOS-style names into Linux paths. Backslashes become
 * slashes, and each part that matches an existing entry in any letter case takes that entry's
 * spelling, while parts that match nothing are kept as written. Each test runs inside a fresh
 * temporary folder that the fixture makes current and then removes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/dos_path.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// A temporary folder that is the current directory while the test runs.
class dos_path : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces XXXXXX with a unique name. The old current directory is saved so that
        // TearDown can go back to it before removing the folder.
        char tmpl[] = "/tmp/tarvo-dospath-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        old_ = fs::current_path();
        fs::current_path(dir_);
        fs::create_directories("temp");
        fs::create_directories("Fonts/Sub");
        touch("temp/$globvar.dat");
        touch("demo.lsp");
        touch("Fonts/Sub/Latin.F16");
    }
    void TearDown() override {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    static void touch(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path dir_, old_;
};

TEST_F(dos_path, BackslashSeparatesAndLetterCaseIsIgnoredForExistingEntries) {
    struct { const char* dos; const char* linux_path; } cases[] = {
        {".\\temp\\$GlobVar.dat", "./temp/$globvar.dat"},
        {"temp\\$GLOBVAR.DAT", "temp/$globvar.dat"},
        {"DEMO.LSP", "demo.lsp"},
        {"demo.lsp", "demo.lsp"},
        {"FONTS\\SUB\\latin.f16", "Fonts/Sub/Latin.F16"},
        {"fonts/sub/LATIN.F16", "Fonts/Sub/Latin.F16"},
        {"TEMP", "temp"},
        {"TEMP\\", "temp/"},
        {"..\\", "../"},
    };
    for (const auto& c : cases) EXPECT_EQ(resolve_dos_path(c.dos), c.linux_path) << c.dos;
}

TEST_F(dos_path, NewNamesAreKeptAsWritten) {
    struct { const char* dos; const char* linux_path; } cases[] = {
        {"New.TXT", "New.TXT"},
        {"TEMP\\New.Dat", "temp/New.Dat"},
        {"Missing\\Demo.lsp", "Missing/Demo.lsp"},  // nothing looked up under a missing folder
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(resolve_dos_path(c.dos), c.linux_path) << c.dos;
}

TEST_F(dos_path, AnExactMatchWinsAndAmongOthersTheChoiceIsStable) {
    touch("data.txt");
    touch("DATA.TXT");
    touch("Data.Txt");
    EXPECT_EQ(resolve_dos_path("data.txt"), "data.txt");
    EXPECT_EQ(resolve_dos_path("DATA.TXT"), "DATA.TXT");
    // An exact spelling wins. Otherwise the first case-insensitive match in byte order is chosen:
    // "DATA.TXT" comes before "Data.Txt" because 'A' sorts before 'a'.
    EXPECT_EQ(resolve_dos_path("daTA.txt"), "DATA.TXT");  // first in byte order
}

TEST_F(dos_path, AbsolutePathsAreLookedUpFromTheRoot) {
    // Only the last two parts differ in case from what is on disk, and the temporary folder's own
    // path is already exact.
    std::string upper = (dir_ / "TEMP" / "$GLOBVAR.DAT").string();
    EXPECT_EQ(resolve_dos_path(upper), (dir_ / "temp" / "$globvar.dat").string());
}

}  // namespace
}  // namespace tarvo
