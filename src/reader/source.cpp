// Where the reader's characters come from, and the character classes.
#include "platform/interrupts.h"
#include "reader/prompt.h"
#include "reader/reader.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

bool keyboard_read_line(interp& I, std::string& line) {
    // A piped line comes whole, as long as the memory bound lets it be.
    I.con.set_line_bound(memory_limit());
    if (I.keyboard_ended || !I.con.read_line(line)) {
        I.keyboard_ended = true;
        line.clear();
        return false;
    }
    return true;
}

bool take_abandoned_typing(interp& I) {
    if (!I.typing_abandoned) return false;
    I.typing_abandoned = false;
    I.LOOK = ' ';
    return true;
}

namespace {
// The form being typed is abandoned with an error. From a pipe LOOK gets a
// byte that is neither blank nor the end, so no reader goes on to ask for
// another line and the next step starts on a fresh one. At a terminal every
// reader meets the end of input and says nothing more, and the session
// prompts again with the same number.
void keyboard_interrupted(interp& I) {
    I.keyboard_line.clear();
    I.keyboard_pos = 0;
    ERROR(I, "Interrupted");
    I.typing_abandoned = I.con.edits_lines();
    I.LOOK = I.typing_abandoned ? end_of_input : 0;
}

// At a terminal each line of a form still open is asked for with what is
// open (after the prompt of a form that ended earlier on the same line);
// where no prompt stands between forms, the numbered prompt comes again.
void prompt_for_line(interp& I) {
    if (I.open_lists > 0 || I.string_open || I.open_prefixes > 0) {
        std::string open;
        if (I.open_lists > 0) {
            open += '(';
            open += std::to_string(I.open_lists);
        }
        if (I.string_open) open += open.empty() ? "\"" : " \"";
        if (open.empty()) open += '\'';  // only a quote prefix waits for its form
        open += "> ";
        I.con.write(open);
    } else if (I.between_forms && I.con.wants_prompt()) {
        write_prompt(I, "");
    }
}
}  // namespace

void keyboard_char(interp& I) {
    if (I.keyboard_pos >= I.keyboard_line.size()) {
        if (I.typing_abandoned) {
            I.LOOK = end_of_input;
            return;
        }
        if (I.con.edits_lines()) prompt_for_line(I);
        std::string line;
        // A Ctrl-C before or while the line is typed abandons it.
        bool got = interrupt_pending() || keyboard_read_line(I, line);
        if (take_interrupt()) {
            keyboard_interrupted(I);
            return;
        }
        if (!got) {
            // The end of piped input, or Ctrl-D: ends the session like QUIT.
            I.LOOK = end_of_input;
            return;
        }
        I.keyboard_line = std::move(line);
        I.keyboard_line += "\r\n";
        I.keyboard_pos = 0;
    }
    I.LOOK = static_cast<uint8_t>(I.keyboard_line[I.keyboard_pos++]);
}

size_t look_line(interp& I) {
    if (I.INPUTFILE == 0) return 0;
    size_t ends = I.FILES[I.INPUTFILE].FILEVAR.line_ends_read();
    // A line feed in LOOK was counted already: it ends the line it stands on.
    return I.LOOK == '\n' && ends > 0 ? ends : ends + 1;
}

void SKIPWHITE(interp& I) {
    while (ISWHITE(I.LOOK)) GETCHAR(I);
}

void SKIPCOMMENT(interp& I) {
    // A comment runs to the end of its line, whichever line end the file
    // has (CR LF, or LF alone as written on this system), or of the input.
    while (I.LOOK != 13 && I.LOOK != 10 && I.LOOK != end_of_input) GETCHAR(I);
    SKIPWHITE(I);
}

void MATCH(interp& I, uint8_t c) {
    if (I.LOOK == c) {
        GETCHAR(I);
        return;
    }
    // An abandoned form misses its closing characters: the Ctrl-C said why.
    if (I.typing_abandoned) return;
    std::string what = " \"";
    what += static_cast<char>(c);
    what += '"';
    EXPECTED(I, what);
}

}  // namespace tarvo
