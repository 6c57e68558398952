// LOOP, DOTIMES and DOLIST (also DOLOOP), ended early by RETURN through BREAK.
#include <string_view>

#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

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

// The end of the codes of a body, found once for all its passes.
const code* const* body_end(const code* const* codes) {
    if (!codes) return nullptr;
    while (*codes) ++codes;
    return codes;
}

// Each loop is written once; analysed says whether its forms were analysed
// (codes) or are evaluated as written, so that each way gets a routine of its own.

template <bool analysed>
void loop_impl(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    if (!args) {
        // A body-less LOOP could never end: nothing in it can reach a RETURN.
        EXPECTED(I, "Function LOOP: Body form");
        return;
    }
    // The forms write into the caller's cell: the last value before RETURN stays.
    const code* const* end = body_end(codes);
    while (loop_pass<analysed>(I, args, codes, end, result)) {
    }
    I.BREAK = false;
}

template <bool analysed>
void dotimes_impl(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    result = CELL::truth(false);
    CELLLIST* header = loop_header(I, args, dotimes_texts);
    if (!header) {
        I.BREAK = false;
        return;
    }
    VARTABLE* var;
    PUSHVAR(I, header->VALUE.SYM, CELL::fixnum(0), var);
    CELL count;  // found while the variable is bound
    operands(header->NEXT, codes).eval(I, count);
    if (!halted(I) && count.TAG != SYMTYPE::FIXNUM) EXPECTED(I, "FIXNUM");
    if (!halted(I)) {
        // The test follows the pass: a count of 0 or less still runs the body once.
        CELLLIST* forms = args->NEXT;
        const code* const* body = analysed ? codes + 1 : nullptr;
        const code* const* end = body_end(body);
        const int passes = count.INTVAL;
        CELL scratch;
        int i = 0;
        do {
            var->value = CELL::fixnum(static_cast<int16_t>(i));
            if (!loop_pass<analysed>(I, forms, body, end, scratch) && halted(I)) break;
            ++i;
        } while (!I.BREAK && i < passes);
    }
    DISPOSEVAR(I, var);
    I.BREAK = false;
}

template <bool analysed>
void dolist_impl(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    result = CELL::truth(false);
    I.BREAK = false;
    CELLLIST* header = loop_header(I, args, dolist_texts);
    if (!header) return;
    VARTABLE* var;
    PUSHVAR(I, header->VALUE.SYM, CELL::empty_list(), var);
    CELL list;  // found while the variable is bound, and held here while the body runs
    operands(header->NEXT, codes).eval(I, list);
    if (!halted(I) && list.TAG != SYMTYPE::LST) EXPECTED(I, "LIST");
    if (!halted(I)) {
        CELLLIST* forms = args->NEXT;
        const code* const* body = analysed ? codes + 1 : nullptr;
        const code* const* end = body_end(body);
        CELL scratch;
        for (CELLLIST* e = list.FIRST; e && !I.BREAK; e = e->NEXT) {
            var->value = e->VALUE;
            if (!loop_pass<analysed>(I, forms, body, end, scratch) && halted(I)) break;
        }
    }
    DISPOSEVAR(I, var);
    I.BREAK = false;
}

}  // namespace

void loop_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    if (codes) loop_impl<true>(I, args, codes, result);
    else loop_impl<false>(I, args, codes, result);
}

void dotimes_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    if (codes) dotimes_impl<true>(I, args, codes, result);
    else dotimes_impl<false>(I, args, codes, result);
}

void dolist_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    if (codes) dolist_impl<true>(I, args, codes, result);
    else dolist_impl<false>(I, args, codes, result);
}

void LOOP(interp& I, CELLLIST* args, CELL& result) { loop_of(I, args, nullptr, result); }
void DOTIMES(interp& I, CELLLIST* args, CELL& result) { dotimes_of(I, args, nullptr, result); }
void DOLIST(interp& I, CELLLIST* args, CELL& result) { dolist_of(I, args, nullptr, result); }

}  // namespace tarvo
