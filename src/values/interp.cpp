#include "values/interp.h"

#include "driver/errors.h"

namespace tarvo {

interp::~interp() {
    while (GLOBALVAR) {
        VARTABLE* v = GLOBALVAR;
        DISPOSEVAR(*this, v);
    }
    while (FUNCTAB) {
        FUNCTABLE* f = FUNCTAB;
        FUNCTAB = f->next;
        f->name->function = nullptr;
        delete f;
    }
    while (free_vars) {
        VARTABLE* v = free_vars;
        free_vars = v->next;
        delete v;
    }
    while (free_locals) {
        LOCALVAR* l = free_locals;
        free_locals = l->next;
        delete l;
    }
}

bool stack_exhausted(interp& I) {
    char probe;
    if (reinterpret_cast<uintptr_t>(&probe) >= I.stack_limit) return false;
    ERROR(I, "Stack overflow");
    return true;
}

}  // namespace tarvo
