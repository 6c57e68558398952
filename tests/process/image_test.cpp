// What REFRESH will not save, and what it saves differently, measured on a
// real process with its real stack: a value nested deeper than a restore can
// read back, and a stream read past the lines its saved count can skip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child.h"

namespace tarvo::process_testing {
namespace {

namespace fs = std::filesystem;

// Builds L as END in a list nested outer * inner deep (each DOTIMES count fits 16 bits).
std::string nest_l(int outer, int inner) {
    return "(SETQ L (QUOTE END))\n(DOTIMES (I " + std::to_string(outer) + ") (DOTIMES (J " + std::to_string(inner) +
           ") (SETQ L (LIST L))))\n";
}

// Counts the levels of L into N; its value at the prompt is N.
constexpr const char* count_l = "(SETQ N 0)\n(LOOP (IF (EQ L (QUOTE END)) (RETURN N) NIL) (SETQ L (CAR L)) (SETQ N (+ N 1)))\n";

TEST(ImageLimits, RefreshRefusesOnlyWhatTheRestoreCannotReadBack) {
    fs::path dir = fresh_folder();
    fs::create_directory(dir / "temp");
    std::ofstream(dir / "temp" / "$globvar.dat", std::ios::binary) << "(SETQ OLD 1)\r\n";
    {
        // Two million levels: far more than any restore reads back.
        child session(dir);
        session.type(nest_l(100, 20000) + "(REFRESH)\n'GOES-ON\n");
        session.end_input();
        EXPECT_EQ(session.finish(), 0) << session.screen();
        EXPECT_NE(session.screen().find("\r\nError : REFRESH: The session cannot be saved: the value of L is nested "
                                        "too deeply to be read back\r\n?..> GOES-ON"),
                  std::string::npos)
            << session.screen().substr(session.screen().size() > 400 ? session.screen().size() - 400 : 0);
        EXPECT_EQ(read_file(dir / "temp" / "$globvar.dat"), "(SETQ OLD 1)\r\n");
    }
    {
        // Twelve thousand levels are saved, and come back whole.
        child session(dir);
        session.type(nest_l(4, 3000) + "(REFRESH)\n");
        session.end_input();
        EXPECT_EQ(session.finish(), 10) << session.screen();
    }
    child_options restart;
    restart.args = {"-c"};
    child restored(dir, restart);
    restored.type(count_l);
    restored.end_input();
    EXPECT_EQ(restored.finish(), 0);
    EXPECT_NE(restored.screen().find("> 12000\r\n"), std::string::npos) << restored.screen();
    EXPECT_EQ(restored.screen().find("Warning"), std::string::npos) << restored.screen();
}

TEST(ImageLimits, AStreamPastTheSavedLineCountIsClosedWithAWarning) {
    fs::path dir = fresh_folder();
    fs::create_directory(dir / "temp");
    {
        std::ofstream big(dir / "big.txt", std::ios::binary);
        for (int i = 1; i <= 70000; ++i) big << i << "\r\n";
        std::ofstream(dir / "small.txt", std::ios::binary) << "a\r\nb\r\nc\r\n";
    }
    {
        child session(dir);
        // 3 * 21846 + 1 = 65539 lines of big.txt, one of small.txt.
        session.type(
            "(SETQ IN (OPEN \"big.txt\"))\n(SETQ S (OPEN \"small.txt\"))\n(READ-LINE S)\n"
            "(DOTIMES (I 3) (DOTIMES (J 21846) (READ-LINE IN)))\n(READ-LINE IN)\n(REFRESH)\n");
        session.end_input();
        EXPECT_EQ(session.finish(), 10) << session.screen();
        EXPECT_NE(session.screen().find("\"65539\"\r\n\r\n[6]> Warning : STREAM01 is past line 65535 of big.txt, "
                                        "further than the saved session can record; it is closed after the restart\r\n"),
                  std::string::npos)
            << session.screen();
    }
    // Saved as closed, not at the line its wrapped count names.
    EXPECT_EQ(read_file(dir / "temp" / "$openfil.dat").substr(0, 2), std::string("\0\1", 2));
    child_options restart;
    restart.args = {"-c"};
    child restored(dir, restart);
    restored.type("(READ-LINE S)\n(READ-LINE IN)\n");
    restored.end_input();
    EXPECT_EQ(restored.finish(), 0);
    EXPECT_NE(restored.screen().find("[7]> \"b\"\r\n"), std::string::npos) << restored.screen();
    EXPECT_EQ(restored.screen().find("\"4\""), std::string::npos) << restored.screen();
    EXPECT_NE(restored.screen().find("Error : "), std::string::npos) << restored.screen();
}

}  // namespace
}  // namespace tarvo::process_testing
