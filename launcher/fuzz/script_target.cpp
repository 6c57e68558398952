// Fuzz target: the launcher's script lines. The input is a script; each of
// its lines is parsed, then the whole file is carried out with a runner that
// records instead of starting anything. Whatever the bytes, a started program
// must be the installation's own glyphset or xkeyb, no argument may hold a
// control character, and nothing reported may put one on the screen.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "script.h"

namespace {

namespace fs = std::filesystem;

fs::path root;
std::string bin;  // the launcher's folder

void make_program(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "#!/bin/false\n";
    fs::permissions(p, fs::perms::owner_all);
}

void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "script fuzz: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    abort();
}

bool has_control(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 32) return true;
    return false;
}

// The line as the parser must judge it (without its CR LF end, Tab allowed),
// and a report for the screen.
bool has_forbidden(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (char c : line)
        if (static_cast<unsigned char>(c) < 32 && c != '\t') return true;
    return false;
}

void check_command(const launcher::command& cmd, std::string_view line) {
    // glyphset beside the launcher; xkeyb only in its fonts folder, so the
    // fallback is taken too.
    if (cmd.program != bin + "/glyphset" && cmd.program != bin + "/fonts/xkeyb") fail("program started", cmd.program);
    for (const std::string& a : cmd.args)
        if (has_control(a)) fail("argument with a control character", line);
}

void remove_root() {
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/tarvo-script-fuzz-XXXXXX";
    if (!mkdtemp(tmpl)) abort();
    root = tmpl;
    std::atexit(remove_root);
    bin = (root / "bin").string();
    make_program(root / "bin" / "glyphset");
    make_program(root / "bin" / "fonts" / "xkeyb");
    // Look-alikes a line may name: never to be started.
    make_program(root / "work" / "fonts" / "glyphset");
    make_program(root / "work" / "fonts" / "xkeyb");
    make_program(root / "elsewhere" / "xkeyb.exe");
    make_program(root / "elsewhere" / "sh");
    fs::create_directories(root / "work" / "temp");
    if (chdir((root / "work").c_str()) != 0) abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);

    // Line by line, as the script's lines are read.
    size_t commands = 0, refused = 0;
    for (size_t pos = 0; pos < script.size();) {
        size_t end = script.find('\n', pos);
        end = end == std::string_view::npos ? script.size() : end + 1;
        std::string_view line = script.substr(pos, end - pos);
        pos = end;
        launcher::command cmd;
        std::string why;
        switch (launcher::parse_script_line(line, bin, cmd, why)) {
        case launcher::line_kind::command:
            if (has_forbidden(line)) fail("accepted a line with a control character", line);
            check_command(cmd, line);
            ++commands;
            break;
        case launcher::line_kind::refused:
            if (why.empty()) fail("refused without a reason", line);
            if (has_control(why)) fail("reason with a control character", why);
            ++refused;
            break;
        case launcher::line_kind::nothing:
            if (has_forbidden(line)) fail("skipped a line with a control character", line);
            break;
        }
    }

    // The whole script, carried out: every second program "fails".
    {
        std::ofstream out("temp/script.bat", std::ios::binary | std::ios::trunc);
        out.write(script.data(), static_cast<std::streamsize>(script.size()));
    }
    size_t ran = 0, reports = 0;
    int failed = launcher::run_script(
        ".\\TEMP\\SCRIPT.BAT", bin,
        [&](const std::string& r) {
            if (has_forbidden(r)) fail("report with a control character", r);
            ++reports;
        },
        [&](const launcher::command& c) {
            check_command(c, c.program);
            return static_cast<int>(ran++ % 2);
        });
    if (ran != commands) fail("commands run", std::to_string(ran) + " of " + std::to_string(commands));
    size_t expected_failures = refused + ran / 2;
    if (static_cast<size_t>(failed) != expected_failures || reports != expected_failures)
        fail("failures counted", std::to_string(failed) + " and " + std::to_string(reports) + " reports, not " +
                                     std::to_string(expected_failures));
    return 0;
}
