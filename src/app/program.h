// The whole tarvo program, apart from main() so that a test build can run it
// with its evaluation switched.
#pragma once

namespace tarvo {

enum class top_level_forms {
    evaluated,     // what the product does
    run_as_bodies  // tests only: each one analysed and run as a function body
};

// Runs tarvo with argv as its command line; returns the exit code (a session
// ends the process itself).
int run_program(int argc, char** argv, top_level_forms forms);

}  // namespace tarvo
