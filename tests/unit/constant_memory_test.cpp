// A value that nothing holds any more is given back at once, so a session
// that makes ten million short lists and drops each one runs in the memory
// of a few. The memory bound makes that visible: a session that kept them
// would report "Out of memory".
#include <gtest/gtest.h>

#include <string>

#include "session_harness.h"

namespace tarvo {
namespace {

// The screen of a session whose values may hold at most limit bytes.
std::string session_within(size_t limit, const std::string& input) {
    return testing::run_whole_session(input, size_t{64} << 20, limit);
}

constexpr size_t four_megabytes = size_t{4} << 20;

TEST(ConstantMemory, TenMillionDroppedListsFitInAFewMegabytes) {
    const std::string shown = session_within(
        four_megabytes,
        "(DEFUN CHURN () (DOTIMES (I 10000) (DOTIMES (J 1000) (SETQ X (LIST I J)))))\n(CHURN)\nX\n");
    EXPECT_EQ(shown.find("Out of memory"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> (9999 999)\r\n"), std::string::npos) << shown;
}

// The control: the same lists, kept, cross the same bound.
TEST(ConstantMemory, KeptListsCrossTheSameBound) {
    const std::string shown = session_within(
        four_megabytes,
        "(SETQ X NIL)\n(DEFUN KEEP () (DOTIMES (I 10000) (DOTIMES (J 1000) (SETQ X (CONS (LIST I J) X)))))\n"
        "(KEEP)\n");
    EXPECT_NE(shown.find("Error : Out of memory"), std::string::npos) << shown;
}

}  // namespace
}  // namespace tarvo
