// Symbols live as long as the session, so the memory bound counts them as it
// counts kept lists: a program that makes new symbols without end is stopped
// with "Out of memory" instead of growing the process past the bound.
#include <gtest/gtest.h>

#include <string>

#include "session_harness.h"

namespace tarvo {
namespace {

constexpr size_t eight_megabytes = size_t{8} << 20;

// 216,000 three-character names, each a new symbol in the first session and
// the same few in the second.
std::string making_symbols(const std::string& name) {
    return "(DEFUN CH (N) (COERCE (+ N 40) 'CHAR))\n"
           "(DOTIMES (A 60) (DOTIMES (B 60) (DOTIMES (C 60) (MAKE-SYMBOL " + name + "))))\n(+ 1 2)\n";
}

TEST(SymbolMemory, NewSymbolsWithoutEndCrossTheBound) {
    const std::string shown = testing::run_whole_session(
        making_symbols("(COERCE (LIST (CH A) (CH B) (CH C)) 'STRING)"), size_t{64} << 20, eight_megabytes);
    EXPECT_NE(shown.find("Error : Out of memory\r\n?..> 3\r\n"), std::string::npos) << shown;
}

// The control: the same strings made and dropped, naming only sixty symbols.
TEST(SymbolMemory, TheSameSymbolsAgainStayWithinTheBound) {
    const std::string shown = testing::run_whole_session(
        making_symbols("(COERCE (LIST (CH A) (CH A) (CH A)) 'STRING)"), size_t{64} << 20, eight_megabytes);
    EXPECT_EQ(shown.find("Out of memory"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> 3\r\n"), std::string::npos) << shown;
}

}  // namespace
}  // namespace tarvo
