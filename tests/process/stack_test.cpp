// Deep recursion in a real tarvo process, in the dialect and in the reader:
// it ends in "Stack overflow" and the session goes on, whatever stack the
// process was able to get.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child.h"

namespace tarvo::process_testing {
namespace {

namespace fs = std::filesystem;

// AddressSanitizer reserves far more address space than the limits below
// allow: a sanitized tarvo cannot start under them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitized = true;
#else
constexpr bool address_sanitized = false;
#endif
#else
constexpr bool address_sanitized = false;
#endif

const std::string runaway = "(DEFUN F (N) (+ 1 (F N)))\n(F 1)\n(+ 1 2)\n(QUIT)\n";

// An address-space limit too small for the big stack leaves the process the
// stack of its own limit.
TEST(StackOverflow, ARunawayRecursionIsStoppedOnTheStackThatWasObtained) {
    if (address_sanitized) GTEST_SKIP() << "no address-space limit under AddressSanitizer";
    struct limits {
        const char* what;
        long stack;
    };
    for (const limits& l : {limits{"4 MiB stack", 4L << 20}, limits{"1 MiB stack", 1L << 20},
                            limits{"no stack limit", -2}}) {
        child_options o;
        o.address_space_limit = 150000L * 1024;
        o.stack_limit = l.stack;
        child session(fresh_folder(), o);
        session.type(runaway);
        session.end_input();
        EXPECT_EQ(session.finish(), 0) << l.what << "\n" << session.screen();
        const std::string& shown = session.screen();
        EXPECT_NE(shown.find("\r\nError : Stack overflow\r\n?..> 3\r\n"), std::string::npos) << l.what << "\n" << shown;
    }
}

// Each quote prefix reads its form one level deeper; millions of them in a
// row overflow the stack while the file or stream is read.
TEST(StackOverflow, MillionsOfQuotePrefixesAreAReadError) {
    struct prefix_case {
        const char* prefix;
    };
    for (const prefix_case& p : {prefix_case{"'"}, prefix_case{"`"}, prefix_case{","}, prefix_case{",@"}}) {
        fs::path dir = fresh_folder();
        {
            std::ofstream q(dir / "Q.LSP", std::ios::binary);
            std::string run;
            for (int i = 0; i < 3200000; ++i) run += p.prefix;
            q << run << "A\r\n";
        }
        child session(dir);
        session.type("(LOAD 'Q.LSP)\n(+ 1 2)\n(READ (OPEN \"Q.LSP\"))\n(+ 3 4)\n(QUIT)\n");
        session.end_input();
        EXPECT_EQ(session.finish(), 0) << p.prefix << "\n" << session.screen();
        const std::string& shown = session.screen();
        EXPECT_NE(shown.find("\r\nError : Stack overflow\r\n ? > ?..> 3\r\n"), std::string::npos) << p.prefix << "\n" << shown;
        EXPECT_NE(shown.find("\r\nError : Stack overflow\r\n?..> 7\r\n"), std::string::npos) << p.prefix << "\n" << shown;
        fs::remove_all(dir);
    }
}

// The same through the standard input of a run, under the small stack too.
TEST(StackOverflow, QuotePrefixesOnStandardInputOnASmallStack) {
    if (address_sanitized) GTEST_SKIP() << "no address-space limit under AddressSanitizer";
    child_options o;
    o.args = {"-"};
    o.address_space_limit = 150000L * 1024;
    o.stack_limit = 4L << 20;
    child session(fresh_folder(), o);
    session.type(std::string(3200000, '\'') + "A\n(PRINC (+ 1 2))\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 1) << session.screen();
    // As after any reader error, the rest of the line is read on: the run of
    // prefixes overflows again until what is left of it fits.
    const std::string& shown = session.screen();
    const std::string error = "-:1: Error : Stack overflow\n";
    ASSERT_GE(shown.size(), error.size() + 1);
    for (size_t at = 0; at + 1 < shown.size(); at += error.size())
        ASSERT_EQ(shown.substr(at, error.size()), error) << shown;
    EXPECT_EQ(shown.back(), '3') << shown;
}

}  // namespace
}  // namespace tarvo::process_testing
