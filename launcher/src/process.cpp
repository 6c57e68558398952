#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace launcher {

namespace {

pid_t start(const std::string& program, const std::vector<std::string>& args, int stdin_fd, int stderr_fd) {
    // argv[0] is the program path itself, and the pointers into program and args stay valid in the
    // child, which has its own copy of the memory until execv.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // A failed fork gives -1, which the callers turn into 127.
    pid_t pid = ::fork();
    if (pid == 0) {
        // The launcher ignores Ctrl-C while it waits; the program must not.
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGQUIT, SIG_DFL);
        if (stdin_fd >= 0 && ::dup2(stdin_fd, 0) < 0) ::_exit(127);
        if (stderr_fd >= 0 && ::dup2(stderr_fd, 2) < 0) ::_exit(127);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

int wait_for(pid_t pid) {
    int status = 0;
    // A wait cut short by a signal is tried again; any other failure counts as not started.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return 127;
    return exit_code_of(status);
}

}  // namespace

pid_t start_program(const std::string& program, const std::vector<std::string>& args, int stdin_fd) {
    return start(program, args, stdin_fd, -1);
}

int exit_code_of(int wait_status) {
    if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
    // A child killed by SIGKILL (9), for example, gives 137.
    if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
    return 127;
}

int run_program(const std::string& program, const std::vector<std::string>& args) {
    pid_t pid = start_program(program, args);
    return pid < 0 ? 127 : wait_for(pid);
}

int run_program_keeping_errors(const std::string& program, const std::vector<std::string>& args, std::string& err) {
    int channel[2];
    // Both ends close on exec, but dup2 onto descriptor 2 clears that flag on the copy, so the
    // child keeps only its standard error.
    if (::pipe2(channel, O_CLOEXEC) != 0) return 127;
    // The parent must close its own write end before reading, or read would never see end of file.
    // When fork failed, that close alone ends the loop at once and 127 follows.
    pid_t pid = start(program, args, -1, channel[1]);
    ::close(channel[1]);
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(channel[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // Zero means every copy of the write end is closed, which is normally when the child has
        // ended.
        if (n <= 0) break;
        err.append(buf, static_cast<size_t>(n));
    }
    ::close(channel[0]);
    return pid < 0 ? 127 : wait_for(pid);
}

}  // namespace launcher
