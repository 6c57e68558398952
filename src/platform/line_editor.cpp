#include "platform/line_editor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <langinfo.h>
#include <locale.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include <editline/readline.h>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/fd_io.h"
#include "platform/interrupts.h"

namespace tarvo {

prompt_split split_prompt(std::string_view pending) {
    size_t end = pending.find_last_of("\r\n");
    size_t start = end == std::string_view::npos ? 0 : end + 1;
    std::string_view tail = pending.substr(start);
    for (char c : tail) {
        // An escape sequence or a tab would throw off the editor's idea of
        // where the cursor is: write such a tail as it is and prompt with nothing.
        if (static_cast<unsigned char>(c) < 32 || c == 127) return {pending, {}};
    }
    return {pending.substr(0, start), tail};
}

bool worth_keeping(std::string_view line, std::string_view previous) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) return false;
    return line != previous;
}

std::string default_history_path() {
    if (const char* own = std::getenv("TARVO_HISTORY")) return own;
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/tarvo/history";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/tarvo/history";
    return {};
}

namespace {

// The editor's history file: this first line, then one line per entry with
// blanks, backslashes and bytes beyond ASCII written as octal escapes.
constexpr std::string_view history_header = "_HiStOrY_V2_\n";

std::string encode_history_line(std::string_view line) {
    std::string out;
    for (char ch : line) {
        auto c = static_cast<unsigned char>(ch);
        if (c > 32 && c < 127 && c != '\\') {
            out += ch;
        } else {
            out += '\\';
            out += static_cast<char>('0' + (c >> 6));
            out += static_cast<char>('0' + ((c >> 3) & 7));
            out += static_cast<char>('0' + (c & 7));
        }
    }
    return out;
}

// The whole of a regular file, or false when it cannot be read as one.
bool read_regular_file(const std::string& path, std::string& bytes) {
    // Not blocking: a FIFO put in the file's place must not hold the session up.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && read_fully(fd, bytes);
    close(fd);
    return ok;
}

// Holds a lock on the folder of the history file while a save reads and
// replaces the file, so that two sessions saving at once keep each other's
// lines. A lock that stays taken (a session stopped in the middle) is given
// up on after a second: the save goes ahead without it.
class folder_lock {
public:
    explicit folder_lock(const std::string& folder)
        : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        for (int tries = 0; tries < 100; ++tries) {
            if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            usleep(10000);
        }
    }
    ~folder_lock() {
        if (fd_ >= 0) close(fd_);  // closing lets the lock go
    }
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;

private:
    int fd_;
};

}  // namespace

bool usable_history_path(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return false;
        // A dangling symbolic link is left alone; a name with nothing there is free.
        return lstat(path.c_str(), &st) != 0;
    }
    return S_ISREG(st.st_mode);
}

history_save save_history_lines(const std::string& path, const std::vector<std::string>& lines, size_t cap) {
    if (!usable_history_path(path)) return history_save::left_alone;
    namespace fs = std::filesystem;
    std::error_code ec;
    // Through symbolic links to the file itself, which is replaced in its own folder.
    fs::path target = fs::exists(path, ec) ? fs::canonical(path, ec) : fs::path(path);
    if (ec) return history_save::failed;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    fs::create_directories(folder, ec);
    folder_lock hold(folder.string());

    std::string old;
    if (fs::exists(target, ec)) {
        if (!read_regular_file(target.string(), old)) return history_save::left_alone;
        // A file that is not a history file is not ours to replace.
        if (!old.empty() && old.compare(0, history_header.size(), history_header) != 0)
            return history_save::left_alone;
    }
    std::vector<std::string_view> kept;
    std::string_view rest = old.empty() ? std::string_view() : std::string_view(old).substr(history_header.size());
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty()) kept.push_back(line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    std::vector<std::string> added;
    added.reserve(lines.size());
    for (const std::string& line : lines) added.push_back(encode_history_line(line));
    for (const std::string& line : added) kept.push_back(line);
    size_t from = kept.size() > cap ? kept.size() - cap : 0;
    std::string fresh(history_header);
    for (size_t i = from; i < kept.size(); ++i) {
        fresh += kept[i];
        fresh += '\n';
    }

    std::string temp = target.string() + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return history_save::failed;
    bool ok = write_fully(fd, fresh) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    // The file may have been swapped for something else meanwhile.
    if (!ok || !usable_history_path(target.string()) || std::rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return history_save::failed;
    }
    return history_save::saved;
}

namespace {

// The characters that end a name: completion works on the name before the cursor.
char name_breaks[] = " \t\n\r\"#'(),;?@[]`{}";

class terminal_editor;
// The library's completion callbacks carry no context of their own.
terminal_editor* active_editor = nullptr;

char* next_match_callback(const char* text, int state);
char** completion_callback(const char* text, int start, int end);
int read_key_callback(FILE* in);

// The editor follows the user's locale, so that characters beyond ASCII can
// be typed; a plain C locale would drop them, so it takes C.UTF-8 instead.
locale_t editing_locale() {
    locale_t chosen = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (chosen && std::strcmp(nl_langinfo_l(CODESET, chosen), "ANSI_X3.4-1968") != 0) return chosen;
    if (chosen) freelocale(chosen);
    return newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
}

// Runs the library under the editing locale and puts the thread's own back.
class locale_scope {
public:
    explicit locale_scope(locale_t loc) : previous_(loc ? uselocale(loc) : static_cast<locale_t>(0)) {}
    ~locale_scope() {
        if (previous_) uselocale(previous_);
    }
    locale_scope(const locale_scope&) = delete;
    locale_scope& operator=(const locale_scope&) = delete;

private:
    locale_t previous_;
};

class terminal_editor : public line_editor {
public:
    terminal_editor(std::string history_path, const code_page* page)
        : path_(std::move(history_path)), locale_(editing_locale()), page_(page) {
        active_editor = this;
        locale_scope in_locale(locale_);
        // The library's own Ctrl-C handling puts the terminal back into its
        // cooked mode in the middle of a line, which then echoes every key
        // twice; the session's handler is enough, and read_key answers it.
        rl_catch_signals = 0;
        rl_readline_name = "tarvo";
        rl_attempted_completion_function = completion_callback;
        rl_basic_word_break_characters = name_breaks;
        rl_completer_word_break_characters = name_breaks;
        rl_getc_function = read_key_callback;
        termios modes{};
        if (tcgetattr(STDIN_FILENO, &modes) == 0) end_key_ = modes.c_cc[VEOF];
        using_history();
        stifle_history(history_cap);
        if (usable_history_path(path_) && read_history(path_.c_str()) == 0 && history_length > 0) {
            if (HIST_ENTRY* newest = history_get(history_base + history_length - 1)) last_ = newest->line;
        }
    }

    ~terminal_editor() override {
        active_editor = nullptr;
        if (locale_) freelocale(locale_);
    }

    bool read_line(std::string_view prompt, std::string& line) override {
        for (;;) {
            char* got = nullptr;
            {
                locale_scope in_locale(locale_);
                got = readline(std::string(prompt).c_str());
            }
            // Ctrl-C: the line is dropped at once; the caller takes the interrupt.
            if (interrupt_pending()) {
                std::free(got);
                line.clear();
                return true;
            }
            if (!got) {
                // The editor marks the end key as "^D"; the session ends with the
                // cursor after the prompt, as it always has.
                if (last_key_ == end_key_) {
                    static constexpr char unmark[] = "\b\b  \b\b";
                    [[maybe_unused]] ssize_t n = ::write(STDOUT_FILENO, unmark, sizeof unmark - 1);
                }
                return false;
            }
            // The history keeps the line as shown; the interpreter gets its bytes.
            std::string shown = clean_input_line(got);
            std::free(got);
            if (worth_keeping(shown, last_)) {
                add_history(shown.c_str());
                last_ = shown;
                save_history(shown);
            }
            char32_t missing = 0;
            line.clear();
            if (page_ && !utf8_to_code_page(shown, *page_, line, missing)) {
                // A line typed under another code page, brought back from the history.
                std::string why = missing ? describe_character(missing) + " is not in code page " + page_->name()
                                          : "it is not UTF-8";
                write_fully(STDOUT_FILENO, "Line not read: " + why + "; Up brings it back\r\n");
                continue;
            }
            if (!page_) line = std::move(shown);
            if (line.size() <= max_input_line) return true;
            // Cut, the line would leave its form open and swallow the lines
            // after it: it is refused whole and waits in the history.
            std::string notice = "Line too long (" + std::to_string(line.size()) + " bytes, at most " +
                                 std::to_string(max_input_line) + "): not read; Up brings it back\r\n";
            write_fully(STDOUT_FILENO, notice);
        }
    }

    void set_completion(completion_source source) override { source_ = std::move(source); }

    char** complete(const char* text) {
        // Only our names: never fall back to file names.
        rl_attempted_completion_over = 1;
        if (!source_) return nullptr;
        if (page_) {
            // The names are the interpreter's bytes; the line holds characters.
            std::string typed;
            char32_t missing = 0;
            matches_.clear();
            if (utf8_to_code_page(text, *page_, typed, missing)) {
                for (const std::string& name : source_(typed)) {
                    std::string shown;
                    page_->append_as_utf8(name, shown);
                    matches_.push_back(std::move(shown));
                }
            }
        } else {
            matches_ = source_(text);
        }
        bell_for(matches_.size() == 1);
        next_ = 0;
        if (matches_.empty()) return nullptr;
        return rl_completion_matches(text, next_match_callback);
    }

    char* next_match(int state) {
        if (state == 0) next_ = 0;
        if (next_ >= matches_.size()) return nullptr;
        return strdup(matches_[next_++].c_str());
    }

    // A key for the library, which takes what it gets as a whole character:
    // at a UTF-8 terminal the bytes of one character are gathered first.
    int read_key(FILE* in) {
        for (;;) {
            int key = read_byte(in);
            if (!page_ || key == EOF || key < 0x80) return key;
            std::string bytes(1, static_cast<char>(key));
            size_t length = utf8_length(static_cast<unsigned char>(key));
            while (bytes.size() < length) {
                int next = read_byte(in);
                if (next == EOF) return EOF;
                // A sequence cut short: the byte that cut it is the next key.
                if ((next & 0xC0) != 0x80) {
                    held_key_ = next;
                    break;
                }
                bytes += static_cast<char>(next);
            }
            std::string_view rest = bytes;
            char32_t character = 0;
            unsigned char byte = 0;
            if (!take_utf8(rest, character)) continue;  // no character: dropped
            if (page_->byte_of(character, byte)) return static_cast<int>(character);
            refuse_key(character);
        }
    }

private:
    // A character the code page lacks: said on a line of its own under the
    // line, which is then drawn again as it was.
    void refuse_key(char32_t character) {
        write_fully(STDOUT_FILENO, "\r\n" + describe_character(character) + " is not in code page " +
                                       page_->name() + ": not typed\r\n");
        rl_forced_update_display();
    }

    int read_byte(FILE* in) {
        if (held_key_ >= 0) return std::exchange(held_key_, -1);
        unsigned char key;
        for (;;) {
            // A Ctrl-C or a termination ends the line at once, as the end of input.
            ssize_t n = wait_readable(fileno(in)) ? ::read(fileno(in), &key, 1) : -1;
            if (n == 1) {
                last_key_ = key;
                return key;
            }
            if (n < 0 && errno == EINTR && !interrupt_pending() && !termination_signal()) continue;
            last_key_ = -1;
            return EOF;
        }
    }

    // The library rings the bell after every completion it makes, even one
    // that completed the name whole. The bell stays for a Tab that cannot
    // complete; for one with a single match it is made a sequence that shows
    // nothing (the cursor shown, as it is). The matches are known here, just
    // before the library inserts and rings.
    static void bell_for(bool unique) { rl_parse_and_bind(unique ? "settc bl \033[?25h" : "settc bl \a"); }

    // Each line is added to the history file at once, so that a session
    // that ends in any way (a restart, a crash) keeps it. Lines that could
    // not be written wait for the next save; a path that is no history
    // file keeps nothing.
    void save_history(const std::string& line) {
        if (path_.empty()) return;
        unsaved_.push_back(line);
        if (unsaved_.size() > static_cast<size_t>(history_cap)) unsaved_.erase(unsaved_.begin());
        if (save_history_lines(path_, unsaved_, history_cap) != history_save::failed) unsaved_.clear();
    }

    std::string path_;
    locale_t locale_;
    const code_page* page_;  // null: the bytes typed are delivered as they are
    int held_key_ = -1;      // a byte read ahead, to be the next key
    std::string last_;  // the newest history line
    std::vector<std::string> unsaved_;  // lines not yet in the history file
    completion_source source_;
    std::vector<std::string> matches_;
    size_t next_ = 0;
    int end_key_ = 4;     // the terminal's end-of-input key, Ctrl-D
    int last_key_ = -1;  // the key read last, or -1 at the end of the input
};

char* next_match_callback(const char*, int state) {
    return active_editor ? active_editor->next_match(state) : nullptr;
}

char** completion_callback(const char* text, int, int) {
    return active_editor ? active_editor->complete(text) : nullptr;
}

int read_key_callback(FILE* in) { return active_editor ? active_editor->read_key(in) : EOF; }

}  // namespace

std::unique_ptr<line_editor> make_terminal_editor(const std::string& history_path, const code_page* page) {
    return std::make_unique<terminal_editor>(history_path, page);
}

}  // namespace tarvo
