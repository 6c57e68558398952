// What the fuzz targets share: a scratch folder that is the session's working
// folder, writes confined to it, and a session run with a watchdog.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::fuzzing {

// Makes a fresh scratch folder the current directory, limits file sizes (a
// write past the limit fails instead of filling the disk) and confines the
// process's writes to the scratch folder, the folder it was started in and
// /tmp. Ends the process with a message when the writes cannot be confined.
void enter_scratch_folder();

// Empties the scratch folder and lays out its temp and fonts folders.
void reset_scratch_folder();

// Writes a file in the scratch folder (a Linux path relative to it).
void put_file(const std::string& path, const std::string& bytes);

// How long one input may evaluate before the watchdog interrupts it; after
// that every evaluation is interrupted at once, so the rest of the input
// drains quickly.
constexpr std::chrono::milliseconds evaluation_budget{300};

// The stack a session's evaluation and reading may use before the stack
// check stops them: small, so that deep nesting and long runs of quote
// prefixes reach the check within a few thousand bytes of input. Below the
// check point lies room enough for any work between two checks, but not for
// a recursion a few thousand deep: one that misses the check overflows the
// stack and is found.
constexpr size_t evaluation_stack_room = size_t{128} << 10;
constexpr size_t check_margin = size_t{256} << 10;

// Runs a whole session with the given keyboard input and command-line
// arguments on a small evaluation stack and a small memory bound.
void run_session_with_watchdog(const std::string& input, const std::vector<std::string>& args);

}  // namespace tarvo::fuzzing
