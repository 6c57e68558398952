// Input that must give a clear error, or be cut as the dialect cuts it, and
// never a crash: forms nested a hundred thousand deep, lines of megabytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "session_harness.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

class reliability_session : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/tarvo-reliability-XXXXXX";
        dir_ = mkdtemp(name);
        old_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    static void put(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

private:
    fs::path dir_, old_;
};

struct nesting_case {
    const char* name;
    size_t depth;
    size_t stack_bytes;    // the evaluation stack of the session
    const char* expected;  // the first error of the load
};

class DeepNesting : public reliability_session, public ::testing::WithParamInterface<nesting_case> {};

// A file of opening parentheses: the load stops with an error (the stack
// limit, or the end of the input), a bounded number of lines, and the session
// goes on with what it had.
TEST_P(DeepNesting, LoadStopsWithABoundedReportAndTheSessionGoesOn) {
    const nesting_case& c = GetParam();
    put("deep.lsp", std::string(c.depth, '(') + "\r\n(SETQ AFTER 1)\r\n");
    std::string shown = testing::run_transcript(
        "(SETQ BEFORE 1)\n(LOAD (QUOTE deep.lsp))\nBEFORE\n(BOUNDP (QUOTE AFTER))\n", c.stack_bytes);
    EXPECT_NE(shown.find(c.expected), std::string::npos) << shown.substr(0, 400);
    EXPECT_LE(count(shown, "Error : "), 1u + max_list_end_reports) << shown.substr(0, 400);
    size_t tail = shown.rfind("?..> ");
    ASSERT_NE(tail, std::string::npos);
    EXPECT_EQ(shown.substr(tail), "?..> 1\r\n\r\n[3]> NIL\r\n\r\n[4]> ");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DeepNesting,
    ::testing::Values(
        // Room for every level: the end of the file is inside the form.
        nesting_case{"EndOfInputInside", 100000, size_t{256} << 20, "Error :  \")\" Expected"},
        // A small stack: the reader's depth check stops it first.
        nesting_case{"StackLimit", 100000, size_t{4} << 20, "Error : Stack overflow"}),
    [](const ::testing::TestParamInfo<nesting_case>& info) { return std::string(info.param.name); });

TEST_F(reliability_session, AMegabyteLineIsCutLikeAnyLongLine) {
    std::string huge(size_t{1} << 20, 'x');
    put("long.txt", huge + "\r\nsecond\r\n");
    put("long.lsp", "(SETQ S \"" + huge + "\")\r\n(SETQ T2 (QUOTE " + huge + "))\r\n");
    std::string shown = testing::run_transcript(
        "(SETQ F (OPEN \"long.txt\"))\n(READ-LINE F)\n(READ-LINE F)\n(CLOSE F)\n"
        "(LOAD (QUOTE long.lsp))\nS\n(SYMBOL-NAME T2)\n");
    // Texts keep 255 characters, and a printed form is cut at 255 too: the
    // opening quote and 254 characters.
    std::string lower = "\"" + std::string(max_text - 1, 'x'), upper = "\"" + std::string(max_text - 1, 'X');
    EXPECT_EQ(shown,
              "\r\n\r\n[1]> STREAM01\r\n\r\n[2]> " + lower + "\r\n\r\n[3]> \"second\"\r\n\r\n[4]> NIL\r\n\r\n"
              "[5]> LONG.LSP Loaded\r\nT\r\n\r\n[6]> " + lower + "\r\n\r\n[7]> " + upper + "\r\n\r\n[8]> ");
}

// A piped line is read whole up to the memory bound; of a longer one the
// rest is dropped, and the next line is read on its own.
TEST_F(reliability_session, APipedLineIsWholeUpToTheMemoryBound) {
    const std::string input = "(+ 1 2)" + std::string(size_t{2} << 20, ' ') + "(+ 5 5)\n(* 7 7)\n";
    struct bound_case {
        size_t bound;
        const char* shown;
    };
    for (const bound_case& c : {bound_case{size_t{8} << 20, "3\r\n\r\n[2]> 10\r\n\r\n[3]> 49\r\n\r\n[4]> "},
                                bound_case{size_t{1} << 20, "3\r\n\r\n[2]> 49\r\n\r\n[3]> "}}) {
        std::string shown = testing::run_whole_session(input, size_t{64} << 20, c.bound);
        size_t first = shown.find("[1]> ");
        ASSERT_NE(first, std::string::npos) << c.bound;
        EXPECT_EQ(shown.substr(first + 5), c.shown) << c.bound;
    }
}

}  // namespace
}  // namespace tarvo
