// LOAD: running a whole file of forms as if it were typed.
#include "eval/eval.h"
#include "reader/reader.h"
#include "streams/read_eval_print.h"
#include "streams/streams.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// The loop goes on while the file has input left for the reader. A byte 26
// ends the load even with data after it; a last character already in LOOK
// is still read, while line ends after the last form make one more step. A
// THROW leaves the file for the CATCH that receives it.
bool more_to_load(interp& I, text_file& file) {
    if (halted(I) || I.LOOK == end_of_input) return false;
    // A long file of plain atoms makes no calls: look for a Ctrl-C here too.
    if (stack_exhausted(I)) return false;
    return !ISWHITE(I.LOOK) || !file.at_end();
}

// The start-up library, looked for before the first prompt.
bool is_start_up(const interp& I, std::string_view name, int16_t entry_input) {
    return name == start_up_library && entry_input == 0 && I.COUNTER == 0;
}

}  // namespace

void LOADFILE(interp& I, std::string_view name, CELL& result, bool verbose) {
    const int16_t entry_input = I.INPUTFILE;
    int16_t level = entry_input > 0 ? 0 : entry_input;
    if (level - 1 < first_slot) {
        ERROR(I, "Too many open files");
        return;
    }
    // The look-ahead of the input the load interrupts comes back afterwards,
    // so the character after (LOAD ...) is not lost.
    input_switch loading(I, static_cast<int16_t>(level - 1));
    text_file& file = I.FILES[I.INPUTFILE].FILEVAR;
    file.bind(name);
    bool opened = file.open_read();
    if (!opened && file.missing() && is_start_up(I, name, entry_input) && !I.installed_library.empty()) {
        file.bind(I.installed_library);
        opened = file.open_read();
    }
    if (!opened) {
        // A FIFO without a writer waits in the open until a Ctrl-C.
        bool quiet = report_stop_request(I) || (file.missing() && is_start_up(I, name, entry_input));
        if (!quiet) report_file_error(I, "open", name, file);
        return;
    }
    I.loads.push_back({std::string(name), 0});
    GETCHAR(I);
    while (more_to_load(I, file)) READ_EVAL_PRINT(I);
    I.loads.pop_back();
    if (file.failed() && I.EXIT_CODE) report_file_error(I, "read", name, file);
    if (I.EXIT_CODE && !I.THROWN && verbose) {
        std::string line(name);
        line += " Loaded\r\n";
        I.con.write(line);
    }
    file.close();
    result.clear();
}

void LOAD(interp& I, CELLLIST* args, CELL& result) {
    if (!args) {
        ERROR(I, "Missing parameter");
    } else {
        CELL name;
        EVAL(I, args, name);
        if (I.THROWN) return;
        if (!I.EXIT_CODE || name.TAG != SYMTYPE::ID) {
            EXPECTED(I, "Function LOAD: Filename");
        } else {
            flush_streams(I);  // the file may be one just written
            LOADFILE(I, name.name(), result, true);
        }
    }
    if (I.LOOK == end_of_input) I.LOOK = ' ';
    result = CELL::truth(true);
}

}  // namespace tarvo
