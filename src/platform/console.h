// The text console: the screen and the keyboard's line input.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/line_editor.h"

namespace tarvo {

class console {
public:
    virtual ~console() = default;
    // Writes at the cursor. Output may be buffered until flush() or the next read.
    virtual void write(std::string_view s) = 0;
    virtual void clear_screen() = 0;
    // One line of keyboard input, without its line end, never holding the
    // byte 26. Piped lines come whole up to the line bound (the rest of a
    // longer one is dropped); an edited line holds at most max_input_line
    // characters. False at the end of input. After a Ctrl-C the line is
    // empty and the interrupt is left pending for the caller.
    virtual bool read_line(std::string& line) = 0;
    virtual void flush() = 0;
    // Where Tab finds names to complete, when the console edits lines.
    virtual void set_completion(completion_source) {}
    // While Tab asks for names: the edited line up to the cursor.
    virtual std::string_view line_before_cursor() const { return {}; }
    // True when lines are edited at a terminal (both ends of the process are one).
    virtual bool edits_lines() const { return false; }
    // True when lines are edited and the cursor stands at the start of a
    // line: a line read now would be asked for without a prompt.
    virtual bool wants_prompt() const { return false; }
    // The width of the terminal in characters; 0 when unknown or not a terminal.
    virtual size_t columns() const { return 0; }
    void set_line_bound(size_t bytes) { line_bound_ = bytes; }

protected:
    size_t line_bound_ = SIZE_MAX;
};

// The most an edited line may hold, as the dialect's keyboard has it.
constexpr size_t max_input_line = 254;

// The process's own terminal or pipes (standard input and output). With both
// a terminal, lines are read through the line editor.
std::unique_ptr<console> make_process_console();

// A console fed from a string and recording what is written; for tests.
class scripted_console : public console {
public:
    explicit scripted_console(std::string input) : input_(std::move(input)) {}
    void write(std::string_view s) override { output_.append(s); }
    void clear_screen() override { output_ += "<CLS>"; }
    bool read_line(std::string& line) override;
    void flush() override {}
    const std::string& output() const { return output_; }
    void clear_output() { output_.clear(); }

private:
    std::string input_;
    size_t pos_ = 0;
    std::string output_;
};

// Cleans one raw input line the way the keyboard delivers it: the line end and
// any byte 26 removed, cut to bound bytes.
std::string clean_input_line(std::string_view raw, size_t bound = SIZE_MAX);

}  // namespace tarvo
