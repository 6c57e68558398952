// Where an error happened: the calls standing when it was reported, the
// form that failed and the files being loaded, for the lines shown after
// its message. Little is kept while things go well: a call with parameters
// is found by its bindings, whose frame holds the function beside them; a
// call without parameters or with markers notes itself. The form is noted on
// the way out, where a routine already looks whether the form it ran failed
// (a call's argument, an operand, a COND test), where a call failed as a
// whole, and on the failure paths of the commonest operators (arithmetic, a
// comparison, CONS, CAR and CDR of a variable); where nothing looks (another
// operator in the tail of a body) it is the innermost function's body: a look
// after every form would cost the evaluator's every step.
#pragma once

#include <string>
#include <vector>

#include "eval/variables.h"
#include "values/interp.h"

namespace tarvo {

// The bindings of a call's parameters, made in the call's own frame with
// the function beside them: the one thing a call keeps for the where-lines.
// Only such calls put binding records on the machine stack.
template <int N>
struct parameter_frame {
    FUNCTABLE* entry;
    VARTABLE bound[N];
};

// Gathers the where-record of the error being reported; the routine
// where_record::capture is set to where the lines are shown.
void capture_where(interp& I);

// The form failed: the first one noted inside the innermost call becomes
// the record's form. Called on failure paths only.
[[gnu::cold, gnu::noinline]] void failed_form(interp& I, const CELL& form);
// The same for a call known by the node of its head.
[[gnu::cold, gnu::noinline]] void failed_call(interp& I, CELLLIST* head);
// A call without parameters that the error passes on its way out, standing
// at frame: it joins the calls in its place. Such a call keeps no note while
// it runs (a zero-argument call is the cheapest there is).
[[gnu::cold, gnu::noinline]] void unwound_call(interp& I, FUNCTABLE* entry, const void* frame);

// A call that notes itself for as long as it runs.
class call_noted {
public:
    call_noted(interp& I, FUNCTABLE* entry, CELLLIST* head, LOCALVAR* const* locals)
        : I_(I), note_{I.calls, entry, head, locals} {
        I.calls = &note_;
    }
    ~call_noted() { I_.calls = note_.below; }
    call_noted(const call_noted&) = delete;
    call_noted& operator=(const call_noted&) = delete;

private:
    interp& I_;
    call_note note_;
};

// At most this many calls are shown; a count stands for the rest.
constexpr size_t max_where_calls = 8;

// The where-lines of the last error, without their indent: the form, the
// calls, and with files the file and line of each form being loaded.
std::vector<std::string> where_lines(const where_record& w, bool with_files);
// line cut to width characters, its end marked by "..."; 0: not cut.
std::string cut_to_width(std::string line, size_t width);
// Writes the where-lines of the last error once, at a terminal.
void show_where(interp& I);
// Writes where a reader error was found, at a terminal.
void show_reader_where(interp& I);

}  // namespace tarvo
