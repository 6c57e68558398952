#include "driver/batch.h"

#include "driver/session.h"
#include "eval/eval.h"
#include "eval/where.h"
#include "persist/persist.h"
#include "platform/interrupts.h"
#include "reader/reader.h"
#include "streams/read_eval_print.h"
#include "streams/streams.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// The slot a run reads its forms from: the one a LOAD typed at the prompt
// would take, so a LOAD inside the run nests below it.
constexpr int16_t program_slot = -1;

bool open_source(text_file& file, const batch_source& source) {
    if (source.standard_input) return file.open_read_descriptor(0);
    file.bind(source.name);
    return file.open_read();
}

// After a failed form: the form and the calls of its error, when it
// happened inside a function.
void write_calls(interp& I, const std::function<void(std::string_view)>& write_error) {
    where_record& w = I.where;
    if (w.shown) return;  // a THROW that escaped, or said already
    w.shown = true;
    if (w.calls.empty()) return;
    std::string text;
    for (const std::string& line : where_lines(w, false)) text += "  " + line + "\n";
    write_error(text);
}

}  // namespace

int run_batch(interp& I, batch_screen& screen, const batch_source& source,
              const std::function<void(std::string_view)>& write_error) {
    // Check the file before the library runs: a run that cannot start does nothing.
    if (!source.standard_input) {
        text_file probe;
        if (!open_source(probe, source)) {
            write_error("tarvo: " + source.name + " cannot be opened: " + probe.error_text() + "\n");
            return batch_unreadable;
        }
    }

    std::string where = std::string(start_up_library) + ": ";
    std::string program_at;  // the program's file and the line of its form running
    I.error_report = [&](std::string_view msg) {
        // In a file the program loads: that file and line, then each LOAD's own.
        const bool loaded = !program_at.empty() && !I.loads.empty();
        const load_level* inner = loaded ? &I.loads.back() : nullptr;
        std::string line = inner ? inner->name + ":" + std::to_string(inner->form_line) + ": " : where;
        line += "Error : ";
        line += msg;
        line += '\n';
        if (inner) {
            for (size_t i = I.loads.size() - 1; i-- > 0;)
                line += "  loaded from " + I.loads[i].name + ":" + std::to_string(I.loads[i].form_line) + "\n";
            line += "  loaded from " + program_at + "\n";
        }
        write_error(line);
    };
    I.where.capture = capture_where;

    // The start-up library, as a fresh session loads it, but out of sight.
    reset_globals(I);
    screen.quiet = true;
    LOADFILE(I, start_up_library, I.RESULT, false);
    screen.quiet = false;
    reset_session_state(I);
    I.STOP = false;

    int status = batch_ok;
    text_file& file = I.FILES[program_slot].FILEVAR;
    if (!open_source(file, source)) {
        write_error("tarvo: " + source.name + " cannot be opened: " + file.error_text() + "\n");
        status = batch_unreadable;
    } else {
        input_switch running(I, program_slot);
        GETCHAR(I);
        watch_stack_limit(&I.stack_limit, I.stack_limit.load());
        while (!I.STOP && !termination_signal()) {
            I.EXIT_CODE = true;
            skip_to_form(I);
            if (I.LOOK == end_of_input) {
                // A request that stopped the read early (a Ctrl-C while the
                // program waits on a slow pipe, the memory bound) is reported
                // as the error of that place; then the run reads on.
                if (!stop_requested()) break;
                where = source.name + ":" + std::to_string(look_line(I)) + ": ";
                report_stop_request(I);
                status = batch_form_failed;
                GETCHAR(I);
                continue;
            }
            program_at = source.name + ":" + std::to_string(look_line(I));
            where = program_at + ": ";
            // As at the prompt: a form the reader refuses is skipped by one
            // character; the output of each form reaches the files as it ends.
            step_outcome step = read_eval_print(I, true);
            if (step == step_outcome::unreadable || step == step_outcome::failed) {
                status = batch_form_failed;
                write_calls(I, write_error);
            }
        }
        if (file.failed()) {
            write_error("tarvo: " + source.name + " cannot be read: " + file.error_text() + "\n");
            status = batch_unreadable;
        }
        file.close();
    }
    // After REFRESH the saved image stands as written, and the exit is its 10.
    if (!I.session_saved) {
        program_at.clear();
        where = source.name + ": ";
        end_session_streams(I);
        if (I.exit_status != 0) status = batch_form_failed;
    }
    I.error_report = nullptr;
    I.where.capture = nullptr;
    I.EXIT_CODE = true;
    screen.flush();
    unwatch_stack_limit();
    if (termination_signal() || I.session_saved) return session_exit_code(I);
    return status;
}

}  // namespace tarvo
