// LET and LET*: local bindings around a sequence of body forms.
#include <string_view>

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

void bind_sequential(interp& I, CELLLIST* names, CELLLIST* forms, LOCALVAR*& locals) {
    for (; names && forms; names = names->NEXT, forms = forms->NEXT) {
        CELL value;
        EVAL(I, forms, value);
        if (halted(I)) return;
        VARTABLE* rec;
        PUSHVAR(I, I.GLOBALVAR, names->VALUE.SYM, value, rec);
        ADDTOLOCAL(I, locals, rec);
    }
}

namespace {

// Checks the form and splits its binding list; false after a report.
bool let_bindings(interp& I, CELLLIST* args, std::string_view what, CELL& names, CELL& forms) {
    if (!well_formed(args)) {
        EXPECTED(I, what);
        return false;
    }
    LETPARAMS(I, args->VALUE.FIRST, names, forms);
    return !halted(I);
}

}  // namespace

void LET(interp& I, CELLLIST* args, CELL& result) {
    CELL names;
    CELL forms;
    if (!let_bindings(I, args, "Function LET: List of formal parameters", names, forms)) return;
    LOCALVAR* locals = nullptr;
    INITPARAM(I, names.FIRST, forms.FIRST, false, locals);
    eval_sequence(I, args->NEXT, result);
    DISPOSEALL(I, locals);
}

void LET_STAR(interp& I, CELLLIST* args, CELL& result) {
    CELL names;
    CELL forms;
    if (!let_bindings(I, args, "Function LET*: List of formal parameters", names, forms)) return;
    LOCALVAR* locals = nullptr;
    bind_sequential(I, names.FIRST, forms.FIRST, locals);  // each visible to the forms after it
    eval_sequence(I, args->NEXT, result);
    DISPOSEALL(I, locals);
}

}  // namespace tarvo
