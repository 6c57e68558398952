// Piped input survives a program that ends after reading one line: the rest
// is kept for the next run.
#include <unistd.h>

#include <gtest/gtest.h>

#include "feeder.h"

namespace launcher {
namespace {

TEST(InputFeeder, LinesNotTakenGoToTheNextRun) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string input = "first\nsecond\nthird\n";
    ASSERT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(fds[1]);
    input_feeder feeder(fds[0]);
    // sed reads a whole block when it can; it must only get one line.
    EXPECT_EQ(feeder.run("/bin/sed", {"-n", "1q"}), 0);
    EXPECT_EQ(feeder.pending(), "second\nthird\n");
    EXPECT_EQ(feeder.last_line_taken(), "first\n");
    EXPECT_EQ(feeder.run("/bin/sed", {"-n", "1q"}), 0);
    EXPECT_EQ(feeder.pending(), "third\n");
    // A program that reads to the end gets the rest and then the end of input.
    EXPECT_EQ(feeder.run("/bin/sed", {"-n", "$q"}), 0);
    EXPECT_EQ(feeder.pending(), "");
    EXPECT_EQ(feeder.run("/bin/false", {}), 1);
    close(fds[0]);
}

// After a restart, the line the interpreter was at is looked at: a notice
// when more may have followed the form that restarted it.
TEST(RestartNotice, SaysSoWhenTheLineMayHaveHeldMore) {
    const std::string notice_of_line = "tarvo restarted during the line \"";
    struct {
        const char* line;
        const char* shown;  // the line as the notice quotes it; null: no notice
    } cases[] = {
        {"(REFRESH)\r\n", nullptr},
        {"   \r\n", nullptr},
        {"(SETQ A 1) (REFRESH)\r\n", nullptr},
        {"(SETQ A 1) (load-font 'CP850) ; a comment\n", nullptr},
        {"(REFRESH) ; (+ A 2)\n", nullptr},
        {"(PRINT #\\() (PRINT \"(\") (REFRESH)\n", nullptr},
        {"X) (REFRESH)\n", nullptr},  // the end of a form begun on a line before
        {"(F)\n", nullptr},
        {"(REFRESH) (+ A 2)\r\n", "(REFRESH) (+ A 2)"},
        {"(REFRESH) X\n", "(REFRESH) X"},
        {"(REFRESH) (+ A\n", "(REFRESH) (+ A"},
        {"(REFRESH) \"a ; b\"\n", "(REFRESH) \"a ; b\""},
        {"(F) (+ 1 2)\n", "(F) (+ 1 2)"},
        {"(REFRESH) \x1b[2J\n", "(REFRESH) ^[[2J"},
    };
    for (const auto& c : cases) {
        std::string notice = restart_notice(c.line);
        if (!c.shown) {
            EXPECT_EQ(notice, "") << c.line;
            continue;
        }
        EXPECT_EQ(notice, notice_of_line + c.shown + "\"; what followed the form that restarted it is not run")
            << c.line;
    }
}

}  // namespace
}  // namespace launcher
