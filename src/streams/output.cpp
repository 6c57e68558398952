// PRINT, PRINC, WRITE and WRITE-LINE.
#include <string>

#include "eval/eval.h"
#include "printer/printer.h"
#include "streams/streams.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Every line end written in this file is this carriage return and line feed pair, except the one
// that WRITE-LINE puts into a stream, which comes from write_line_end.
constexpr std::string_view line_end = "\r\n";


// PRINT and PRINC: the value in its printed form to the current output.
void print_value(interp& I, operands args, CELL& result, std::string_view what, bool end_line) {
    if (!args) {
        EXPECTED(I, what);
        return;
    }
    args.eval(I, result);
    if (halted(I)) return;
    PRINT(I, result);
    if (end_line) put_text(I, line_end);
    // The form's value is therefore the cleared cell, not the value that was printed.
    result.clear();
}

}  // namespace

void EVAL_PRINT(interp& I, operands args, CELL& result) {
    print_value(I, args, result, "Function PRINT: Parameter", true);
}

void PRINC(interp& I, operands args, CELL& result) {
    print_value(I, args, result, "Function PRINC: Parameter", false);
}

// The result is true on every path, even after a missing operand or a bad :STREAM clause. Failures
// show only through EXPECTED or ERROR.
void EVAL_WRITE(interp& I, operands args, CELL& result) {
    if (!args) {
        EXPECTED(I, "Function WRITE: Parameter");
        result = CELL::truth(true);
        return;
    }
    CELL value;
    args.eval(I, value);
    // Without a :STREAM clause, the value goes to the current output slot.
    int16_t slot = I.OUTPUTFILE;
    // ok decides whether anything is written. A halted evaluation of the value skips both the
    // keyword check and the write.
    bool ok = !halted(I);
    operands keyword = args.rest();
    if (ok && keyword) {
        // The operand after the value must be the :STREAM symbol itself, compared by symbol id and
        // never evaluated.
        if (keyword.form().TAG != SYMTYPE::ID || keyword.form().SYM != I.sym_stream) {
            EXPECTED(I, "Function WRITE: Keyword :STREAM");
            ok = false;
        } else if (!keyword.has_rest()) {
            EXPECTED(I, "Function WRITE: File id");
            ok = false;
        } else {
            // The last operand: its value is read in place.
            CELL scratch;
            // scratch holds a computed value so the pointer stays valid for this block. A null
            // pointer means no value was obtained, and nothing more is reported here.
            const CELL* stream = keyword.rest().value(I, scratch);
            if (!stream) {
                ok = false;
            } else if (stream->TAG != SYMTYPE::FILE_T) {
                EXPECTED(I, "Function WRITE: File id");
                ok = false;
            } else {
                // usable_stream returns 0 after calling ERROR when the stream is unknown, closed
                // or not open for output.
                slot = usable_stream(I, *stream, DIRECTION_T::OUTPUT);
                ok = slot != 0;
            }
        }
    }
    if (ok) {
        // writing is set up for slot before out exists. The printed value and then line_end are
        // added to out.
        output_switch writing(I, slot);
        gathered_output out(I);
        print_into(out, value);
        out.add(line_end);
    }
    result = CELL::truth(true);
}

void WRITELINE(interp& I, operands args, CELL& result) {
    // The result is false on every path, including success. Only a STRING value is written.
    result = CELL::truth(false);
    if (!args) {
        EXPECTED(I, "Function WRITELINE: String");
        return;
    }
    CELL text;
    args.eval(I, text);
    if (halted(I)) return;
    if (text.TAG != SYMTYPE::STRING) {
        EXPECTED(I, "Function WRITELINE: String");
        return;
    }
    // With no stream operand, the line goes straight to the console, whatever the current output
    // slot is.
    if (!args.has_rest()) {
        I.con.write(text.name());
        I.con.write(line_end);
        return;
    }
    // The last operand: its value is read in place.
    CELL scratch;
    const CELL* stream = args.rest().value(I, scratch);
    if (!stream) return;
    if (stream->TAG != SYMTYPE::FILE_T) {
        EXPECTED(I, "File identifier");
        return;
    }
    int16_t slot = usable_stream(I, *stream, DIRECTION_T::OUTPUT);
    if (slot == 0) return;
    // The file is written directly, not through the current output. A failure of either write is
    // reported with the file's name.
    FILEENTRY& f = I.FILES[slot];
    if (!f.FILEVAR.write(text.name()) || !f.FILEVAR.write_line_end())
        report_file_error(I, "write to", f.FILENAME, f.FILEVAR);
}

}  // namespace tarvo
