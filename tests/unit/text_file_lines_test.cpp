// Counting the line ends a text file has delivered, which a run of a file
// uses for the line numbers of its errors, and reading a descriptor.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/text_file.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// Lines of varying length, CR LF and LF mixed, long enough to span several
// of the file's read buffers.
std::string many_lines(size_t bytes) {
    std::string s;
    for (size_t i = 0; s.size() < bytes; ++i) {
        s.append(i % 97, static_cast<char>('a' + i % 26));
        s += i % 3 == 0 ? "\r\n" : "\n";
    }
    return s;
}

TEST(text_file_lines, CountMatchesTheLineEndsReadAcrossBuffers) {
    char tmpl[] = "/tmp/tarvo-lines-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    fs::path file = fs::path(tmpl) / "big.lsp";
    std::string content = many_lines(200000);
    std::ofstream(file, std::ios::binary) << content;

    text_file f;
    f.bind(file.string());
    ASSERT_TRUE(f.open_read());
    size_t consumed = 0;
    size_t expected = 0;  // line ends among the first consumed bytes
    auto take = [&](size_t n) {
        expected += static_cast<size_t>(std::count(content.begin() + consumed, content.begin() + consumed + n, '\n'));
        consumed += n;
    };
    size_t mismatches = 0;
    while (consumed < content.size()) {
        // Now and then a line at once, a step back, or a query twice.
        if (consumed % 5003 == 0) {
            f.read_line();
            take(content.find('\n', consumed) + 1 - consumed);
        } else {
            f.read_char();
            take(1);
            if (consumed % 7919 == 0) {
                f.unread_char();
                if (content[consumed - 1] == '\n') --expected;
                --consumed;
                f.line_ends_read();
                f.read_char();
                take(1);
            }
        }
        if (f.line_ends_read() != expected && ++mismatches < 5)
            ADD_FAILURE() << "after " << consumed << " bytes: " << f.line_ends_read() << " != " << expected;
    }
    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(f.read_char(), 26);
    // Reopening starts the count again.
    ASSERT_TRUE(f.open_read());
    f.read_char();
    EXPECT_EQ(f.line_ends_read(), 0u);
    f.close();
    fs::remove_all(tmpl);
}

// The count taken only now and then: the bytes not yet counted when a read
// refills the buffer are counted all the same.
TEST(text_file_lines, CountTakenRarelyStillCoversEveryBuffer) {
    char tmpl[] = "/tmp/tarvo-lines-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    fs::path file = fs::path(tmpl) / "lines.txt";
    std::string content = many_lines(300000);
    std::ofstream(file, std::ios::binary) << content;
    size_t lines = static_cast<size_t>(std::count(content.begin(), content.end(), '\n'));
    for (size_t every : {size_t{1}, size_t{997}, lines}) {
        text_file f;
        f.bind(file.string());
        ASSERT_TRUE(f.open_read());
        size_t read = 0, first_wrong = 0;
        while (!f.at_end()) {
            f.read_line();
            if (++read % every == 0 && f.line_ends_read() != read && first_wrong == 0) first_wrong = read;
        }
        EXPECT_EQ(first_wrong, 0u) << "queried every " << every;
        EXPECT_EQ(f.line_ends_read(), lines) << "queried every " << every;
    }
    fs::remove_all(tmpl);
}

TEST(text_file_lines, ReadsACopyOfADescriptorAndLeavesTheOriginalOpen) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::thread writer([&] {
        std::string text = "(A)\n(B)\n";
        ASSERT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        close(fds[1]);
    });
    text_file f;
    ASSERT_TRUE(f.open_read_descriptor(fds[0]));
    EXPECT_EQ(f.read_line(), "(A)");
    EXPECT_EQ(f.read_line(), "(B)");
    EXPECT_EQ(f.read_char(), 26);
    EXPECT_EQ(f.line_ends_read(), 2u);
    EXPECT_TRUE(f.close());
    writer.join();
    // The copy was closed, the original is still ours to close.
    EXPECT_EQ(close(fds[0]), 0);
    text_file bad;
    EXPECT_FALSE(bad.open_read_descriptor(-1));
    EXPECT_FALSE(bad.error_text().empty());
}

}  // namespace
}  // namespace tarvo
