// Line editing, history and Tab completion at a terminal, through the calls
// that the editline library shares with GNU readline.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The names that complete what the user has typed so far (the word before
// the cursor), as they are to be inserted.
using completion_source = std::function<std::vector<std::string>(std::string_view typed)>;

constexpr int history_cap = 1000;

class line_editor {
public:
    virtual ~line_editor() = default;
    // One edited line, without its line end; false when the user ends the
    // input (Ctrl-D on an empty line). The prompt is shown by the editor,
    // which redraws it with the line.
    virtual bool read_line(std::string_view prompt, std::string& line) = 0;
    virtual void set_completion(completion_source source) = 0;
};

// The editor of this process's terminal, with its history kept in
// history_path (none when the path is empty). Only one may exist at a time.
std::unique_ptr<line_editor> make_terminal_editor(const std::string& history_path);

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

}  // namespace tarvo
