#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/interrupts.h"
#include "platform/text_file.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

class text_file_test : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tarvo-textfile-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }
    void put(const char* name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string get(const char* name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Opens name for reading in f.
    void open(text_file& f, const char* name) const {
        f.bind(path(name));
        ASSERT_TRUE(f.open_read());
    }

    fs::path dir_;
};

TEST_F(text_file_test, ReadCharDeliversEveryByteThen26WithoutConsuming) {
    put("a", "A\r\n");
    text_file f;
    open(f, "a");
    EXPECT_FALSE(f.at_end());
    EXPECT_EQ(f.read_char(), 'A');
    EXPECT_EQ(f.read_char(), '\r');
    EXPECT_EQ(f.read_char(), '\n');
    EXPECT_TRUE(f.at_end());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.read_char(), 26);
    f.unread_char();  // the end gives nothing back
    EXPECT_EQ(f.read_char(), 26);
}

TEST_F(text_file_test, AByte26IsTheEndOfTheDataForEveryOperation) {
    put("a", std::string("A\x1a" "B\r\n", 5));
    text_file f;
    open(f, "a");
    EXPECT_EQ(f.read_char(), 'A');
    EXPECT_TRUE(f.at_end());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.read_char(), 26);
    f.unread_char();
    EXPECT_EQ(f.read_char(), 26);
    EXPECT_EQ(f.read_line(), "");
    EXPECT_TRUE(f.at_end());

    put("b", std::string("line\x1a" "after\r\n", 12));
    open(f, "b");
    EXPECT_EQ(f.read_line(), "line");
    EXPECT_TRUE(f.at_end());
    EXPECT_EQ(f.read_line(), "");
}

TEST_F(text_file_test, UnreadGivesBackTheLastByte) {
    put("a", "xy");
    text_file f;
    open(f, "a");
    EXPECT_EQ(f.read_char(), 'x');
    f.unread_char();
    EXPECT_EQ(f.read_char(), 'x');
    EXPECT_EQ(f.read_char(), 'y');
    f.unread_char();
    EXPECT_FALSE(f.at_end());
    EXPECT_EQ(f.read_line(), "y");
}

TEST_F(text_file_test, ReadLineTakesEachKindOfLineEndAndCutsAt255) {
    std::string longline(300, 'q');
    longline[254] = 'L';
    longline[255] = 'X';
    put("a", "crlf\r\nlf\ncr\r\r\n" + longline + "\r\nlast");
    text_file f;
    open(f, "a");
    EXPECT_EQ(f.read_line(), "crlf");
    EXPECT_EQ(f.read_line(), "lf");
    EXPECT_EQ(f.read_line(), "cr");
    EXPECT_EQ(f.read_line(), "");
    std::string cut = f.read_line();
    EXPECT_EQ(cut.size(), 255u);
    EXPECT_EQ(cut.back(), 'L');
    EXPECT_EQ(f.read_line(), "last");
    EXPECT_TRUE(f.at_end());
}

TEST_F(text_file_test, ReadsAcrossBufferBoundaries) {
    // Bigger than the buffer, with a CR LF split over the boundary.
    std::string content;
    while (content.size() < (size_t{1} << 16) - 1) content += 'a';
    content += "\r\nnext\r\n";
    content += std::string(100000, 'b');
    put("big", content);
    text_file f;
    open(f, "big");
    EXPECT_EQ(f.read_line().size(), 255u);
    EXPECT_EQ(f.read_line(), "next");
    size_t count = 0;
    while (!f.at_end()) {
        EXPECT_EQ(f.read_char(), 'b');
        ++count;
    }
    EXPECT_EQ(count, 100000u);
}

TEST_F(text_file_test, WriteEmptiesAppendKeepsAndCloseWritesEverything) {
    put("out", "old\r\n");
    text_file f;
    f.bind(path("out"));
    ASSERT_TRUE(f.open_append());
    EXPECT_TRUE(f.write("more"));
    EXPECT_TRUE(f.write_line_end());
    // Nothing can be read from a file open for writing, its own output included.
    EXPECT_TRUE(f.at_end());
    EXPECT_EQ(f.read_char(), 26);
    EXPECT_EQ(f.read_line(), "");
    std::string big(70000, 'z');  // larger than the buffer
    EXPECT_TRUE(f.write(big));
    EXPECT_TRUE(f.close());
    EXPECT_EQ(get("out"), "old\r\nmore\r\n" + big);
    ASSERT_TRUE(f.open_write());
    EXPECT_TRUE(f.write("new"));
    EXPECT_TRUE(f.close());
    EXPECT_EQ(get("out"), "new");
}

TEST_F(text_file_test, PiecesOfEveryShortLengthArriveWholeAndInOrder) {
    // Short pieces are copied in line by size class; each class boundary is here.
    std::string expected;
    text_file f;
    f.bind(path("out"));
    ASSERT_TRUE(f.open_write());
    for (size_t n = 0; n <= 40; ++n) {
        std::string piece;
        for (size_t i = 0; i < n; ++i) piece += static_cast<char>('a' + (n + i) % 26);
        EXPECT_TRUE(f.write(piece));
        expected += piece;
    }
    EXPECT_TRUE(f.close());
    EXPECT_EQ(get("out"), expected);
}

TEST_F(text_file_test, FailuresAreReportedNotSwallowed) {
    fs::create_directories(dir_ / "folder");
    text_file f;
    f.bind(path("folder"));
    EXPECT_FALSE(f.open_read());
    EXPECT_FALSE(f.open_append());
    EXPECT_FALSE(f.error_text().empty());
    f.bind(path("missing"));
    EXPECT_FALSE(f.open_read());
    EXPECT_FALSE(fs::exists(dir_ / "missing"));

    // A full disk shows at the latest when the data must reach it.
    f.bind("/dev/full");
    ASSERT_TRUE(f.open_append());
    bool written = f.write("data") && f.flush();
    EXPECT_FALSE(written);
    EXPECT_TRUE(f.failed());
    EXPECT_FALSE(f.write("more"));

    // Writing to a file open for reading fails and leaves the reading intact.
    put("in", "abc");
    open(f, "in");
    EXPECT_FALSE(f.write("x"));
    EXPECT_EQ(f.read_line(), "abc");
    EXPECT_EQ(get("in"), "abc");
}

// A pending Ctrl-C ends a read that needs the disk, as at the end of the
// data; once it is taken, the read goes on from the same byte.
TEST_F(text_file_test, APendingInterruptStopsTheReadWithoutLosingAByte) {
    std::string content = std::string((size_t{1} << 16) + 10, 'a') + "\r\nnext\r\n";
    put("long", content);
    text_file f;
    open(f, "long");
    EXPECT_EQ(f.read_char(), 'a');  // the first buffer is in
    request_interrupt();
    EXPECT_EQ(f.read_line().size(), 255u);  // stopped at the end of the first buffer
    EXPECT_TRUE(f.at_end());
    EXPECT_TRUE(take_interrupt());
    EXPECT_FALSE(f.at_end());
    EXPECT_EQ(f.read_line().size(), 10u);  // the rest of the long line, not one byte short
    EXPECT_EQ(f.read_line(), "next");
    EXPECT_FALSE(f.failed());
}

}  // namespace
}  // namespace tarvo
