// A whole session through the launcher: input piped through it to tarvo and
// to the restarted tarvo -c, LOAD-FONT in between, the font loaded into the
// simulated adapter by glyphset, and everything as it was after the restart.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "program_run.h"

#include "launcher_paths.h"

namespace {

namespace fs = std::filesystem;

using tarvo::testing::read_file;

// The generated CP850 font when the build has made it, else a fixture font.
std::string font_bytes() {
    std::string generated = read_file(fs::path(generated_fonts) / "CP850.fnt");
    if (generated.size() == 2048) return generated;
    std::string fixture(2048, '\0');
    for (size_t i = 0; i < fixture.size(); ++i) fixture[i] = static_cast<char>((i * 37 + 11) & 0xff);
    return fixture;
}

struct run_result {
    int exit_code = -1;
    std::string screen;
};

// Runs the launcher in dir with the input written into a pipe.
run_result run_launcher(const fs::path& dir, const std::string& input, const std::string& device,
                        const char* locale = nullptr) {
    int in[2];
    EXPECT_EQ(pipe(in), 0);
    fs::path out = dir / ".screen";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        dup2(in[0], 0);
        close(in[0]);
        close(in[1]);
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        setenv("GLYPHSET_DEVICE", device.c_str(), 1);
        if (locale) setenv("LC_ALL", locale, 1);
        execl(launcher_program, launcher_program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    EXPECT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(in[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    run_result r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.screen = read_file(out);
    return r;
}

// The values, printed so that a difference in any tag or payload shows.
const char* const show_values =
    "(LIST N MINI R Q L (= F (/ 1.0 3)) (= G (- 0.0 2.5)) (TYPE-OF G) (TYPE-OF R) NUL (TYPE-OF IN) IN)\n";

// A fresh folder for a session, with its temp folder made.
fs::path session_folder() {
    char tmpl[] = "/tmp/launcher-session-XXXXXX";
    if (!mkdtemp(tmpl)) ADD_FAILURE() << "no temporary folder";
    fs::path dir = tmpl;
    fs::create_directories(dir / "temp");
    return dir;
}

// A blank simulated adapter in dir, for glyphset to write into.
fs::path blank_adapter(const fs::path& dir) {
    fs::path device = dir / "adapter.bin";
    std::ofstream(device, std::ios::binary) << std::string(8192, '\0');
    return device;
}

TEST(SessionEndToEnd, EverythingIsAsItWasAfterTheFontRestart) {
    fs::path dir = session_folder();
    fs::create_directories(dir / "fonts");
    std::string font = font_bytes();
    std::ofstream(dir / "fonts" / "CP850.fnt", std::ios::binary) << font;
    std::ofstream(dir / "fonts" / "CP850.key") << "keymaps 0-2\n";
    std::ofstream(dir / "data.txt", std::ios::binary) << "one\r\ntwo\r\nthree\r\nfour\r\n";
    std::string rom(4096, '\0');
    for (size_t i = 0; i < rom.size(); ++i) rom[i] = static_cast<char>(i & 0x7f);
    fs::path device = dir / "adapter.bin";
    std::ofstream(device, std::ios::binary) << rom << rom;

    std::string input =
        "(SETQ N (- 0 5))\n"
        "(SETQ MINI (- 0 32767 1))\n"
        "(SETQ F (/ 1.0 3))\n"
        "(SETQ G (- 0.0 2.5))\n"
        "(SETQ R (/ 3/1 (- 0 4)))\n"
        "(SETQ Q (COERCE (LIST #\\a #\\\" #\\b) 'STRING))\n"
        "(SETQ L (LIST 1 (LIST (- 0 2) \"x\" 'Y 'NIL) 2.5 '(A (B))))\n"
        "(SETQ NUL (LET (X) X))\n"
        "(SETQ IN (OPEN \"data.txt\"))\n"
        "(READ-LINE IN)\n"
        "(READ-LINE IN)\n"
        "(SETQ OUT (OPEN \"out.txt\" :DIRECTION :OUTPUT))\n"
        "(WRITE-LINE \"before\" OUT)\n"
        "(DEFUN SQ (X) (* X X))\n"
        "(DEFMACRO HEAD (X) (LIST 'CAR X))\n" +
        std::string(show_values) +
        "(LOAD-FONT 'CP850)\n" + show_values +
        "(READ-LINE IN)\n"
        "(WRITE-LINE \"after\" OUT)\n"
        "(CLOSE OUT)\n"
        "(SQ 7)\n"
        "(HEAD '(P Q))\n";
    run_result r = run_launcher(dir, input, device.string());
    EXPECT_EQ(r.exit_code, 0) << r.screen;

    // The same values before and after the restart.
    std::string before_marker = "[16]> ";
    std::string after_marker = "[18]> ";
    size_t before = r.screen.find(before_marker);
    size_t after = r.screen.find(after_marker);
    ASSERT_NE(before, std::string::npos) << r.screen;
    ASSERT_NE(after, std::string::npos) << r.screen;
    std::string shown_before = r.screen.substr(before + 6, r.screen.find("\r\n", before) - before - 6);
    std::string shown_after = r.screen.substr(after + 6, r.screen.find("\r\n", after) - after - 6);
    EXPECT_EQ(shown_before,
              "(-5 -32768 3/-4 \"a\"b\" (1 (-2 \"x\" Y NIL)  2.500000000000000E+000 (A (B))) T T FLOAT RATIONAL  "
              "STREAM STREAM01)");
    EXPECT_EQ(shown_after, shown_before);
    // The prompt numbers go on, the third line comes next, output appends.
    EXPECT_NE(r.screen.find("[19]> \"three\"\r\n"), std::string::npos) << r.screen;
    EXPECT_NE(r.screen.find("[22]> 49\r\n\r\n[23]> P\r\n"), std::string::npos) << r.screen;
    EXPECT_EQ(read_file(dir / "out.txt"), "before\r\nafter\r\n");
    // Off a Linux console the layout line fails; the session came back all the same.
    EXPECT_NE(r.screen.find("the script line \"xkeyb .\\fonts\\CP850.key\" failed"), std::string::npos) << r.screen;
    EXPECT_FALSE(fs::exists(dir / "temp" / "script.bat"));

    // glyphset put the font's glyphs in place of codes 128..255 of block 0,
    // and nothing else changed.
    std::string adapter = read_file(device);
    ASSERT_EQ(adapter.size(), 8192u);
    EXPECT_EQ(adapter.substr(0, 2048), rom.substr(0, 2048));
    EXPECT_EQ(adapter.substr(2048, 2048), font);
    EXPECT_EQ(adapter.substr(4096), rom);
    if (!HasFailure()) fs::remove_all(dir);
}

TEST(SessionEndToEnd, AFailingFontLineNeverKeepsTheSessionFromComingBack) {
    fs::path dir = session_folder();
    fs::path device = blank_adapter(dir);
    run_result r = run_launcher(dir, "(SETQ A 1)\n(LOAD-FONT 'NOFONT)\n(+ A 1)\n", device.string());
    EXPECT_EQ(r.exit_code, 0) << r.screen;
    EXPECT_NE(r.screen.find("glyphset .\\fonts\\NOFONT.fnt\" failed with exit code 2"), std::string::npos)
        << r.screen;
    EXPECT_NE(r.screen.find("[3]> 2\r\n"), std::string::npos) << r.screen;
    EXPECT_EQ(read_file(device), std::string(8192, '\0'));
    if (!HasFailure()) fs::remove_all(dir);
}

// Piped, the session is bytes both ways whatever the locale and the code
// page: a transcript shows what it always has.
TEST(SessionEndToEnd, PipedBytesStayBytesUnderAUtf8Locale) {
    fs::path dir = session_folder();
    fs::path device = blank_adapter(dir);
    std::string typed = "(COERCE 155 'CHAR)\n\"\xc3\xb8\"\n";
    run_result r = run_launcher(dir, typed + "(LOAD-FONT 'CP850)\n" + typed, device.string(), "C.UTF-8");
    EXPECT_EQ(r.exit_code, 0) << r.screen;
    for (const char* shown : {"[1]> #\\\x9b\r\n\r\n[2]> \"\xc3\xb8\"\r\n", "[4]> #\\\x9b\r\n\r\n[5]> \"\xc3\xb8\"\r\n"})
        EXPECT_NE(r.screen.find(shown), std::string::npos) << r.screen;
    EXPECT_EQ(r.screen.find("code page"), std::string::npos) << r.screen;
    if (!HasFailure()) fs::remove_all(dir);
}

// A script line with a NUL, or naming a look-alike program in another
// folder, starts nothing but the installation's own programs.
TEST(SessionEndToEnd, AHostileScriptRunsNoOtherProgram) {
    fs::path dir = session_folder();
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere" / "xkeyb.exe") << "#!/bin/sh\ntouch LOOKALIKE\n";
    fs::permissions(dir / "elsewhere" / "xkeyb.exe", fs::perms::owner_all);
    using namespace std::string_literals;
    std::string script = "/bin/sh\0/glyphset -c touch${IFS}PWNED\r\n"s + "..\\" + dir.filename().string() +
                         "\\elsewhere\\xkeyb.exe /U\r\n";
    std::ofstream(dir / "temp" / "script.bat", std::ios::binary) << script;
    fs::path device = dir / "adapter.bin";
    std::ofstream(device, std::ios::binary) << std::string(8192, '\0');
    run_result r = run_launcher(dir, "(SETQ A 1)\n(REFRESH)\n(+ A 1)\n", device.string());
    EXPECT_EQ(r.exit_code, 0) << r.screen;
    EXPECT_FALSE(fs::exists(dir / "PWNED"));
    EXPECT_FALSE(fs::exists(dir / "LOOKALIKE"));
    EXPECT_NE(r.screen.find("tarvo-session: the script line \"/bin/sh^@/glyphset -c touch${IFS}PWNED\" is skipped: "
                            "it holds the control character ^@\r\n"),
              std::string::npos)
        << r.screen;
    EXPECT_NE(r.screen.find("[3]> 2\r\n"), std::string::npos) << r.screen;
    if (!HasFailure()) fs::remove_all(dir);
}

// Through the launcher, what follows a restart on the same line is dropped,
// as at the keyboard, but not without a word.
TEST(SessionEndToEnd, TextDroppedAfterARestartIsShown) {
    fs::path dir = session_folder();
    run_result r = run_launcher(dir, "(SETQ A 1)\n(REFRESH) (SETQ A 2)\n(+ A 3)\n(SETQ A 5) (REFRESH)\nA\n", "");
    EXPECT_EQ(r.exit_code, 0) << r.screen;
    EXPECT_NE(r.screen.find("[2]> \r\ntarvo-session: tarvo restarted during the line \"(REFRESH) (SETQ A 2)\"; what "
                            "followed the form that restarted it is not run\r\n\r\n\r\n[3]> 4\r\n"),
              std::string::npos)
        << r.screen;
    // A line that ends with the restart drops nothing and says nothing.
    EXPECT_NE(r.screen.find("[4]> 5\r\n\r\n[5]> \r\n\r\n[6]> 5\r\n"), std::string::npos) << r.screen;
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
