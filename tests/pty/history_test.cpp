// The history file under trouble: a full disk, a path that is no file, and
// two sessions that keep their history in the same file.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "pty_session.h"

namespace {

namespace fs = std::filesystem;
using namespace tarvo::testing;
using namespace tarvo::testing::keys;

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct history : ::testing::Test {
    work_folder dir;
    fs::path file = dir.path() / "history";
    std::vector<std::pair<std::string, std::string>> env{{"TARVO_HISTORY", file.string()}};

    // Types a line, waits for its value and the next prompt.
    static void enter(pty_session& s, const std::string& line, const std::string& value, int next_prompt) {
        s.type(line + "\r");
        ASSERT_TRUE(s.wait_for_value(value, next_prompt)) << line << "\n" << s.shown();
    }
    static void quit(pty_session& s) {
        s.type(ctrl_d);
        EXPECT_EQ(s.wait_exit(), 0) << s.shown();
    }
};

// A write that fails part way (a full disk; here a file-size limit) leaves
// the history file as it was.
TEST_F(history, AFailedWriteKeepsTheOldFile) {
    std::string old = "_HiStOrY_V2_\n";
    for (int i = 0; i < 100; ++i) old += "(+\\0401\\040" + std::to_string(i) + ")\n";
    std::ofstream(file, std::ios::binary) << old;
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 512;
    auto previous = ::signal(SIGXFSZ, SIG_IGN);  // the session inherits both
    setrlimit(RLIMIT_FSIZE, &small);
    pty_session s(dir.path(), env);
    setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, previous);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    enter(s, "(* 6 7)", "42", 2);
    quit(s);
    EXPECT_EQ(read_file(file), old);
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_TRUE(entry.path() == file || entry.path().filename().string().find("history") == std::string::npos)
            << entry.path();
}

// A path that is not a regular file is neither read nor replaced.
TEST_F(history, APathThatIsNoFileIsLeftAlone) {
    fs::path device = dir.path() / "null";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs privileges";
    fs::path fifo = dir.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::path folder = dir.path() / "folder";
    fs::create_directory(folder);
    fs::path link = dir.path() / "link";
    fs::create_symlink(device, link);
    struct place {
        const char* what;
        fs::path path;
        fs::file_type type;
    };
    for (const place& p : {place{"a device", device, fs::file_type::character},
                           place{"a FIFO", fifo, fs::file_type::fifo},
                           place{"a folder", folder, fs::file_type::directory},
                           place{"a link to a device", link, fs::file_type::character}}) {
        pty_session s(dir.path(), {{"TARVO_HISTORY", p.path.string()}});
        ASSERT_TRUE(s.wait_for("[1]> ")) << p.what << "\n" << s.shown();
        enter(s, "(+ 2 2)", "4", 2);
        enter(s, std::string(up), "4", 3);  // the session's own history still works
        quit(s);
        EXPECT_EQ(fs::status(p.path).type(), p.type) << p.what;
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_empty(folder));
}

// Nor is a file that holds something else than a history.
TEST_F(history, AFileThatIsNoHistoryIsLeftAlone) {
    std::ofstream(file, std::ios::binary) << "my notes\n";
    pty_session s(dir.path(), env);
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    enter(s, "(+ 2 2)", "4", 2);
    quit(s);
    EXPECT_EQ(read_file(file), "my notes\n");
}

// Each session adds its lines to what the file holds: the first to end does
// not lose its lines to the other.
TEST_F(history, TwoSessionsAtOnceKeepTheLinesOfBoth) {
    {
        pty_session first(dir.path(), env);
        pty_session second(dir.path(), env);
        ASSERT_TRUE(first.wait_for("[1]> ")) << first.shown();
        ASSERT_TRUE(second.wait_for("[1]> ")) << second.shown();
        enter(first, "(+ 1 1)", "2", 2);
        enter(second, "(+ 2 2)", "4", 2);
        quit(first);
        enter(second, "(+ 3 3)", "6", 3);
        quit(second);
    }
    pty_session third(dir.path(), env);
    ASSERT_TRUE(third.wait_for("[1]> ")) << third.shown();
    std::string up2 = std::string(up) + std::string(up);
    enter(third, std::string(up), "6", 2);
    enter(third, up2, "4", 3);
    enter(third, up2 + up2, "2", 4);  // past the (+ 2 2) just entered again
}

}  // namespace
