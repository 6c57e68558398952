// xkeyb: the keyboard driver's stand-in. On a Linux console it hands the
// layout file to the system's keymap loader; "/U" puts the default keymap back.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace launcher {

struct xkeyb_outcome {
    int code = 0;                 // the exit code when nothing is run
    std::string message;          // what to tell the user, if anything
    std::vector<std::string> loader_args;  // the keymap loader's arguments; empty: run nothing
};

// Decides what xkeyb does for its arguments; file_exists answers for a
// (resolved) layout file path.
xkeyb_outcome plan_xkeyb(const std::vector<std::string>& args, bool on_linux_console,
                         const std::function<bool(const std::string&)>& file_exists);

// True when one of the standard streams is a Linux virtual console.
bool on_linux_console();

}  // namespace launcher
