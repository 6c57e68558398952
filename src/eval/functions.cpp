// DEFUN, DEFMACRO, LAMBDA and the call of a user function or macro.
#include <string>

#include "driver/errors.h"
#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/interp.h"

namespace tarvo {

void DEFUN(interp& I, CELLLIST* args, CELL& result, bool macro) {
    if (chain_length(args) < 3) {
        ERROR(I, "DEFUN needs three parameters");
        return;
    }
    const CELL& name = args->VALUE;
    const CELL& params = args->NEXT->VALUE;
    const CELL& body = args->NEXT->NEXT->VALUE;
    if (name.TAG != SYMTYPE::ID) {
        ERROR(I, "First parameter of DEFUN must be the function identifier");
        return;
    }
    result = name;
    if (params.TAG != SYMTYPE::LST) {
        ERROR(I, "Second parameter of DEFUN must be parameter list");
        return;
    }
    if (body.TAG != SYMTYPE::LST) {
        ERROR(I, "Third parameter of DEFUN must be a list");
        return;
    }
    FUNCTABLE* entry = new FUNCTABLE;
    entry->name = name.SYM;
    entry->params = params;
    entry->body = body;
    entry->macro = macro;
    PUSHFUNC(I, entry);
}

void LAMBDA(interp& I, CELLLIST* args, CELL& result) {
    result = CELL::id(I.sym_anonym);
    // (LAMBDA params body) is (DEFUN ANONYM: params body). The node lives only
    // for the call; DEFUN keeps copies of what it needs.
    CELLLIST named;
    named.VALUE = CELL::id(I.sym_anonym);
    named.NEXT = args;
    DEFUN(I, &named, result, false);
}

namespace {

[[gnu::cold]] void undefined_function(interp& I, symbol* name) {
    std::string msg("Undefined function ");
    msg += name->name->view();
    ERROR(I, msg);
}

}  // namespace

void EVAL_FUNC(interp& I, CELLLIST* p, CELL& result) {
    FUNCTABLE* entry;
    if (!INTABLE(p->VALUE.SYM, entry)) {
        undefined_function(I, p->VALUE.SYM);
        return;
    }
    // An argument may redefine the function: the parameter list is held while
    // binding, and the body is taken once the parameters are bound.
    const bool macro = entry->macro;
    CELL params = entry->params;
    LOCALVAR* locals = nullptr;
    INITPARAM(I, params.FIRST, p->NEXT, macro, locals);
    if (I.EXIT_CODE) {
        CELLLIST body;  // held here: the body may redefine its own function
        body.VALUE = entry->body;
        if (macro) {
            // The expansion is made at every call, while the parameters are bound.
            CELL expansion;
            EVAL(I, &body, expansion);
            body.VALUE = std::move(expansion);
        }
        if (I.EXIT_CODE) EVAL(I, &body, result);
    }
    DISPOSEALL(I, locals);
}

}  // namespace tarvo
