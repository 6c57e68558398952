// LOOP, DOTIMES and DOLIST (also DOLOOP), ended early by RETURN through BREAK.
#include <string_view>

#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Runs the body forms once, looking at BREAK before each. False when the
// loop must end: RETURN was reached, or an error or a THROW stopped it.
bool run_body(interp& I, CELLLIST* body, CELL& value) {
    for (CELLLIST* p = body; p; p = p->NEXT) {
        if (I.BREAK) return false;
        eval_quick(I, p, value);
        if (halted(I)) return false;
    }
    return true;
}

struct loop_texts {
    std::string_view not_list;
    std::string_view empty;
    std::string_view variable;
    std::string_view missing_form;
};

constexpr loop_texts dotimes_texts{
    "First parameter of DOTIMES must be a list", "First parameter of DOTIMES cannot be NIL",
    "Function DOTIMES: Variable identifier", "Function DOTIMES: Count form"};
constexpr loop_texts dolist_texts{
    "First parameter of DOLIST must be a list", "First parameter of DOLIST cannot be NIL",
    "Function DOLIST: Variable identifier", "Function DOLIST: List form"};

// Checks the (variable form) list; returns its first node, or null after a report.
CELLLIST* loop_header(interp& I, CELLLIST* args, const loop_texts& texts) {
    if (!args || args->VALUE.TAG != SYMTYPE::LST) {
        ERROR(I, texts.not_list);
        return nullptr;
    }
    CELLLIST* header = args->VALUE.FIRST;
    if (!header) {
        ERROR(I, texts.empty);
        return nullptr;
    }
    if (header->VALUE.TAG != SYMTYPE::ID) {
        EXPECTED(I, texts.variable);
        return nullptr;
    }
    if (!header->NEXT) {
        EXPECTED(I, texts.missing_form);
        return nullptr;
    }
    return header;
}

}  // namespace

void LOOP(interp& I, CELLLIST* args, CELL& result) {
    if (!args) {
        // A body-less LOOP could never end: nothing in it can reach a RETURN.
        EXPECTED(I, "Function LOOP: Body form");
        return;
    }
    // Each pass looks for a Ctrl-C, even when no form in the body is a call.
    while (!stack_exhausted(I) && run_body(I, args, result)) {
    }
    I.BREAK = false;
}

void DOTIMES(interp& I, CELLLIST* args, CELL& result) {
    result = CELL::truth(false);
    CELLLIST* header = loop_header(I, args, dotimes_texts);
    if (!header) {
        I.BREAK = false;
        return;
    }
    dotimes_steps(
        I, header->VALUE.SYM, [&](CELL& count) { EVAL(I, header->NEXT, count); },
        [&](CELL& scratch) { return run_body(I, args->NEXT, scratch); });
}

void DOLIST(interp& I, CELLLIST* args, CELL& result) {
    result = CELL::truth(false);
    I.BREAK = false;
    CELLLIST* header = loop_header(I, args, dolist_texts);
    if (!header) return;
    dolist_steps(
        I, header->VALUE.SYM, [&](CELL& list) { EVAL(I, header->NEXT, list); },
        [&](CELL& scratch) { return run_body(I, args->NEXT, scratch); });
}

}  // namespace tarvo
