// LET and LET*: local bindings around a sequence of body forms.
#include "driver/errors.h"
#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/interp.h"

namespace tarvo {

void LETPARAMS(interp& I, CELLLIST* bindings, CELL& names, CELL& forms) {
    list_builder name_list;
    list_builder form_list;
    for (CELLLIST* p = bindings; p; p = p->NEXT) {
        const CELL& element = p->VALUE;
        CELL name = element;
        CELL form;  // a bare name is bound to the NULL value
        if (element.TAG == SYMTYPE::LST) {
            const CELLLIST* parts = element.FIRST;
            if (!parts || parts->VALUE.TAG != SYMTYPE::ID) {
                EXPECTED(I, "Identifier");
            } else {
                name = parts->VALUE;
                if (parts->NEXT) {
                    form = parts->NEXT->VALUE;
                    if (parts->NEXT->NEXT) ERROR(I, "Let: Too many parameters");
                }
            }
        } else if (element.TAG != SYMTYPE::ID) {
            ERROR(I, "Let: Bad Formal Parameter (neither ATOM nor LIST)");
        }
        name_list.ADDTOLIST(std::move(name));
        form_list.ADDTOLIST(std::move(form));
    }
    names = name_list.take();
    forms = form_list.take();
}

namespace {

// The binding list and at least one body form, the binding list a list.
bool well_formed(const CELLLIST* args) {
    return args && args->NEXT && args->VALUE.TAG == SYMTYPE::LST;
}

}  // namespace

void LET(interp& I, CELLLIST* args, CELL& result) {
    if (!well_formed(args)) {
        EXPECTED(I, "Function LET: List of formal parameters");
        return;
    }
    CELL names;
    CELL forms;
    LETPARAMS(I, args->VALUE.FIRST, names, forms);
    if (halted(I)) return;
    LOCALVAR* locals = nullptr;
    INITPARAM(I, names.FIRST, forms.FIRST, false, locals);
    eval_sequence(I, args->NEXT, result);
    DISPOSEALL(I, locals);
}

void LET_STAR(interp& I, CELLLIST* args, CELL& result) {
    if (!well_formed(args)) {
        EXPECTED(I, "Function LET*: List of formal parameters");
        return;
    }
    CELL names;
    CELL forms;
    LETPARAMS(I, args->VALUE.FIRST, names, forms);
    if (halted(I)) return;
    LOCALVAR* locals = nullptr;
    // Each binding is visible to the value forms after it.
    for (CELLLIST *n = names.FIRST, *f = forms.FIRST; n && f; n = n->NEXT, f = f->NEXT) {
        CELL value;
        EVAL(I, f, value);
        if (halted(I)) break;
        VARTABLE* rec;
        PUSHVAR(I, I.GLOBALVAR, n->VALUE.SYM, value, rec);
        ADDTOLOCAL(I, locals, rec);
    }
    eval_sequence(I, args->NEXT, result);
    DISPOSEALL(I, locals);
}

}  // namespace tarvo
