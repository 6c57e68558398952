// Script lines become program starts without a shell, and only glyphset and
// xkeyb may be started.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "script.h"

namespace launcher {
namespace {

// Each test runs in a fresh temporary folder made the current directory, with bin/ standing for
// the folder beside the launcher and fonts/ holding a CP850 font and layout, so relative script
// paths resolve inside it.
class ScriptLines : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/launcher-script-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // The old directory is kept so TearDown can step back out before removing the folder it
        // was in.
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        std::filesystem::create_directories("fonts");
        std::filesystem::create_directories("bin");
        make_program("bin/glyphset");
        make_program("bin/xkeyb");
        std::ofstream("fonts/CP850.fnt") << "font";
        std::ofstream("fonts/CP850.key") << "keys";
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    // The file gets owner read, write and execute permission, enough to be a runnable program; no
    // test here runs it.
    static void make_program(const std::string& path) {
        std::ofstream(path) << "#!/bin/true\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // Passed to parse_script_line as the launcher's own folder, the first place the allowed
    // programs are looked for.
    std::string bin() const { return (dir_ / "bin").string(); }

    std::filesystem::path dir_, old_;
};

TEST_F(ScriptLines, TheFontScriptLinesStartTheTwoPrograms) {
    command cmd;
    std::string why;
    // glyphset is not in fonts here, so the one beside the launcher is used.
    ASSERT_EQ(parse_script_line(".\\fonts\\glyphset .\\fonts\\CP850.fnt\r", bin(), cmd, why), line_kind::command);
    // The program is the copy in bin, not the fonts folder the line names; the argument's
    // backslashes become slashes and its trailing CR is gone.
    EXPECT_EQ(cmd.program, bin() + "/glyphset");
    EXPECT_EQ(cmd.args, std::vector<std::string>{"./fonts/CP850.fnt"});

    // A program of that name in the working folder is not the installation's.
    make_program("fonts/glyphset");
    // Upper-case names still match glyphset, and the font argument still resolves to its stored
    // spelling CP850.fnt.
    ASSERT_EQ(parse_script_line(".\\FONTS\\GLYPHSET .\\fonts\\cp850.FNT", bin(), cmd, why), line_kind::command);
    EXPECT_EQ(cmd.program, bin() + "/glyphset");
    EXPECT_EQ(cmd.args, std::vector<std::string>{"./fonts/CP850.fnt"});

    // xkeyb named without a folder also maps to the copy in bin, and /U is passed on as written.
    ASSERT_EQ(parse_script_line("xkeyb /U", bin(), cmd, why), line_kind::command);
    EXPECT_EQ(cmd.program, bin() + "/xkeyb");
    EXPECT_EQ(cmd.args, std::vector<std::string>{"/U"});
    ASSERT_EQ(parse_script_line("glyphset -r", bin(), cmd, why), line_kind::command);
    EXPECT_EQ(cmd.args, std::vector<std::string>{"-r"});
}

TEST_F(ScriptLines, NothingInALineBecomesAShellCommand) {
    command cmd;
    std::string why;
    // Blank lines and REM lines give nothing; any other program name, a .bat name, or a path that
    // climbs through .. to another program is refused.
    struct {
        const char* line;
        line_kind kind;
    } cases[] = {
        {"", line_kind::nothing},
        {"   \r", line_kind::nothing},
        {"REM glyphset -r", line_kind::nothing},
        {"rm -rf .", line_kind::refused},
        {"cmd /c del *.*", line_kind::refused},
        {"sh -c glyphset", line_kind::refused},
        {"glyphset.bat -r", line_kind::refused},
        {".\\fonts\\..\\bin\\sh x", line_kind::refused},
    };
    // cmd and why are reused across cases; only the returned kind is checked.
    for (const auto& c : cases) EXPECT_EQ(parse_script_line(c.line, bin(), cmd, why), c.kind) << c.line;

    // Shell punctuation stays plain words handed to the program.
    ASSERT_EQ(parse_script_line("xkeyb a;b $(touch x) | & > out", bin(), cmd, why), line_kind::command);
    // Words are split on whitespace alone: the semicolon, $( and the redirection signs arrive as
    // separate arguments, and no shell is started to read them.
    EXPECT_EQ(cmd.args, (std::vector<std::string>{"a;b", "$(touch", "x)", "|", "&", ">", "out"}));

    // With the program gone from bin, and none in bin/fonts, even an allowed name is refused and
    // the reason says it was not found.
    std::filesystem::remove("bin/xkeyb");
    EXPECT_EQ(parse_script_line("xkeyb /U", bin(), cmd, why), line_kind::refused);
    EXPECT_NE(why.find("not found"), std::string::npos);
}

// Whatever folder a line names, only the installation's own programs start:
// beside the launcher, else in its fonts folder.
TEST_F(ScriptLines, OnlyTheInstalledProgramsStartWhateverFolderTheLineNames) {
    std::filesystem::create_directories("elsewhere");
    std::filesystem::create_directories("bin/fonts");
    make_program("elsewhere/xkeyb.exe");
    make_program("elsewhere/glyphset");
    make_program("bin/fonts/glyphset");
    // Without bin/glyphset, the installed glyphset is the one in bin/fonts, which shows the second
    // place looked in.
    std::filesystem::remove("bin/glyphset");
    // Each line names a look-alike in another folder, by relative path, absolute path, with .exe,
    // or behind @; the expected program is the installed copy every time.
    struct {
        std::string line;
        std::string program;
    } cases[] = {
        {"..\\..\\elsewhere\\xkeyb.exe /U", bin() + "/xkeyb"},
        {(dir_ / "elsewhere" / "xkeyb.exe").string() + " x", bin() + "/xkeyb"},
        {".\\elsewhere\\glyphset -r", bin() + "/fonts/glyphset"},
        {"@glyphset -r", bin() + "/fonts/glyphset"},
    };
    for (const auto& c : cases) {
        command cmd;
        std::string why;
        ASSERT_EQ(parse_script_line(c.line, bin(), cmd, why), line_kind::command) << c.line << ": " << why;
        EXPECT_EQ(cmd.program, c.program) << c.line;
    }
}

// A font or layout that the working folder lacks is taken from the
// installation (share/tarvo/fonts beside bin), else from the fonts beside
// the launcher, as in a build folder.
TEST_F(ScriptLines, FontsMissingHereComeFromTheInstallation) {
    // share/tarvo with tarvo.lib beside bin marks an installation; CP866.fnt lies both there and
    // in bin/fonts so their order shows, and CP437.key lies only in bin/fonts.
    std::filesystem::create_directories("share/tarvo/fonts");
    std::filesystem::create_directories("bin/fonts");
    std::ofstream("share/tarvo/tarvo.lib") << "";
    std::ofstream("share/tarvo/fonts/CP850.fnt") << "installed";
    std::ofstream("share/tarvo/fonts/CP866.fnt") << "installed";
    std::ofstream("bin/fonts/CP866.fnt") << "built";
    std::ofstream("bin/fonts/CP437.key") << "built";
    std::string installed = (dir_ / "share" / "tarvo" / "fonts").string();
    // CP850.fnt is found in the working folder itself, CP866 comes from the installation even
    // though bin/fonts has it, CP437.key falls back to bin/fonts, a file found nowhere stays
    // exactly as written with backslashes, and a path under temp only gets slashes.
    struct {
        const char* word;
        std::string file;
    } cases[] = {
        {".\\fonts\\CP850.fnt", "./fonts/CP850.fnt"},
        {".\\fonts\\CP866.fnt", installed + "/CP866.fnt"},
        {"FONTS\\cp866.FNT", installed + "/CP866.fnt"},
        {".\\fonts\\CP437.key", bin() + "/fonts/CP437.key"},
        // Found nowhere: as written, for the program to report by that name.
        {".\\fonts\\CP999.fnt", ".\\fonts\\CP999.fnt"},
        {".\\temp\\CP866.fnt", "./temp/CP866.fnt"},
    };
    for (const auto& c : cases) {
        command cmd;
        std::string why;
        // Each word is put on an xkeyb line so it goes through the same lookup as a layout file.
        ASSERT_EQ(parse_script_line(std::string("xkeyb ") + c.word, bin(), cmd, why), line_kind::command) << why;
        EXPECT_EQ(cmd.args, std::vector<std::string>{c.file}) << c.word;
    }
}

// A control character other than Tab and the line's CR LF end refuses the
// line: a NUL would end the program's path before the checked name.
TEST_F(ScriptLines, LinesAreSkippedOrRefusedByTheirText) {
    using namespace std::string_literals;
    // Only one CR before the LF counts as the line end; a second CR, an LF inside the line, ESC,
    // BEL or NUL refuse it; REM, @rem and :: lines are skipped, while a word merely starting with
    // rem, or a : label, is refused as an unknown program.
    struct {
        std::string line;
        line_kind kind;
        const char* why;  // part of the reason given for a refused line
    } cases[] = {
        {"/bin/sh\0/glyphset -c touch${IFS}PWNED\r\n"s, line_kind::refused, "control character ^@"},
        {"glyphset\0 -r"s, line_kind::refused, "control character ^@"},
        {"xkeyb /U\0"s, line_kind::refused, "control character ^@"},
        {"xkeyb \x1b[2J\r\n", line_kind::refused, "control character ^["},
        {"xkeyb /U\r\r\n", line_kind::refused, "control character ^M"},
        {"xkeyb a\nb", line_kind::refused, "control character ^J"},
        {"REM \x07", line_kind::refused, "control character ^G"},
        {"\txkeyb\t/U\r\n", line_kind::command, ""},
        {"xkeyb /U\n", line_kind::command, ""},
        {"REM glyphset -r", line_kind::nothing, ""},
        {"@rem xkeyb /U", line_kind::nothing, ""},
        {"::a comment", line_kind::nothing, ""},
        {":: glyphset -r", line_kind::nothing, ""},
        {"  rem", line_kind::nothing, ""},
        {"remark /U", line_kind::refused, "only glyphset and xkeyb"},
        {":label", line_kind::refused, "only glyphset and xkeyb"},
        {"sh\t-c xkeyb", line_kind::refused, "only glyphset and xkeyb"},
    };
    for (const auto& c : cases) {
        command cmd;
        std::string why;
        EXPECT_EQ(parse_script_line(c.line, bin(), cmd, why), c.kind) << shown_script_line(c.line);
        // An empty expected reason is found at position 0 of any why, so this check only
        // constrains the refused cases.
        EXPECT_NE(why.find(c.why), std::string::npos) << shown_script_line(c.line) << ": " << why;
    }
}

TEST_F(ScriptLines, AFailingLineIsReportedAndTheNextOneStillRuns) {
    std::filesystem::create_directories("temp");
    // One glyphset line the runner will fail, one xkeyb layout line, and one line naming another
    // program, each ended by CR LF.
    std::ofstream("temp/script.bat") << ".\\fonts\\glyphset .\\fonts\\CP851.fnt\r\nxkeyb .\\fonts\\CP850.key\r\nformat c:\r\n";
    std::vector<std::string> reports;
    std::vector<command> ran;
    // The path differs in case from temp/script.bat and uses backslashes, yet it still finds the
    // file; the runner callback stands in for starting programs, failing glyphset with 2 and
    // passing anything else.
    int failed = run_script(
        ".\\TEMP\\Script.bat", bin(), [&](const std::string& r) { reports.push_back(r); },
        [&](const command& c) {
            ran.push_back(c);
            return c.program.find("glyphset") != std::string::npos ? 2 : 0;
        });
    // The value is 2 here, after one line failed with exit code 2 and one line was refused.
    EXPECT_EQ(failed, 2);
    // The second started line is xkeyb, so the failed glyphset line did not stop the script.
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].args, std::vector<std::string>{"./fonts/CP850.key"});
    // The failure report quotes the line without its CR and gives the exit code; the refusal
    // carries its reason.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "the script line \".\\fonts\\glyphset .\\fonts\\CP851.fnt\" failed with exit code 2");
    EXPECT_NE(reports[1].find("only glyphset and xkeyb"), std::string::npos);

    // A script file that does not exist gives 0.
    EXPECT_EQ(run_script(".\\temp\\none.bat", bin(), [](const std::string&) {}, [](const command&) { return 1; }),
              0);
}

}  // namespace
}  // namespace launcher
