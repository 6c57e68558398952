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

void report_stack_overflow(interp& I) { ERROR(I, "Stack overflow"); }

}  // namespace tarvo
