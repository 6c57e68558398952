// xkeyb LAYOUTFILE | xkeyb /U
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "process.h"
#include "xkeyb.h"

int main(int argc, char** argv) {
    using namespace launcher;
    std::vector<std::string> args(argv + 1, argv + argc);
    // Only an existing regular file counts as found, so a directory at the layout path is treated
    // as missing.
    xkeyb_outcome plan = plan_xkeyb(args, on_linux_console(), [](const std::string& p) {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    });
    // Nothing to run: the plan's code and message are the whole result.
    if (plan.loader_args.empty()) {
        if (!plan.message.empty()) std::cerr << plan.message << '\n';
        return plan.code;
    }
    // The system's keymap loader (package kbd), started without a shell.
    std::vector<char*> argv_loader;
    std::string name = "loadkeys";
    // argv[0] is the loader's own name, the plan's arguments follow, and a null pointer ends the
    // list that execvp needs.
    argv_loader.push_back(name.data());
    for (auto& a : plan.loader_args) argv_loader.push_back(a.data());
    argv_loader.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp("loadkeys", argv_loader.data());
        ::_exit(127);
    }
    int status = 0;
    // A failed fork or a failed wait also gives 127, but without the message below.
    if (pid < 0 || ::waitpid(pid, &status, 0) < 0) return 127;
    int code = exit_code_of(status);
    if (code == 127) std::cerr << "xkeyb: the keymap loader loadkeys is not installed (package kbd)\n";
    return code;
}
