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
    EXPECT_EQ(feeder.run("/bin/sed", {"-n", "1q"}), 0);
    EXPECT_EQ(feeder.pending(), "third\n");
    // A program that reads to the end gets the rest and then the end of input.
    EXPECT_EQ(feeder.run("/bin/sed", {"-n", "$q"}), 0);
    EXPECT_EQ(feeder.pending(), "");
    EXPECT_EQ(feeder.run("/bin/false", {}), 1);
    close(fds[0]);
}

}  // namespace
}  // namespace launcher
