// Starting programs directly, never through a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace launcher {

// Starts program with argv[0] = program and the given arguments. stdin_fd,
// when not -1, becomes the child's standard input. -1 when it cannot start.
pid_t start_program(const std::string& program, const std::vector<std::string>& args, int stdin_fd = -1);

// The exit code of a finished child: its own code, 128 + the signal that
// ended it, or 127 when it could not be started.
int exit_code_of(int wait_status);

// Starts and waits; the exit code as above.
int run_program(const std::string& program, const std::vector<std::string>& args);

// As run_program, with what the program writes to its error output kept in
// err instead of shown.
int run_program_keeping_errors(const std::string& program, const std::vector<std::string>& args, std::string& err);

}  // namespace launcher
