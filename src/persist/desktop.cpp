// The desktop file: definitions appended as source text, and WRITE-FUNC.
#include <string>

#include "eval/eval.h"
#include "eval/function_table.h"
#include "persist/persist.h"
#include "persist/safe_files.h"
#include "persist/value_forms.h"
#include "printer/printer.h"
#include "streams/streams.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// A definition that could not be written to a stream is reported with the
// file's name and the reason, like any other stream write.
void report_unwritten(interp& I, int16_t slot) {
    // The slot's stored file name and stream object give the report its file name and its reason.
    FILEENTRY& f = I.FILES[slot];
    report_file_error(I, "write to", f.FILENAME, f.FILEVAR);
}

// Slot 0 never qualifies, so only a numbered stream slot that is open and writing does.
bool open_for_output(const interp& I, int16_t slot) {
    const FILEENTRY& f = I.FILES[slot];
    return slot > 0 && f.ISOPEN && f.FILEVAR.writing();
}

}  // namespace

// Builds the source text of a definition, for the desktop and for WRITE-FUNC. A definition that
// prints back plainly becomes "(DEFUN name params" with its body on an indented next line and a
// closing parenthesis. Otherwise it becomes an EVAL of a rebuilt LIST, so reading it back gives
// the same definition.
std::string definition_text(const FUNCTABLE& entry) {
    std::string_view name = entry.name->name->view();
    std::string_view head = entry.macro ? "DEFMACRO" : "DEFUN";
    std::string out;
    // All three checks must pass. If any one part would read back differently, the whole
    // definition takes the EVAL form.
    if (name_reads_back(name) && prints_back(entry.params) && prints_back(entry.body)) {
        out.push_back('(');
        out += head;
        out += ' ';
        out += name;
        out += ' ';
        out += printed_form(entry.params);
        out += "\r\n    ";
        out += printed_form(entry.body);
        out += ")\r\n";
        return out;
    }
    // A float, a negative number or an odd name would read back as something
    // else: build the same definition and evaluate it.
    out.append("(EVAL (LIST (QUOTE ");
    out += head;
    out += ") ";
    out += symbol_form(name);
    out += ' ';
    out += value_form(entry.params);
    out += "\r\n    ";
    out += value_form(entry.body);
    out += "))\r\n";
    return out;
}

// The text goes to the current output slot. The caller picks that slot with output_switch, and the
// result is whether the write succeeded.
bool PUTFUNCTION(interp& I, const FUNCTABLE& entry) { return write_current(I, definition_text(entry)); }

void INITFILE(interp& I, CELLLIST* args, CELL& result) {
    if (!args || args->VALUE.TAG != SYMTYPE::STRING) {
        EXPECTED(I, "Function INIT-FILE: Filename");
        return;
    }
    CELL name = args->VALUE;  // kept: the argument chain is only borrowed
    int16_t id = 0;
    // A failed NEWFILE returns at once, without touching any slot.
    if (!NEWFILE(I, name.name(), id)) return;
    FILEENTRY& f = I.FILES[id];
    // The slot is bound before the argument count is checked. Too many parameters therefore leave
    // a slot marked closed, not half open.
    f.FILEVAR.bind(f.FILENAME);
    if (args->NEXT) {
        ERROR(I, "Function INIT-FILE: Too Many Parameters");
        f.ISOPEN = false;
        return;
    }
    // An existing file is appended to, so definitions saved in earlier sessions stay; a missing
    // one is created.
    bool opened = dos_file_exists(f.FILENAME) ? f.FILEVAR.open_append() : f.FILEVAR.open_write();
    if (!opened) {
        ERROR(I, "File " + f.FILENAME + " cannot be opened");
        f.ISOPEN = false;
        return;
    }
    f.DIRECTION = DIRECTION_T::OUTPUT;
    f.LINECOUNT = 0;
    // From here on, SAVE-FUNC writes to this slot, until another INIT-FILE replaces it.
    I.DESKFILEID = id;
    I.ASSIGNEDDESKTOP = true;
    result = CELL::file(f.STREAMNAME);
}

void SAVEFUNC(interp& I, CELLLIST* args, CELL& result) {
    if (!I.ASSIGNEDDESKTOP) {
        ERROR(I, "Please set desktop file with INIT-FILE before using SAVE-FUNC");
    } else if (!args) {
        EXPECTED(I, "Function SAVE-FUNC: Parameter");
    } else {
        CELL name;
        EVAL(I, args, name);
        if (I.THROWN) return;
        FUNCTABLE* entry = nullptr;
        // A false EXIT_CODE marks a failure that the argument's evaluation has already reported,
        // so nothing more is said.
        if (!I.EXIT_CODE) {
            // the argument's own error is reported
        } else if (name.TAG != SYMTYPE::ID) {
            EXPECTED(I, "Function SAVE-FUNC: Function Identifier");
        } else if (!INTABLE(name.SYM, entry)) {
            ERROR(I, "Function SAVE-FUNC: Unknown function name");
        } else if (!open_for_output(I, I.DESKFILEID)) {
            // A closed desktop would swallow the definition without a word.
            ERROR(I, "Function SAVE-FUNC: The desktop file is closed; set it again with INIT-FILE");
        } else {
            I.con.write("ci sono\r\n");
            // Output goes to the desktop slot only within this block, so PUTFUNCTION's write lands
            // in the desktop file.
            output_switch writing(I, I.DESKFILEID);
            bool written = PUTFUNCTION(I, *entry);
            if (!written) report_unwritten(I, I.DESKFILEID);
        }
    }
    // The result is true only when no error was raised on any path above, including the first two
    // checks.
    result = CELL::truth(I.EXIT_CODE);
}

void WRITEFUNC(interp& I, CELLLIST* args, CELL&) {
    CELL name;
    if (!args) {
        EXPECTED(I, "Function WRITE-FUNC: Identifier");
        return;
    }
    EVAL(I, args, name);
    if (halted(I)) return;
    if (name.TAG != SYMTYPE::ID) {
        EXPECTED(I, "Function WRITE-FUNC: Identifier");
        return;
    }
    // Without a second argument, the definition goes to whatever output is current, the console
    // included.
    int16_t slot = I.OUTPUTFILE;
    if (args->NEXT) {
        CELL stream;
        EVAL(I, args->NEXT, stream);
        if (halted(I)) return;
        if (stream.TAG != SYMTYPE::FILE_T) {
            EXPECTED(I, "Function WRITE-FUNC: File identifier");
            return;
        }
        // Slot 0 is set before the lookup, so an unknown stream name stays at 0, which
        // open_for_output rejects.
        slot = 0;
        GETFILEID(I, stream.name(), slot);
        if (!open_for_output(I, slot)) {
            ERROR(I, "Function WRITE-FUNC: Stream " + std::string(stream.name()) + " is not open for output");
            return;
        }
    }
    FUNCTABLE* entry = nullptr;
    if (!INTABLE(name.SYM, entry)) {
        ERROR(I, "Function WRITE-FUNC: Unknown function name");
    } else {
        output_switch writing(I, slot);
        bool written = PUTFUNCTION(I, *entry);
        // A failed write to slot 0 names no file, so only numbered slots get a file error.
        if (!written && slot > 0) report_unwritten(I, slot);
    }
}

}  // namespace tarvo
