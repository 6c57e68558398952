// Running a program of the system as a user would: its own process, a
// working folder, standard input from a file, its output and exit code kept.
// Shared by the tests of the command lines.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct run_result {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs program with args in cwd, input on standard input; scratch holds the
// files of the three streams. in_child runs in the child before the program
// starts (to set its environment).
inline run_result run_program(const std::string& program, const std::vector<std::string>& args,
                              const std::filesystem::path& cwd, const std::filesystem::path& scratch,
                              const std::string& input, const std::function<void()>& in_child = {}) {
    std::ofstream(scratch / ".in", std::ios::binary) << input;
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0) _exit(126);
        int in = open((scratch / ".in").c_str(), O_RDONLY);
        int out = open((scratch / ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open((scratch / ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (in_child) in_child();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run_result r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_file(scratch / ".out");
    r.err = read_file(scratch / ".err");
    return r;
}

}  // namespace tarvo::testing
