// The share folder of an installation, found from the folder of its programs.
#include "platform/install_paths.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(installed_share, FoundBesideTheProgramsBinOnlyWhenItHoldsTheLibrary) {
    char tmpl[] = "/tmp/launcher-share-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    fs::path root = tmpl;
    fs::path share = root / "prefix" / "share" / "tarvo";
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(share);
    std::ofstream(share / "tarvo.lib") << "(SETQ INSTALLED T)\n";
    // The share folder is prefix/share/tarvo beside the given bin folder, and it is reported only
    // while it holds tarvo.lib.
    EXPECT_EQ(tarvo::installed_share((root / "prefix" / "bin").string()), share.string());
    fs::remove(share / "tarvo.lib");
    // With the library gone the folder itself still exists, yet the answer is empty.
    EXPECT_EQ(tarvo::installed_share((root / "prefix" / "bin").string()), "");
    // A folder with no share tree beside it gives an empty string too.
    EXPECT_EQ(tarvo::installed_share((root / "elsewhere").string()), "");
    fs::remove_all(root);
}

}  // namespace
