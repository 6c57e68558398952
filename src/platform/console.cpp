#include "platform/console.h"

#include "platform/code_page.h"
#include "platform/dos_codes.h"
#include "platform/interrupts.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <editline/readline.h>

namespace tarvo {

std::string clean_input_line(std::string_view raw, size_t bound) {
    if (!raw.empty() && raw.back() == '\n') raw.remove_suffix(1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string line;
    for (char c : raw) {
        if (c == end_of_file_byte) continue;
        if (line.size() == bound) break;
        line.push_back(c);
    }
    return line;
}

bool scripted_console::read_line(std::string& line) {
    if (pos_ >= input_.size()) return false;
    size_t end = input_.find('\n', pos_);
    end = end == std::string::npos ? input_.size() : end + 1;
    line = clean_input_line(std::string_view(input_).substr(pos_, end - pos_), line_bound_);
    pos_ = end;
    return true;
}

namespace {

// At a terminal the line editor gives the echo, editing, history and
// completion; from a pipe the lines arrive without echo. Either way the
// interpreter sees whole lines.
class process_console : public console {
public:
    process_console() : out_is_tty_(isatty(STDOUT_FILENO) == 1) {
        edits_ = out_is_tty_ && isatty(STDIN_FILENO) == 1;
        // Only a terminal that speaks UTF-8 is given characters; pipes, and
        // terminals of a single-byte locale, get the bytes as they are.
        converts_ = out_is_tty_ && locale_is_utf8() && page_.load(default_code_page);
    }
    ~process_console() override { flush(); }

    void write(std::string_view s) override {
        if (!s.empty()) at_line_start_ = s.back() == '\n' || s.back() == '\r';
        out_.append(s);
        if (out_.size() >= 1 << 16) flush();
    }

    void clear_screen() override {
        if (out_is_tty_) write("\x1b[H\x1b[2J");
    }

    void use_code_page(std::string_view name) override {
        if (converts_) page_.load(name);
    }

    void flush() override {
        if (converts_ && !out_.empty()) {
            shown_.clear();
            page_.append_as_utf8(out_, shown_);
            out_.swap(shown_);
        }
        size_t done = 0;
        while (done < out_.size()) {
            ssize_t n = ::write(STDOUT_FILENO, out_.data() + done, out_.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EPIPE) screen_closed();
            if (n <= 0) break;  // the screen is gone; nothing useful to do
            done += static_cast<size_t>(n);
        }
        out_.clear();
    }

    size_t columns() const override {
        winsize size{};
        if (out_is_tty_ && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
        return console::columns();
    }

    void set_completion(completion_source source) override {
        completion_ = std::move(source);
        if (editor_) editor_->set_completion(completion_);
    }

    std::string_view line_before_cursor() const override {
        if (!editor_ || !rl_line_buffer || rl_point < 0) return {};
        return std::string_view(rl_line_buffer, static_cast<size_t>(rl_point));
    }

    bool edits_lines() const override { return edits_; }
    bool wants_prompt() const override { return edits_ && at_line_start_; }
    bool read_line(std::string& line) override {
        if (edits_) return read_edited_line(line);
        flush();
        std::string raw;
        // Room for the line end after bound bytes; the rest of the line is dropped.
        size_t keep = line_bound_ < SIZE_MAX - 2 ? line_bound_ + 2 : SIZE_MAX;
        for (;;) {
            if (in_pos_ == in_len_) {
                if (eof_) break;
                ssize_t n = wait_readable(STDIN_FILENO) ? ::read(STDIN_FILENO, in_buf_, sizeof in_buf_) : -1;
                if (n < 0 && errno == EINTR) {
                    // SIGTERM or SIGHUP: the input ends here. Ctrl-C: the line
                    // typed so far is abandoned; the reader takes the request.
                    if (termination_signal()) {
                        eof_ = true;
                        return false;
                    }
                    if (interrupt_pending()) {
                        line.clear();
                        return true;
                    }
                    continue;
                }
                if (n <= 0) {
                    eof_ = true;
                    break;
                }
                in_pos_ = 0;
                in_len_ = static_cast<size_t>(n);
            }
            char c = in_buf_[in_pos_++];
            if (raw.size() < keep) raw.push_back(c);
            if (c == '\n') break;
        }
        if (raw.empty()) return false;
        line = clean_input_line(raw, line_bound_);
        return true;
    }

private:
    // Nobody reads the screen any more (head has had enough): the session
    // ends as after QUIT, every stream written and closed.
    void screen_closed() {
        if (closed_) return;
        closed_ = true;
        eof_ = true;
        static constexpr char note[] = "tarvo: the screen (standard output) was closed; the session ends\n";
        ssize_t ignored = ::write(STDERR_FILENO, note, sizeof note - 1);
        (void)ignored;
        request_termination(SIGPIPE);
    }

    // The text after the last line break (the prompt) is drawn by the
    // editor, which redraws it along with the line.
    bool read_edited_line(std::string& line) {
        std::string pending = std::move(out_);
        out_.clear();
        prompt_split parts = split_prompt(pending);
        out_.assign(parts.before);
        flush();
        if (eof_) return false;
        // Made at the first line typed, so a run that reads no keyboard
        // line neither reads the history nor sets up the terminal.
        if (!editor_) {
            editor_ = make_terminal_editor(default_history_path(), converts_ ? &page_ : nullptr);
            editor_->set_completion(completion_);
        }
        std::string prompt;
        if (converts_) page_.append_as_utf8(parts.prompt, prompt);
        else prompt = parts.prompt;
        eof_ = !editor_->read_line(prompt, line);
        // The editor ends each line it hands over at the start of the next.
        at_line_start_ = true;
        return !eof_;
    }

    bool out_is_tty_;
    bool edits_ = false;
    bool converts_ = false;  // the terminal is shown the code page's characters
    code_page page_;
    std::string shown_;  // the output in UTF-8, kept for its room
    bool at_line_start_ = true;
    std::unique_ptr<line_editor> editor_;
    completion_source completion_;
    std::string out_;
    char in_buf_[4096];
    size_t in_pos_ = 0, in_len_ = 0;
    bool eof_ = false;
    bool closed_ = false;
};

}  // namespace

std::unique_ptr<console> make_process_console() { return std::make_unique<process_console>(); }

}  // namespace tarvo
