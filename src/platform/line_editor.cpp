#include "platform/line_editor.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <editline/readline.h>

#include "platform/console.h"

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
    explicit terminal_editor(std::string history_path)
        : path_(std::move(history_path)), locale_(editing_locale()) {
        active_editor = this;
        locale_scope in_locale(locale_);
        rl_readline_name = "tarvo";
        rl_attempted_completion_function = completion_callback;
        rl_basic_word_break_characters = name_breaks;
        rl_completer_word_break_characters = name_breaks;
        rl_getc_function = read_key_callback;
        termios modes{};
        if (tcgetattr(STDIN_FILENO, &modes) == 0) end_key_ = modes.c_cc[VEOF];
        using_history();
        stifle_history(history_cap);
        if (!path_.empty() && read_history(path_.c_str()) == 0 && history_length > 0) {
            if (HIST_ENTRY* newest = history_get(history_base + history_length - 1)) last_ = newest->line;
        }
    }

    ~terminal_editor() override {
        active_editor = nullptr;
        if (locale_) freelocale(locale_);
    }

    bool read_line(std::string_view prompt, std::string& line) override {
        char* got = nullptr;
        {
            locale_scope in_locale(locale_);
            got = readline(std::string(prompt).c_str());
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
        line = clean_input_line(got);
        std::free(got);
        if (worth_keeping(line, last_)) {
            add_history(line.c_str());
            last_ = line;
            save_history();
        }
        return true;
    }

    void set_completion(completion_source source) override { source_ = std::move(source); }

    char** complete(const char* text) {
        // Only our names: never fall back to file names.
        rl_attempted_completion_over = 1;
        if (!source_) return nullptr;
        matches_ = source_(text);
        next_ = 0;
        if (matches_.empty()) return nullptr;
        return rl_completion_matches(text, next_match_callback);
    }

    char* next_match(int state) {
        if (state == 0) next_ = 0;
        if (next_ >= matches_.size()) return nullptr;
        return strdup(matches_[next_++].c_str());
    }

    int read_key(FILE* in) {
        unsigned char key;
        for (;;) {
            ssize_t n = ::read(fileno(in), &key, 1);
            if (n == 1) {
                last_key_ = key;
                return key;
            }
            if (n < 0 && errno == EINTR) continue;
            last_key_ = -1;
            return EOF;
        }
    }

private:
    // The whole history is written after every line, so that a session that
    // ends in any way (a restart, a crash) keeps it. It goes to a private new
    // file first and replaces the old one only when complete. Any failure
    // just leaves the file as it was.
    void save_history() {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
        std::string fresh = path_ + ".new" + std::to_string(getpid());
        std::remove(fresh.c_str());  // left by a crashed session of the same id
        int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return;
        close(fd);
        if (write_history(fresh.c_str()) != 0 || std::rename(fresh.c_str(), path_.c_str()) != 0)
            std::remove(fresh.c_str());
    }

    std::string path_;
    locale_t locale_;
    std::string last_;  // the newest history line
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

std::unique_ptr<line_editor> make_terminal_editor(const std::string& history_path) {
    return std::make_unique<terminal_editor>(history_path);
}

}  // namespace tarvo
