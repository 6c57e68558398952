// The saved image: REFRESH writes it and ends the process with exit code 10;
// a "-c" start reads it back through RESTORE.
#include <cstdlib>
#include <string>

#include "driver/errors.h"
#include "driver/session.h"
#include "eval/function_table.h"
#include "eval/variables.h"
#include "persist/journal.h"
#include "persist/persist.h"
#include "persist/safe_files.h"
#include "persist/stream_state.h"
#include "persist/value_forms.h"
#include "streams/streams.h"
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

// What INIT does on a fresh start, for a "-c" start that finds no usable image.
void start_fresh(interp& I, std::string_view why) {
    INITFILES(I);
    I.COUNTER = 0;  // the start-up library is looked for as at a fresh start
    fresh_start(I);
    warn(I, "the saved session cannot be restored (" + std::string(why) + "); a new session starts");
    I.EXIT_CODE = true;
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
    if (!save_image(I)) return;
    I.OUTPUTFILE = 0;
    // The session ends as after QUIT, but with the image kept as saved. The
    // rest of the form, and of any LOAD running it, is abandoned without a
    // message; the process is not ended from here, so whoever runs the
    // session (the program, a test, the fuzzer) regains control.
    I.session_saved = true;
    I.exit_status = 10;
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

void RESTORE(interp& I) {
    image_lock held = finish_interrupted_save(I);
    std::string why;
    if (!dos_file_exists(globvar_path)) {
        start_fresh(I, std::string(globvar_path) + " is missing");
        return;
    }
    if (!dos_file_exists(func_path)) {
        start_fresh(I, std::string(func_path) + " is missing");
        return;
    }
    if (!OPENALL(I, why)) {
        start_fresh(I, why);
        return;
    }
    I.DESKFILEID = 0;
    I.ASSIGNEDDESKTOP = false;
    LOADFILE(I, globvar_load_path, I.RESULT, false);
    // The functions do not depend on the variables: a damaged variables file
    // must not cost them too.
    I.EXIT_CODE = true;
    I.THROWN = false;
    LOADFILE(I, func_load_path, I.RESULT, false);
    I.EXIT_CODE = true;
    I.THROWN = false;
}

}  // namespace tarvo
