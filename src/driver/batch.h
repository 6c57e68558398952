// Running a file of forms as a program: no banner, no prompts, no values
// shown; errors reported with the file name and the line of the failing form.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace tarvo {

struct interp;

// The screen of a run: standard output, kept quiet while the start-up
// library loads (a session wipes that output with its clear screen).
class batch_screen : public console {
public:
    explicit batch_screen(console& out) : out_(out) {}
    void write(std::string_view s) override {
        if (!quiet) out_.write(s);
    }
    void clear_screen() override {
        if (!quiet) out_.clear_screen();
    }
    bool read_line(std::string& line) override { return out_.read_line(line); }
    void flush() override { out_.flush(); }

    bool quiet = false;

private:
    console& out_;
};

struct batch_source {
    std::string name;             // as given: shown in the messages
    bool standard_input = false;  // read standard input instead of the file name
};

// Exit statuses of a run.
constexpr int batch_ok = 0;
constexpr int batch_form_failed = 1;
constexpr int batch_unreadable = 2;

// Runs the forms of the source in I, whose console must be screen. Each
// error goes to write_error as one line ending in "\n". Returns one of the
// statuses above; the forms after a failing one still run.
int run_batch(interp& I, batch_screen& screen, const batch_source& source,
              const std::function<void(std::string_view)>& write_error);

}  // namespace tarvo
