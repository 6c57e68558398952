#include "eval/variables.h"

#include "driver/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

VARTABLE* new_record(interp& I, symbol* name, const CELL& value) {
    VARTABLE* r;
    if (I.free_vars) {
        r = I.free_vars;
        I.free_vars = r->next;
    } else {
        r = new VARTABLE;
    }
    r->name = name;
    r->value = value;
    r->next = r->above = r->shadowed = r->shadower = nullptr;
    r->on_stack = false;
    return r;
}

void free_record(interp& I, VARTABLE* r) {
    r->value.clear();
    r->next = I.free_vars;
    I.free_vars = r;
}

// Makes r, already linked at the top of the stack, the visible binding of its name.
void make_visible(VARTABLE* r) {
    VARTABLE* old = r->name->binding;
    r->shadowed = old;
    r->shadower = nullptr;
    if (old) old->shadower = r;
    r->name->binding = r;
    r->on_stack = true;
}

void push_on_stack(interp& I, VARTABLE* r) {
    r->next = I.GLOBALVAR;
    r->above = nullptr;
    if (I.GLOBALVAR) I.GLOBALVAR->above = r;
    I.GLOBALVAR = r;
    make_visible(r);
}

}  // namespace

void LOOKUP(interp& I, symbol* name, CELL& result) {
    if (VARTABLE* v = name->binding) {
        result = v->value;
        return;
    }
    std::string_view n = name->name->view();
    if (n.size() >= 6 && n.substr(0, 6) == "STREAM") {
        result = CELL::file(n);
        return;
    }
    result.clear();
    std::string msg("Undefined name ");
    msg += n;
    ERROR(I, msg);
}

void PUSHVAR(interp& I, VARTABLE*& list, symbol* name, const CELL& value, VARTABLE*& rec) {
    rec = new_record(I, name, value);
    if (&list == &I.GLOBALVAR) {
        push_on_stack(I, rec);
    } else {
        rec->next = list;
        list = rec;
    }
}

void ADDTOLOCAL(interp& I, LOCALVAR*& locals, VARTABLE* rec) {
    LOCALVAR* l;
    if (I.free_locals) {
        l = I.free_locals;
        I.free_locals = l->next;
    } else {
        l = new LOCALVAR;
    }
    l->variable = rec;
    l->next = locals;
    locals = l;
}

void ADDTOGLOBAL(interp& I, VARTABLE*& list) {
    // The list's last record goes on the stack first, so its first ends on top.
    VARTABLE* reversed = nullptr;
    while (list) {
        VARTABLE* r = list;
        list = r->next;
        r->next = reversed;
        reversed = r;
    }
    while (reversed) {
        VARTABLE* r = reversed;
        reversed = r->next;
        push_on_stack(I, r);
    }
}

void DISPOSEVAR(interp& I, VARTABLE*& rec) {
    VARTABLE* r = rec;
    rec = nullptr;
    if (!r) return;
    if (r->on_stack) {
        if (r->above) r->above->next = r->next;
        else I.GLOBALVAR = r->next;
        if (r->next) r->next->above = r->above;
        if (r->shadower) r->shadower->shadowed = r->shadowed;
        else r->name->binding = r->shadowed;
        if (r->shadowed) r->shadowed->shadower = r->shadower;
    }
    free_record(I, r);
}

void DISPOSEALL(interp& I, LOCALVAR*& locals) {
    while (locals) {
        LOCALVAR* l = locals;
        locals = l->next;
        DISPOSEVAR(I, l->variable);
        l->next = I.free_locals;
        I.free_locals = l;
    }
}

void PUTVARQUEUE(interp& I, VARTABLE*& list, symbol* name, const CELL& value) {
    VARTABLE* r = new_record(I, name, value);
    if (!list) {
        list = r;
        return;
    }
    VARTABLE* last = list;
    while (last->next) last = last->next;
    last->next = r;
}

void dispose_private(interp& I, VARTABLE*& list) {
    while (list) {
        VARTABLE* r = list;
        list = r->next;
        free_record(I, r);
    }
}

}  // namespace tarvo
