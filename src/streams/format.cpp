// FORMAT: a control text with ~ directives, to the screen, a stream or a value.
#include <string>

#include "printer/printer.h"
#include "reader/reader.h"
#include "streams/streams.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

constexpr std::string_view temp_file_name = "$cmdo.txt";

// One directive that takes an argument. A value of another type than the
// directive reads is written in its printed form.
void write_directive(gathered_output& out, uint8_t directive, const CELL& arg) {
    switch (directive) {
    case 'A':
        if (arg.TAG == SYMTYPE::CHAR) {
            out.add(static_cast<char>(arg.CHARVAL));
            return;
        }
        break;
    case 'D':
        if (arg.TAG == SYMTYPE::FIXNUM) {
            out.add_fixnum(arg.INTVAL);
            return;
        }
        break;
    case 'E':
        if (arg.TAG == SYMTYPE::FLOAT) {
            out.add(format_float(arg.FLOATVAL));
            return;
        }
        break;
    case 'O':
        if (arg.TAG == SYMTYPE::FIXNUM) {
            out.add(OCTAL(arg.INTVAL));
            return;
        }
        break;
    case 'S':
        break;
    default:
        return;  // not a directive: its argument is passed over
    }
    print_into(out, arg);
}

// Writes the control text with its directives filled in from args, and the
// line end that ends every FORMAT.
void write_control(interp& I, std::string_view control, CELLLIST* args) {
    gathered_output out(I);
    const char* const end = control.data() + control.size();
    const char* plain = control.data();  // start of the text not yet written
    // A plain scan: control texts are too short for a library search to pay.
    for (const char* p = plain; p != end; ++p) {
        if (*p != '~') continue;
        if (!I.EXIT_CODE) break;
        out.add(std::string_view(plain, static_cast<size_t>(p - plain)));
        if (p + 1 == end) {
            out.add('~');  // a lone ~ at the end stands for itself
            plain = end;
            break;
        }
        uint8_t directive = static_cast<uint8_t>(*++p);
        plain = p + 1;
        if (directive == '%') {
            out.add("\r\n");
        } else if (directive == '~') {
            out.add('~');
        } else if (args) {
            write_directive(out, directive, args->VALUE);
            args = args->NEXT;
        }
    }
    if (plain != end) out.add(std::string_view(plain, static_cast<size_t>(end - plain)));
    out.add("\r\n");
    if (!I.EXIT_CODE) out.drop();
}

// Reads back the first form of the temporary file into result.
void read_back(interp& I, int16_t slot, CELL& result) {
    FILEENTRY& f = I.FILES[slot];
    if (!close_stream(I, slot)) return;
    if (!f.FILEVAR.open_read()) {
        report_file_error(I, "open", f.FILENAME, f.FILEVAR);
        return;
    }
    {
        input_switch reading(I, slot);
        I.LOOK = ' ';
        node_ref form(SCAN(I));
        if (form && I.EXIT_CODE) result = form->VALUE;
    }
    if (f.FILEVAR.failed()) report_file_error(I, "read", f.FILENAME, f.FILEVAR);
}

}  // namespace

std::string OCTAL(int16_t n) {
    std::string text;
    while (n != 0) {
        auto digit = static_cast<uint8_t>(n % 8);
        text.insert(0, std::to_string(digit));
        n = static_cast<int16_t>(n / 8);
    }
    return text;
}

void FORMAT(interp& I, CELLLIST* args, CELL& result) {
    result = CELL::truth(false);
    if (!args) {
        EXPECTED(I, "Function FORMAT: Parameters");
        return;
    }
    const CELL& destination = args->VALUE;
    int16_t slot = 0;
    bool to_value = false;
    if (destination.TAG == SYMTYPE::SPEC && destination.BOOLVAL) {
        slot = 0;
    } else if (is_false(destination)) {
        if (!NEWFILE(I, temp_file_name, slot)) return;
        FILEENTRY& f = I.FILES[slot];
        f.FILEVAR.bind(f.FILENAME);
        if (!f.FILEVAR.open_write_regular()) {
            f.ISOPEN = false;
            report_file_error(I, "open", f.FILENAME, f.FILEVAR);
            return;
        }
        to_value = true;
    } else if (destination.TAG == SYMTYPE::FILE_T) {
        slot = usable_stream(I, destination, DIRECTION_T::OUTPUT);
        if (slot == 0) return;
    } else {
        EXPECTED(I, "Function FORMAT: File ID");
        return;
    }
    CELLLIST* control = args->NEXT;
    if (!control || control->VALUE.TAG != SYMTYPE::STRING) {
        EXPECTED(I, "Function FORMAT: STRING");
    } else {
        {
            output_switch writing(I, slot);
            write_control(I, control->VALUE.name(), control->NEXT);
        }
        if (to_value && I.EXIT_CODE) read_back(I, slot, result);
    }
    if (to_value) {
        I.FILES[slot].FILEVAR.close();
        I.FILES[slot].ISOPEN = false;
    }
}

}  // namespace tarvo
