// Line editing, history and Tab completion at a terminal, through the calls
// that the editline library shares with GNU readline.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

class code_page;

// The names that complete what the user has typed so far (the word before
// the cursor), as they are to be inserted.
using completion_source = std::function<std::vector<std::string>(std::string_view typed)>;

constexpr int history_cap = 1000;

class line_editor {
public:
    virtual ~line_editor() = default;
    // One edited line, without its line end; false when the user ends the
    // input (Ctrl-D on an empty line). The prompt is shown by the editor,
    // which redraws it with the line. A line longer than max_input_line is
    // refused with a notice, kept in the history, and the prompt comes again.
    // A Ctrl-C ends the line at once: it comes empty, the interrupt pending.
    virtual bool read_line(std::string_view prompt, std::string& line) = 0;
    virtual void set_completion(completion_source source) = 0;
};

// The editor of this process's terminal, with its history kept in
// history_path (none when the path is empty). Only one may exist at a time.
// With a code page (a UTF-8 terminal), the editor shows and keeps the
// characters typed, and a line is delivered in the code page's bytes: a
// character the code page lacks is refused as it is typed, and a line that
// holds one (from the history) is refused whole. The page must outlive the
// editor; what it holds may change between lines.
std::unique_ptr<line_editor> make_terminal_editor(const std::string& history_path, const code_page* page);

// Where the history is kept: TARVO_HISTORY when it is set (empty: nowhere),
// else $XDG_STATE_HOME/tarvo/history, else ~/.local/state/tarvo/history.
std::string default_history_path();

// Pending screen output split where the editor's prompt begins: the text
// after the last line break or other control character. What comes before
// is written as it is; the prompt goes to the editor, which draws it.
struct prompt_split {
    std::string_view before;
    std::string_view prompt;
};
prompt_split split_prompt(std::string_view pending);

// Whether a delivered line goes into the history after the one before it:
// not a blank line, not the same line again.
bool worth_keeping(std::string_view line, std::string_view previous);

// True when path names no file yet, or a regular history file (through any
// symbolic links): the only paths the history is read from or written to.
// A device, a FIFO, a folder or a file of some other kind is left alone.
bool usable_history_path(const std::string& path);

enum class history_save { saved, left_alone, failed };

// Adds lines to the history file at path, keeping the newest cap lines: the
// file is read again first, so that the lines other sessions added since
// are kept too. The new file is written beside the old one under a name of
// its own, synced, and renamed over it only when every write succeeded;
// otherwise the old file stays as it was. A path that usable_history_path
// refuses is left_alone.
history_save save_history_lines(const std::string& path, const std::vector<std::string>& lines, size_t cap);

}  // namespace tarvo
