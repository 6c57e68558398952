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


// A call of a function whose parameters are plain names, with as many
// arguments: what INITPARAM would do, without its general bookkeeping.
// Kept small: deep recursion runs through this frame.
[[gnu::noinline]] void call_simple(interp& I, FUNCTABLE* entry, CELLLIST* args, CELL& result) {
    const int n = entry->simple_arity;
    CELLLIST* params = entry->params.FIRST;
    if (params) retain(params);  // an argument may redefine the function
    binding_queue bound;
    CELLLIST* par = params;
    for (int i = 0; i < n; ++i, par = par->NEXT, args = args->NEXT) {
        VARTABLE* r = queue_binding(I, bound, par->VALUE.SYM);
        eval_quick(I, args, r->value);
        if (halted(I)) {  // nothing was published
            dispose_private(I, bound.head);
            release(params);
            return;
        }
    }
    release(params);
    publish(I, bound);
    // The bindings are now the n records below the top (or below globals a
    // SETQ in the body makes), newest first.
    VARTABLE* newest = I.GLOBALVAR;
    CELLLIST* body = entry->body_node.get();
    retain(body);  // the body may redefine its own function
    EVAL(I, body, result);
    release(body);
    for (int i = 0; i < n; ++i) {
        VARTABLE* below = newest->next;
        DISPOSEVAR(I, newest);
        newest = below;
    }
}

bool has_arity(const CELLLIST* args, int n) {
    for (; n > 0; --n, args = args->NEXT)
        if (!args) return false;
    return !args;
}

[[gnu::noinline]] void call_general(interp& I, FUNCTABLE* entry, CELLLIST* p, CELL& result) {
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


}  // namespace

void EVAL_FUNC(interp& I, CELLLIST* p, CELL& result) {
    FUNCTABLE* entry;
    if (!INTABLE(p->VALUE.SYM, entry)) {
        undefined_function(I, p->VALUE.SYM);
        return;
    }
    // Both paths are calls of their own, so this frame stays out of deep recursion.
    if (entry->simple_arity >= 0 && has_arity(p->NEXT, entry->simple_arity))
        call_simple(I, entry, p->NEXT, result);
    else
        call_general(I, entry, p, result);
}

}  // namespace tarvo
