// The working folder the launcher prepares in the user's data directory.
#include "workdir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;

using tarvo::testing::read_file;

// The parent folders are made first, so a fixture can sit at any depth in one call; binary mode
// keeps the text byte for byte.
void write_file(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Each test gets a temporary root with an installed prefix whose share/tarvo holds a library,
// fonts and nested examples, plus a target for the user's data folder that SetUp leaves absent, so
// preparation has to create it.
class working_folder : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/launcher-workdir-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        // An installed prefix: bin/ beside share/tarvo.
        share = root / "prefix" / "share" / "tarvo";
        fs::create_directories(root / "prefix" / "bin");
        write_file(share / "tarvo.lib", "(SETQ INSTALLED T)\n");
        write_file(share / "fonts" / "CP850.fnt", std::string(2048, 'f'));
        write_file(share / "fonts" / "CP850.key", "keymaps 0-2\n");
        write_file(share / "examples" / "game.lsp", "(DEFUN PLAY () 1)\n");
        write_file(share / "examples" / "data" / "rules.txt", "rule\n");
        target = root / "home" / ".local" / "share" / "tarvo";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root, share, target;
};

TEST_F(working_folder, FreshFolderGetsTheFoldersLibraryFontsAndExamples) {
    std::string why;
    // Preparing an absent target creates it, with temp and fonts folders, and copies the library,
    // the fonts and the examples, nested folders included.
    ASSERT_TRUE(launcher::prepare_working_folder(share.string(), target.string(), why)) << why;
    EXPECT_TRUE(fs::is_directory(target / "temp"));
    EXPECT_TRUE(fs::is_directory(target / "fonts"));
    for (const char* name : {"tarvo.lib", "fonts/CP850.fnt", "fonts/CP850.key", "examples/game.lsp",
                             "examples/data/rules.txt"})
        EXPECT_EQ(read_file(target / name), read_file(share / name)) << name;
    // The prepared folder then passes the working-folder test.
    EXPECT_TRUE(launcher::is_working_folder(target.string()));
}

TEST_F(working_folder, TheUsersFilesAreNeverOverwritten) {
    // An existing library, font and saved state in temp are laid down first, to see that
    // preparation only fills gaps.
    write_file(target / "tarvo.lib", "(SETQ MINE T)\n");
    write_file(target / "fonts" / "CP850.fnt", "my font");
    write_file(target / "temp" / "$globvar.dat", "(SETQ X 1)\n");
    std::string why;
    ASSERT_TRUE(launcher::prepare_working_folder(share.string(), target.string(), why)) << why;
    EXPECT_EQ(read_file(target / "tarvo.lib"), "(SETQ MINE T)\n");
    EXPECT_EQ(read_file(target / "fonts" / "CP850.fnt"), "my font");
    EXPECT_EQ(read_file(target / "temp" / "$globvar.dat"), "(SETQ X 1)\n");
    // What was missing is added all the same.
    EXPECT_EQ(read_file(target / "fonts" / "CP850.key"), "keymaps 0-2\n");
    // A second preparation changes nothing either.
    ASSERT_TRUE(launcher::prepare_working_folder(share.string(), target.string(), why)) << why;
    // After a second run the user's library still holds the same text.
    EXPECT_EQ(read_file(target / "tarvo.lib"), "(SETQ MINE T)\n");
}

TEST_F(working_folder, AFolderThatCannotBeMadeIsReportedWithItsPath) {
    // A plain file where a parent folder should be makes creation fail, and the reason names that
    // blocking path.
    write_file(root / "blocked", "a file where the folder should go");
    std::string why;
    EXPECT_FALSE(launcher::prepare_working_folder(share.string(), (root / "blocked" / "tarvo").string(), why));
    EXPECT_NE(why.find((root / "blocked").string()), std::string::npos) << why;
    // A temp that is a file is no folder the interpreter can use.
    write_file(target / "temp", "not a folder");
    why.clear();
    // Preparation fails when temp exists as a file, and the reason mentions temp.
    EXPECT_FALSE(launcher::prepare_working_folder(share.string(), target.string(), why));
    EXPECT_NE(why.find("temp"), std::string::npos) << why;
}

TEST_F(working_folder, TheShareFolderIsFoundBesideTheLaunchersBinOnlyWhenInstalled) {
    // The same rule as the tarvo copy: prefix/share/tarvo beside bin, and only while tarvo.lib is
    // in it.
    EXPECT_EQ(launcher::installed_share((root / "prefix" / "bin").string()), share.string());
    fs::remove(share / "tarvo.lib");
    EXPECT_EQ(launcher::installed_share((root / "prefix" / "bin").string()), "");
    EXPECT_EQ(launcher::installed_share((root / "elsewhere").string()), "");
}

TEST_F(working_folder, AnyOfLibraryTempOrFontsMakesAWorkingFolder) {
    struct entry {
        const char* name;
        bool folder;
    };
    // For each marker the cwd folder is emptied and remade, checked to be no working folder, then
    // given that one entry as file or folder, and checked again.
    for (entry e : {entry{"tarvo.lib", false}, entry{"temp", true}, entry{"fonts", true}}) {
        fs::path dir = root / "cwd" / e.name;
        fs::path here = dir.parent_path();
        fs::remove_all(here);
        fs::create_directories(here);
        EXPECT_FALSE(launcher::is_working_folder(here.string()));
        if (e.folder) fs::create_directories(dir);
        else write_file(dir, "");
        EXPECT_TRUE(launcher::is_working_folder(here.string())) << e.name;
    }
}

TEST(user_data_folder, XdgDataHomeWhenAbsoluteElseHome) {
    struct row {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts only when absolute; otherwise a non-empty HOME gives .local/share/tarvo
    // beneath it, and with neither the result is empty; a null stands for an unset variable.
    const row rows[] = {
        {"/data", "/home/u", "/data/tarvo"},
        {nullptr, "/home/u", "/home/u/.local/share/tarvo"},
        {"", "/home/u", "/home/u/.local/share/tarvo"},
        {"relative/data", "/home/u", "/home/u/.local/share/tarvo"},
        {"/data", nullptr, "/data/tarvo"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const row& r : rows)
        EXPECT_EQ(launcher::user_data_folder(r.xdg, r.home), r.expected)
            << (r.xdg ? r.xdg : "(unset)") << " " << (r.home ? r.home : "(unset)");
}

}  // namespace
