// The parameter binder shared by function and macro calls, LET and DO.
//
// Every value is computed before any new binding becomes visible: the
// bindings are collected in a private list and published together at the end.
#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

bool is_marker(const interp& I, const CELL& c) {
    return c.TAG == SYMTYPE::ID && (c.SYM == I.sym_optional || c.SYM == I.sym_rest);
}

namespace {

// A new private binding of name, recorded in locals; its value is filled in by the caller.
// The queue keeps the bindings in call order, which publishes them exactly as a
// list built newest first would be.
VARTABLE* private_binding(interp& I, binding_queue& privates, symbol* name, LOCALVAR*& locals) {
    VARTABLE* rec = PUTVARQUEUE(I, privates, name);
    ADDTOLOCAL(I, locals, rec);
    return rec;
}

// The arguments ran out at par: a marker there makes the next parameter an
// empty list; anything else is a missing argument.
void bind_missing(interp& I, CELLLIST* par, binding_queue& privates, LOCALVAR*& locals) {
    if (!is_marker(I, par->VALUE)) {
        ERROR(I, "Too few params");
        return;
    }
    par = par->NEXT;
    while (par && is_marker(I, par->VALUE)) par = par->NEXT;
    if (!par) return;  // the list ends in a marker: nothing to bind
    if (par->VALUE.TAG != SYMTYPE::ID) {
        ERROR(I, "Ident expected in param list");
        return;
    }
    private_binding(I, privates, par->VALUE.SYM, locals)->value = CELL::empty_list();
}

// Binds the rest parameter to the list of the remaining arguments.
void bind_rest(interp& I, symbol* rest, CELLLIST* arg, bool macro, binding_queue& privates,
               LOCALVAR*& locals) {
    list_builder values;
    for (; arg; arg = arg->NEXT) {
        if (macro) {
            values.ADDTOLIST(arg->VALUE);
            continue;
        }
        CELL v;
        EVAL(I, arg, v);
        if (halted(I)) return;
        values.ADDTOLIST(std::move(v));
    }
    private_binding(I, privates, rest, locals)->value = values.take();
}

}  // namespace

void INITPARAM(interp& I, CELLLIST* parameters, CELLLIST* arguments, bool macro, LOCALVAR*& locals) {
    binding_queue privates;
    symbol* rest = nullptr;
    CELLLIST* par = parameters;
    CELLLIST* arg = arguments;
    while (par && arg && I.EXIT_CODE) {
        const CELL& name = par->VALUE;
        if (name.TAG != SYMTYPE::ID) {
            ERROR(I, "Ident expected in param list");
            break;
        }
        if (name.SYM == I.sym_optional) {
            par = par->NEXT;
            continue;
        }
        if (name.SYM == I.sym_rest) {
            // A faulty rest parameter is reported once, without a count error after it.
            CELLLIST* after = par->NEXT;
            if (!after) EXPECTED(I, "Identifier");
            else if (after->NEXT) ERROR(I, "Too many params");
            else if (after->VALUE.TAG != SYMTYPE::ID) ERROR(I, "Ident expected in param list");
            if (!I.EXIT_CODE) return;
            rest = after->VALUE.SYM;
            par = nullptr;
            break;
        }
        VARTABLE* rec = private_binding(I, privates, name.SYM, locals);
        if (macro) rec->value = arg->VALUE;
        else EVAL(I, arg, rec->value);
        par = par->NEXT;
        arg = arg->NEXT;
        // A THROW passing through leaves the rest unevaluated and unchecked.
        if (I.THROWN) return;
    }
    // The count checks run even after an argument's own error.
    if (!arg && par) {
        bind_missing(I, par, privates, locals);
    } else if (arg && !par) {
        if (!rest) ERROR(I, "Too many params");
        else if (I.EXIT_CODE) bind_rest(I, rest, arg, macro, privates, locals);
    }
    // Unpublished bindings are freed by the caller's DISPOSEALL.
    if (!halted(I)) ADDTOGLOBAL(I, privates);
}

}  // namespace tarvo
