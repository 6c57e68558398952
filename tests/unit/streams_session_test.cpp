// Table state after whole sessions: what the screen does not show.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "driver/session.h"
#include "platform/big_stack.h"
#include "platform/console.h"
#include "values/interp.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// One table slot copied out by value, so it can still be checked after the session's interpreter
// is gone.
struct slot_state {
    bool open;
    DIRECTION_T direction;
    int16_t lines;
    std::string file, stream;
};

// The slots array has five entries so that slot k sits at index k. Entry 0 stays value-initialized
// and is never checked.
struct session_end {
    int16_t input, output, fileid;
    slot_state slots[5];  // slots 1..4 at [1..4]
};

class streams_session : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tarvo-streams-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        old_ = fs::current_path();
        fs::current_path(dir_);
        fs::create_directories("temp");
    }
    void TearDown() override {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    static void put(const char* name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

    // Runs a session and records the table as the session left it, before
    // the interpreter goes away.
    session_end run(const std::string& input) {
        session_end end{};
        // The session runs on a 64 MB stack, and the interpreter's limit is set one megabyte above
        // that stack's low end.
        run_with_stack(size_t{64} << 20, [&](uintptr_t low) {
            scripted_console screen(input);
            interp I(screen);
            I.stack_limit = low + (size_t{1} << 20);
            run_session(I);
            end.input = I.INPUTFILE;
            end.output = I.OUTPUTFILE;
            end.fileid = I.FILEID;
            for (int k = 1; k <= 4; ++k) {
                const FILEENTRY& f = I.FILES[k];
                end.slots[k] = {f.ISOPEN, f.DIRECTION, f.LINECOUNT, f.FILENAME, f.STREAMNAME};
            }
            shown_ = screen.output();
            return 0;
        });
        return end;
    }

    fs::path dir_, old_;
    std::string shown_;
};

// Worked case: lines.txt holds "abc" and then an empty line, so two READ-LINE calls succeed and
// the third, at the end, adds nothing, giving 2. In forms.txt, the first two READs return 1 and 2,
// and the last two find only the end, so the count also stays at 2.
TEST_F(streams_session, LinecountCountsEachSuccessfulReadAndNothingAtTheEnd) {
    put("lines.txt", "abc\r\n\r\n");
    put("forms.txt", "1 2\r\n");
    session_end end = run(
        "(OPEN \"lines.txt\")\n(READ-LINE STREAM01)\n(READ-LINE STREAM01)\n(READ-LINE STREAM01)\n"
        "(OPEN \"forms.txt\")\n(READ STREAM02)\n(READ STREAM02)\n(READ STREAM02)\n(READ STREAM02)\n");
    EXPECT_EQ(end.slots[1].lines, 2);
    EXPECT_EQ(end.slots[2].lines, 2);
    EXPECT_EQ(end.slots[1].direction, DIRECTION_T::INPUT);
}

// This test opens files and makes reads, writes, FORMAT calls and LOADs fail, one LOAD nested
// inside another. Afterwards both the current input and output must be 0 again, and the final (+ 1
// 2) must still be read from the keyboard.
TEST_F(streams_session, FailedOperationsLeaveTheCurrentInputAndOutputAsTheyWere) {
    put("in.txt", "(1 2\r\n");  // an unfinished form
    put("outer.lsp", "(LOAD 'INNER.LSP)\r\n");
    put("inner.lsp", "(SETQ X UNBOUND)\r\n");
    session_end end = run(
        "(OPEN \"in.txt\")\n(READ STREAM01)\n(OPEN \"out.txt\" :DIRECTION :OUTPUT)\n(WRITE 1 :STREAM STREAM01)\n"
        "(WRITE 1 :STREAM STREAM77)\n(EVAL (LIST 'FORMAT STREAM01 \"x\"))\n(FORMAT NIL \"(~D\" 1)\n"
        "(LOAD 'OUTER.LSP)\n(LOAD 'MISSING.LSP)\n(READ-LINE STREAM02)\n(+ 1 2)\n");
    EXPECT_EQ(end.input, 0);
    EXPECT_EQ(end.output, 0);
    // After every failure the keyboard was read again, to the last form.
    EXPECT_TRUE(shown_.ends_with("?..> 3\r\n\r\n[4]> ")) << shown_;
}

TEST_F(streams_session, ClosedAndFailedSlotsKeepTheirNames) {
    session_end end = run(
        "(OPEN \"a.txt\" :DIRECTION :OUTPUT)\n(CLOSE STREAM01)\n(OPEN \"missing.txt\")\n"
        "(OPEN \"b.txt\" :DIRECTION :OUTPUT)\n(FORMAT NIL \"1\")\n(FORMAT NIL \"2\")\n");
    // Worked case: four slots are used. They are a.txt, missing.txt (its open failed but it keeps
    // its slot), b.txt, and $cmdo.txt. The second FORMAT NIL reuses slot 4 by name, so FILEID
    // stays at 4.
    EXPECT_EQ(end.fileid, 4);
    EXPECT_FALSE(end.slots[1].open);
    EXPECT_EQ(end.slots[1].file, "a.txt");
    EXPECT_EQ(end.slots[1].stream, "STREAM01");
    EXPECT_FALSE(end.slots[2].open);
    EXPECT_EQ(end.slots[2].file, "missing.txt");
    EXPECT_TRUE(end.slots[3].open);
    EXPECT_EQ(end.slots[3].direction, DIRECTION_T::OUTPUT);
    EXPECT_EQ(end.slots[3].file, "b.txt");
    EXPECT_FALSE(end.slots[4].open);  // FORMAT's temporary file
    EXPECT_EQ(end.slots[4].file, "$cmdo.txt");
    EXPECT_EQ(end.slots[4].stream, "STREAM04");
}

// Lines of every length from a few bytes to over 1,000, so that the stream's
// buffer fills in the middle of a number, of a line and of a long piece alike.
TEST_F(streams_session, OutputThatFillsTheStreamBufferArrivesWholeAndInOrder) {
    // There are 400 rounds, each writing the growing list, a FORMAT line and "--", so the list
    // lines grow from a few bytes to over 1,000.
    run("(SETQ S (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n(SETQ L NIL)\n"
        "(DOTIMES (I 400) (SETQ L (CONS I L)) (WRITE L :STREAM S) "
        "(EVAL (LIST 'FORMAT S \"n ~D ~A.\" I \"x\")) (WRITE-LINE \"--\" S))\n(CLOSE S)\n");
    std::string want, list;
    for (int i = 0; i < 400; ++i) {
        // The list is rebuilt newest first to match CONS: after i = 2 it reads "2 1 0".
        list = i == 0 ? "0" : std::to_string(i) + " " + list;
        // The expected text shows the string printed by ~A still in quotes.
        want += "(" + list + ")\r\n" + "n " + std::to_string(i) + " \"x\".\r\n--\r\n";
    }
    std::ifstream in("out.txt", std::ios::binary);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This guards that the expected text is over 196,608 bytes, so an empty or short file cannot
    // pass by chance.
    ASSERT_GT(want.size(), size_t{3} << 16);
    EXPECT_EQ(got.size(), want.size());
    // The check uses == instead of EXPECT_EQ so a failure prints the session screen rather than
    // two huge texts.
    EXPECT_TRUE(got == want) << shown_;
}

}  // namespace
}  // namespace tarvo
