// tarvo-session as a user calls it: --help, --version, bad options, and an
// installed launcher started in a folder that is no working folder.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher_paths.h"
#include "program_run.h"

#include "tarvo_version.h"

namespace {

namespace fs = std::filesystem;

using tarvo::testing::read_file;
using tarvo::testing::run_result;

class launcher_command_line : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/launcher-cli-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs program in cwd with the input piped from a file and HOME set to home.
    run_result run(const std::string& program, const std::vector<std::string>& args, const fs::path& cwd,
                   const std::string& input = "", const fs::path& home = "/nonexistent") const {
        return tarvo::testing::run_program(program, args, cwd, dir, input, [&] {
            setenv("HOME", home.c_str(), 1);
            unsetenv("XDG_DATA_HOME");
        });
    }

    fs::path dir;
};

TEST_F(launcher_command_line, HelpVersionAndBadOptions) {
    run_result help = run(launcher_program, {"--help"}, dir);
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.out.rfind("usage: tarvo-session", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    run_result version = run(launcher_program, {"--version"}, dir);
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out, "tarvo-session " + std::string(tarvo::tarvo_version) + "\n");
    for (const char* bad : {"-x", "--help-me", "-C", "--"}) {
        run_result r = run(launcher_program, {bad}, dir);
        EXPECT_EQ(r.exit_code, 2) << bad;
        EXPECT_EQ(r.out, "") << bad;
        EXPECT_EQ(r.err.rfind(std::string("tarvo-session: unknown option '") + bad + "'", 0), 0u) << r.err;
    }
}

// The programs copied into a prefix laid out as an installation.
TEST_F(launcher_command_line, AnInstalledLauncherStartedElsewherePreparesTheDataFolder) {
    fs::path prefix = dir / "prefix";
    fs::path build = fs::path(launcher_program).parent_path();
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "tarvo" / "fonts");
    for (const char* p : {"tarvo", "tarvo-session"}) fs::copy_file(build / p, prefix / "bin" / p);
    std::ofstream(prefix / "share" / "tarvo" / "tarvo.lib") << "(DEFUN INSTALLED () 'YES)\n";
    std::ofstream(prefix / "share" / "tarvo" / "fonts" / "CP850.key") << "keymaps 0-2\n";
    fs::path empty = dir / "empty", home = dir / "home";
    fs::create_directories(empty);
    fs::create_directories(home);
    std::string launcher = (prefix / "bin" / "tarvo-session").string();

    run_result r = run(launcher, {}, empty, "(INSTALLED)\n(QUIT)\n", home);
    fs::path data = home / ".local" / "share" / "tarvo";
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_EQ(r.out.rfind("tarvo-session: working in " + data.string() + "\r\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("[1]> YES"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::is_directory(data / "temp"));
    EXPECT_EQ(read_file(data / "fonts" / "CP850.key"), "keymaps 0-2\n");
    EXPECT_TRUE(fs::is_empty(empty));

    // A folder that is a working folder is used as it is.
    fs::create_directories(empty / "temp");
    r = run(launcher, {}, empty, "(INSTALLED)\n", home);
    EXPECT_EQ(r.out.find("working in"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Undefined function INSTALLED"), std::string::npos) << r.out;

    // With nowhere to put the folder, the launcher says so and runs nothing.
    fs::remove_all(empty / "temp");
    std::ofstream(dir / "blocked") << "a file";
    r = run(launcher, {}, empty, "(INSTALLED)\n", dir / "blocked");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find("cannot be prepared"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[1]>"), std::string::npos) << r.out;
}

}  // namespace
