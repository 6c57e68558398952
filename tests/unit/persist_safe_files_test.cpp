// Batches of files written whole or not at all; a file that already holds
// what the batch would write is left alone.
#include <sys/stat.h>

#include "persist/safe_files.h"
#include "persist_support.h"

namespace tarvo {
namespace {

using safe_files = testing::working_folder;

ino_t inode_of(const char* path) {
    struct stat st {};
    EXPECT_EQ(::stat(path, &st), 0) << path;
    return st.st_ino;
}

TEST_F(safe_files, UnchangedFilesAreNotRewritten) {
    std::string why;
    file_batch first;
    first.add(".\\temp\\a.dat", "alpha");
    first.add(".\\temp\\b.dat", "beta");
    ASSERT_TRUE(first.commit(why)) << why;
    const ino_t a = inode_of("temp/a.dat"), b = inode_of("temp/b.dat");

    // The same contents again: nothing is replaced (a rename would bring a new inode).
    file_batch same;
    same.add(".\\temp\\a.dat", "alpha");
    same.add(".\\temp\\b.dat", "beta");
    ASSERT_TRUE(same.commit(why)) << why;
    EXPECT_EQ(inode_of("temp/a.dat"), a);
    EXPECT_EQ(inode_of("temp/b.dat"), b);

    // One file changes, also to a content of the same length: only that one is replaced.
    file_batch one;
    one.add(".\\temp\\a.dat", "alpha");
    one.add(".\\temp\\b.dat", "BETA");
    ASSERT_TRUE(one.commit(why)) << why;
    EXPECT_EQ(inode_of("temp/a.dat"), a);
    EXPECT_NE(inode_of("temp/b.dat"), b);
    EXPECT_EQ(read("temp/a.dat"), "alpha");
    EXPECT_EQ(read("temp/b.dat"), "BETA");
    EXPECT_FALSE(std::filesystem::exists("temp/b.dat.tmp"));
}

}  // namespace
}  // namespace tarvo
