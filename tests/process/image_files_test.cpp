// The image and the other files tarvo writes beside it, against links planted
// at their names and against a second session saving in the same folder.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child.h"

namespace tarvo::process_testing {
namespace {

namespace fs = std::filesystem;

struct link_case {
    const char* name;
    // Names at which a link to the victim is planted; "#" stands for the
    // session's process id, so that the names it would make itself are taken.
    std::vector<std::string> links;
    const char* typed;
    int exit_code;
    const char* written;  // a file that must come out a regular file of its own, if any
    const char* shown;    // text the screen must show
};

const std::vector<std::string> image_names = {"$openfil.dat", "$fileIds.dat", "$filedirs.dat", "$filename.dat",
                                              "$filepos.dat", "$globvar.dat", "$func.dat",    "$journal.dat"};

std::vector<std::string> temporaries_of(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names) {
        out.push_back(folder + n + ".tmp");
        for (int k = 0; k < 3; ++k) out.push_back(folder + n + ".#." + std::to_string(k) + ".tmp");
    }
    return out;
}

class LinkAtAName : public ::testing::TestWithParam<link_case> {};

TEST_P(LinkAtAName, IsNeverWrittenThrough) {
    const link_case& c = GetParam();
    fs::path dir = fresh_folder(), outside = fresh_folder();
    fs::create_directory(dir / "temp");
    fs::path victim = outside / "VICTIM";
    std::ofstream(victim) << "victim";
    child session(dir);
    for (std::string name : c.links) {
        if (size_t at = name.find('#'); at != std::string::npos)
            name.replace(at, 1, std::to_string(session.pid()));
        fs::create_symlink(victim, dir / name);
    }
    session.type(c.typed);
    session.end_input();
    EXPECT_EQ(session.finish(), c.exit_code) << session.screen();
    EXPECT_EQ(read_file(victim), "victim");
    if (c.written) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / c.written))) << c.written;
    }
    EXPECT_NE(session.screen().find(c.shown), std::string::npos) << session.screen();
}

INSTANTIATE_TEST_SUITE_P(
    Files, LinkAtAName,
    ::testing::Values(link_case{"Image", temporaries_of("temp/", image_names), "(SETQ X 1)\n(REFRESH)\n", 10,
                                "temp/$globvar.dat", ""},
                      link_case{"FontScript", temporaries_of("temp/", {"script.bat"}), "(LOAD-FONT (QUOTE CP850))\n", 10,
                                "temp/script.bat", ""},
                      link_case{"UnloadScript", temporaries_of("", {"script.bat"}), "(UNLOAD-FONT)\n", 0,
                                "script.bat", ""},
                      link_case{"FormatTemporary", {"$cmdo.txt"}, "(FORMAT NIL \"~D\" 42)\n(+ 1 2)\n", 0,
                                nullptr, "Error : Cannot open file $cmdo.txt: Not a regular file"}),
    [](const ::testing::TestParamInfo<link_case>& info) { return std::string(info.param.name); });

// Another session holding the image: REFRESH says so and the session goes on,
// with the image left as it was.
TEST(ImageLock, RefreshWhileAnotherSessionHoldsTheImageIsRefused) {
    fs::path dir = fresh_folder();
    fs::create_directory(dir / "temp");
    int held = ::open((dir / "temp" / "$lock.dat").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    child session(dir);
    session.type("(SETQ X 1)\n(REFRESH)\n");
    const std::string refused =
        "Error : REFRESH: The session cannot be saved: the image is in use by another session\r\n";
    bool shown = session.wait_for(refused);
    ::close(held);
    session.type("(+ X 1)\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0) << session.screen();
    EXPECT_TRUE(shown) << session.screen();
    EXPECT_NE(session.screen().find("> 2\r\n"), std::string::npos) << session.screen();
    EXPECT_FALSE(fs::exists(dir / "temp" / "$globvar.dat"));
}

// Two sessions saving at once: the image that stands is one session's whole,
// and a session that found the image taken said so and went on.
TEST(ImageLock, TwoSessionsSavingAtOnceLeaveOneWholeImage) {
    fs::path dir = fresh_folder();
    fs::create_directory(dir / "temp");
    for (int round = 0; round < 20; ++round) {
        child a(dir), b(dir);
        a.type("(SETQ WHO (QUOTE A))\n(DEFUN WHO () (QUOTE A))\n");
        b.type("(SETQ WHO (QUOTE B))\n(DEFUN WHO () (QUOTE B))\n");
        ASSERT_TRUE(a.wait_until_waiting_for_input());
        ASSERT_TRUE(b.wait_until_waiting_for_input());
        a.type("(REFRESH)\n");
        b.type("(REFRESH)\n");
        a.end_input();
        b.end_input();
        int saved = 0;
        for (child* s : {&a, &b}) {
            int code = s->finish();
            if (code == 10) ++saved;
            else EXPECT_NE(s->screen().find("in use by another session"), std::string::npos) << s->screen();
        }
        ASSERT_GE(saved, 1);
        std::string vars = read_file(dir / "temp" / "$globvar.dat");
        std::string funcs = read_file(dir / "temp" / "$func.dat");
        bool whole_a = vars.find("(QUOTE A)") != std::string::npos && funcs.find("(QUOTE A)") != std::string::npos;
        bool whole_b = vars.find("(QUOTE B)") != std::string::npos && funcs.find("(QUOTE B)") != std::string::npos;
        ASSERT_TRUE(whole_a || whole_b) << "round " << round << "\n" << vars << "\n" << funcs;
    }
}

struct mark_case {
    const char* name;
    const char* mark;
    const char* value;  // of V after the "-c" start
};

class MarkLeftBehind : public ::testing::TestWithParam<mark_case> {};

// A save cut off after its mark: the "-c" start completes the renames the mark
// names, and takes nothing from a mark that is not whole or names a place
// outside temp.
TEST_P(MarkLeftBehind, IsCompletedOnlyWhenWhole) {
    const mark_case& c = GetParam();
    fs::path dir = fresh_folder();
    fs::create_directory(dir / "temp");
    {
        child saving(dir);
        saving.type("(SETQ V (QUOTE OLD))\n(REFRESH)\n");
        saving.end_input();
        ASSERT_EQ(saving.finish(), 10) << saving.screen();
    }
    std::ofstream(dir / "temp" / "$globvar.dat.77.0.tmp", std::ios::binary) << "(SETQ V (QUOTE NEW))\r\n";
    std::ofstream(dir / "temp" / "$journal.dat", std::ios::binary) << c.mark;
    child_options options;
    options.args = {"-c"};
    child session(dir, options);
    session.type("V\n");
    session.end_input();
    EXPECT_EQ(session.finish(), 0);
    EXPECT_NE(session.screen().find(std::string("> ") + c.value + "\r\n"), std::string::npos) << session.screen();
    EXPECT_FALSE(fs::exists(dir / "temp" / "$journal.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkLeftBehind,
    ::testing::Values(mark_case{"Whole", "tarvo renames 1\n$globvar.dat.77.0.tmp\nend\n", "NEW"},
                      mark_case{"Cut", "tarvo renames 1\n$globvar.dat.77.0.tmp\n", "OLD"},
                      mark_case{"OutsideTemp", "tarvo renames 1\n../$globvar.dat.77.0.tmp\nend\n", "OLD"}),
    [](const ::testing::TestParamInfo<mark_case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvo::process_testing
