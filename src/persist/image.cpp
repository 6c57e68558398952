// The saved image: REFRESH writes it and ends the process with exit code 10;
// a "-c" start reads it back through RESTORE.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "eval/function_table.h"
#include "eval/variables.h"
#include "persist/journal.h"
#include "persist/persist.h"
#include "persist/safe_files.h"
#include "persist/stream_state.h"
#include "persist/value_forms.h"
#include "platform/code_page.h"
#include "platform/dos_codes.h"
#include "platform/interrupts.h"
#include "reader/reader.h"
#include "streams/read_eval_print.h"
#include "streams/streams.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

void close_open_streams(interp& I) {
    for (int k = 1; k <= stream_slots; ++k)
        if (I.FILES[k].ISOPEN) I.FILES[k].FILEVAR.close();
}

// Output written before the restart must be on the disk before it happens.
bool flush_output_streams(interp& I, std::string& why) {
    for (int k = 1; k <= stream_slots; ++k) {
        FILEENTRY& f = I.FILES[k];
        if (f.ISOPEN && !f.FILEVAR.flush()) {
            why = f.FILENAME + " cannot be written";
            return false;
        }
    }
    return true;
}

void binding_form(std::string& out, const VARTABLE& v) {
    std::string_view name = v.name->name->view();
    if (name_reads_back(name)) {
        out += "(SETQ ";
        out += name;
        out += ' ';
        out += value_form(v.value);
        out += ')';
        return;
    }
    // A name the reader cannot spell (made with MAKE-SYMBOL) is set through EVAL.
    out += "(EVAL (LIST (QUOTE SETQ) ";
    out += symbol_form(name);
    out += " (LIST (QUOTE QUOTE) ";
    out += value_form(v.value);
    out += ")))";
}

void warn(interp& I, std::string_view text) {
    I.con.write("Warning : ");
    I.con.write(text);
    I.con.write("\r\n");
}

// A "-c" start that finds no usable image: the slots and the counter as a
// fresh start finds them (the start-up library is looked for as then).
bool no_image(interp& I, std::string text, std::string& why) {
    INITFILES(I);
    I.COUNTER = 0;
    why = std::move(text);
    return false;
}

// One form of an image file, found before anything is run.
struct image_form {
    size_t first_line;  // counted from 1
    bool blank;         // only blanks: no form at all
    bool whole;         // one complete list and nothing after it
};

bool all_blank(std::string_view s) { return skip_blanks(s, 0) == s.size(); }

// Whether the reader would take s as exactly one list: the reader's own
// rules for strings, characters and comments, without building anything.
bool whole_list(std::string_view s) {
    size_t i = skip_blanks(s, 0);
    if (i == s.size() || s[i] != '(') return false;
    size_t depth = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == static_cast<char>(end_of_input)) return false;
        if (c == '"') {
            i = s.find('"', i + 1);
            if (i == std::string_view::npos) return false;
        } else if (c == '#') {
            if (i + 2 >= s.size() || s[i + 1] != '\\') return false;
            i += 2;
        } else if (c == ';') {
            i = s.find_first_of("\r\n", i);  // a comment ends at either line end
            if (i == std::string_view::npos) return false;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return all_blank(s.substr(i + 1));
        }
    }
    return false;  // cut off before its end
}

// The image files start every form at the beginning of a line and no other
// line with "(": splitting there first keeps a damaged form (a cut, a lost
// parenthesis) from swallowing the forms after it.
std::vector<image_form> split_forms(std::string_view text) {
    std::vector<image_form> forms;
    size_t start = 0, line = 1, start_line = 1;
    for (size_t i = 0; i <= text.size(); ++i) {
        bool boundary = i == text.size() || (i > 0 && text[i] == '(' && text[i - 1] == '\n');
        if (boundary && i > start) {
            std::string_view form = text.substr(start, i - start);
            forms.push_back({start_line, all_blank(form), whole_list(form)});
            start = i;
            start_line = line;
        }
        if (i < text.size() && text[i] == '\n') ++line;
    }
    return forms;
}

struct image_file {
    std::string_view path;       // as the messages name it
    std::string_view load_path;  // as the reader opens it
    size_t lost = 0;             // forms that could not be restored
};

// Runs the forms of one image file through the read-eval-print step, each
// on its own: a form that is damaged or fails is counted and the next one
// runs. Their error lines are not shown: the restore warns once instead.
void run_image_file(interp& I, image_file& f) {
    std::string text;
    // A file that is there but cannot be read counts as one lost form, so
    // that the warning names it.
    if (!read_whole_file(f.path, text)) {
        ++f.lost;
        return;
    }
    std::vector<image_form> forms = split_forms(text);
    const int16_t entry_input = I.INPUTFILE;
    auto entry_report = std::move(I.error_report);
    I.error_report = [](std::string_view) {};
    input_switch replaying(I, static_cast<int16_t>((entry_input < 0 ? entry_input : 0) - 1));
    text_file& file = I.FILES[I.INPUTFILE].FILEVAR;
    file.bind(f.load_path);
    bool opened = file.open_read();
    if (opened) GETCHAR(I);
    size_t reached = 0;  // the line on which the last form run left the reader
    for (const image_form& form : forms) {
        if (form.blank) continue;
        if (!opened || !form.whole || reached >= form.first_line || I.STOP) {
            ++f.lost;
            continue;
        }
        while (look_line(I) < form.first_line && I.LOOK != end_of_input) GETCHAR(I);
        if (I.LOOK == end_of_input) {
            ++f.lost;
            continue;
        }
        I.EXIT_CODE = true;
        I.THROWN = false;
        READ_EVAL_PRINT(I);
        if (halted(I)) ++f.lost;
        reached = look_line(I);
    }
    if (opened) file.close();
    I.error_report = std::move(entry_report);
    I.EXIT_CODE = true;
    I.THROWN = false;
}

// The restore reads each form back with the reader, which recurses once per
// level of nesting on the evaluation stack, as the rebuilding of a (LIST ...)
// form does: more than either takes per level in any build.
constexpr size_t restore_bytes_per_level = 1024;
// The levels a form adds around a value: (EVAL (LIST (QUOTE SETQ) name (LIST ...))).
constexpr size_t form_levels = 4;

void refuse(interp& I, const std::string& what) {
    ERROR(I, "REFRESH: The session cannot be saved: " + what + " is nested too deeply to be read back");
}

// Refuses an image that the restore could not read back whole: a value or a
// definition nested deeper than the stack a restore starts with lets the
// reader go. The stack left here stands in for that one; it is never more.
bool image_reads_back(interp& I) {
    if (stack_exhausted(I)) return false;  // a Ctrl-C waiting is reported first
    uintptr_t frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    uintptr_t limit = I.stack_limit.load(std::memory_order_relaxed);
    size_t levels = frame > limit ? (frame - limit) / restore_bytes_per_level : 0;
    size_t most = levels > form_levels ? levels - form_levels : 0;
    for (const VARTABLE* v = I.GLOBALVAR; v; v = v->next) {
        if (nesting_depth(v->value, most) > most) {
            refuse(I, "the value of " + std::string(v->name->name->view()));
            return false;
        }
    }
    for (const FUNCTABLE* f = I.FUNCTAB; f; f = f->next) {
        if (nesting_depth(f->params, most) > most || nesting_depth(f->body, most) > most) {
            refuse(I, "the definition of " + std::string(f->name->name->view()));
            return false;
        }
    }
    return true;
}

}  // namespace

std::string SAVEVARS(const interp& I) {
    std::string out;
    for (const VARTABLE* v = I.GLOBALVAR; v; v = v->next) {
        binding_form(out, *v);
        out += v->next ? "\r\n\r\n" : "\r\n";  // an empty line between two forms
    }
    return out;
}

std::string SAVEFUNCTIONS(const interp& I) {
    std::string out;
    for (const FUNCTABLE* f = I.FUNCTAB; f; f = f->next) out += definition_text(*f);
    return out;
}

bool save_image(interp& I) {
    std::string why;
    file_batch batch;
    image_lock lock;
    bool ok = add_state_files(capture_stream_state(I), batch, why) && flush_output_streams(I, why) &&
              ensure_folder_of(globvar_path, why) && lock.take(false, why);
    if (ok) {
        batch.add(globvar_path, SAVEVARS(I));
        batch.add(func_path, SAVEFUNCTIONS(I));
        batch.add(saved_code_page_path, I.restart_code_page + "\r\n");
        ok = commit_image(batch, why);
    }
    if (!ok) {
        ERROR(I, "REFRESH: The session cannot be saved: " + why);
        return false;
    }
    close_open_streams(I);
    return true;
}

void REFRESH(interp& I) {
    if (!image_reads_back(I)) return;
    std::vector<int> unsaveable;
    for (int k = 1; k <= stream_slots; ++k)
        if (position_unsaveable(I.FILES[k])) unsaveable.push_back(k);
    if (!save_image(I)) return;
    for (int k : unsaveable)
        warn(I, I.FILES[k].STREAMNAME + " is past line " + std::to_string(max_saved_lines) + " of " +
                    I.FILES[k].FILENAME + ", further than the saved session can record; it is closed after the restart");
    I.OUTPUTFILE = 0;
    // The session ends as after QUIT, but with the image kept as saved. The
    // rest of the form, and of any LOAD running it, is abandoned without a
    // message; the process is not ended from here, so whoever runs the
    // session (the program, a test, the fuzzer) regains control.
    I.session_saved = true;
    I.exit_status = restart_exit_code;
    I.STOP = true;
    I.EXIT_CODE = false;
}

void CLOSEALL(interp& I) {
    // At the end of a session the state files only record what was open; a
    // folder without temp gets none rather than a new folder.
    if (dos_folder_exists(filepos_path)) {
        std::string why;
        file_batch batch;
        image_lock lock;
        if (!add_state_files(capture_stream_state(I), batch, why) || !lock.take(true, why) ||
            !commit_image(batch, why))
            WRITEERROR(I, "The stream table cannot be saved: " + why);
    }
    close_open_streams(I);
}

bool OPENALL(interp& I, std::string& why) {
    stream_state s;
    if (!read_state_files(s, why)) return false;
    for (int k = 1; k <= stream_slots; ++k) {
        const slot_state& r = s.slots[static_cast<size_t>(k - 1)];
        FILEENTRY& f = I.FILES[k];
        f.ISOPEN = r.ISOPEN;
        f.STREAMNAME = r.STREAMNAME;
        f.FILENAME = r.FILENAME;
        f.DIRECTION = static_cast<DIRECTION_T>(r.DIRECTION);
        f.LINECOUNT = r.LINECOUNT;
        if (!f.ISOPEN) continue;
        f.FILEVAR.bind(f.FILENAME);
        bool opened;
        if (f.DIRECTION == DIRECTION_T::OUTPUT) {
            opened = f.FILEVAR.open_append();
        } else {
            opened = f.FILEVAR.open_read();
            // The count is 16 bits; read as unsigned it covers 65535 lines.
            for (uint16_t n = static_cast<uint16_t>(f.LINECOUNT); opened && n > 0 && !f.FILEVAR.at_end(); --n)
                f.FILEVAR.read_line();
            // Ctrl-C while finding the saved line (a file that never ends):
            // the stream cannot resume where it stood, the rest restores.
            if (opened && take_interrupt()) {
                f.FILEVAR.close();
                f.ISOPEN = false;
                warn(I, f.STREAMNAME + " is closed: the restart was interrupted before it reached its line in " +
                            f.FILENAME);
                continue;
            }
        }
        if (!opened) {
            f.ISOPEN = false;
            warn(I, f.STREAMNAME + " cannot be opened again: " + f.FILENAME);
        }
    }
    I.COUNTER = s.COUNTER;
    // A non-zero current input or output belonged to an operation (a LOAD, a
    // WRITE) that the restart ended: the session resumes at the keyboard.
    I.INPUTFILE = 0;
    I.OUTPUTFILE = 0;
    I.FILEID = s.FILEID;
    return true;
}

bool RESTORE(interp& I, std::string& why) {
    image_lock held = finish_interrupted_save(I);
    if (!dos_file_exists(globvar_path)) return no_image(I, std::string(globvar_path) + " is missing", why);
    if (!dos_file_exists(func_path)) return no_image(I, std::string(func_path) + " is missing", why);
    std::string unopened;
    if (!OPENALL(I, unopened)) return no_image(I, unopened, why);
    // SIGTERM or SIGHUP during the restore: the session ends with the saved
    // image as it stands, never with the state of a half-restored session.
    if (termination_signal()) {
        I.session_saved = true;
        return true;
    }
    I.DESKFILEID = 0;
    I.ASSIGNEDDESKTOP = false;
    std::string page_file;
    I.restart_code_page = saved_code_page(read_whole_file(saved_code_page_path, page_file) ? page_file : "");
    I.con.use_code_page(I.restart_code_page);
    image_file vars{globvar_path, globvar_load_path};
    image_file funcs{func_path, func_load_path};
    // The functions do not depend on the variables: a damaged variables file
    // must not cost them too.
    run_image_file(I, vars);
    run_image_file(I, funcs);
    std::string_view library = dos_file_exists(start_up_library) ? start_up_library : I.installed_library;
    bool library_again = funcs.lost > 0 && !library.empty() && dos_file_exists(library);
    if (library_again) {
        // The library's definitions lost with the damaged part come back;
        // the saved ones are run again after it, so that they win.
        LOADFILE(I, library, I.RESULT, false);
        I.EXIT_CODE = true;
        I.THROWN = false;
        size_t lost = funcs.lost;
        run_image_file(I, funcs);
        funcs.lost = lost;
    }
    if (vars.lost == 0 && funcs.lost == 0) return true;
    std::string what;
    for (const image_file* f : {&vars, &funcs}) {
        if (f->lost == 0) continue;
        if (!what.empty()) what += ", ";
        what += std::to_string(f->lost) + (f->lost == 1 ? " form of " : " forms of ") + std::string(f->path);
    }
    warn(I, "part of the saved session cannot be restored (" + what + "); " +
                (library_again ? "the start-up library is run again and the rest is restored"
                               : "the rest is restored"));
    return true;
}

}  // namespace tarvo
