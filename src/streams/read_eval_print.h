// The read-eval-print step: one form read from the current input, evaluated,
// and at the keyboard printed. The session, a run of a file, LOAD and the
// restore of a saved session all go through it.
#pragma once

namespace tarvo {

struct interp;

enum class step_outcome {
    done,        // evaluated (or the session was told to stop)
    unreadable,  // the reader reported an error; one character was skipped
    failed,      // the evaluation reported an error or a THROW escaped
    no_form,     // the input has ended, or a Ctrl-C dropped what was typed
};

// One step. A top-level form (typed, or of the file a run reads) skips the
// blanks and comments before it, and its output reaches the files when it
// ends; a LOAD's forms leave both to their LOAD.
step_outcome read_eval_print(interp& I, bool top_level);
void READ_EVAL_PRINT(interp& I);
// Skips blanks and comments up to the next form.
void skip_to_form(interp& I);
// The history shift after a form that succeeded.
void remember_result(interp& I);

}  // namespace tarvo
