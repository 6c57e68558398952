#include "eval/function_table.h"

#include "eval/compiled.h"
#include "values/interp.h"

namespace tarvo {

namespace {

int simple_arity(const interp& I, const CELL& params) {
    int n = 0;
    for (const CELLLIST* p = params.FIRST; p; p = p->NEXT, ++n) {
        const CELL& c = p->VALUE;
        if (c.TAG != SYMTYPE::ID || c.SYM == I.sym_optional || c.SYM == I.sym_rest || n == max_simple_arity)
            return -1;
    }
    return n;
}

}  // namespace

FUNCTABLE::~FUNCTABLE() {
    if (compiled) release(compiled);
}

void PUSHFUNC(interp& I, FUNCTABLE*& entry) {
    entry->simple_arity = entry->macro ? -1 : simple_arity(I, entry->params);
    // A macro's body is analysed too: a call that began as the function's runs
    // it when an argument has made the name a macro.
    compiled_body* analysed = compile_body(I, entry->body);
    if (entry->compiled) release(entry->compiled);
    entry->compiled = analysed;
    FUNCTABLE* old;
    if (INTABLE(entry->name, old)) {
        old->params = entry->params;
        old->body = entry->body;
        old->macro = entry->macro;
        old->simple_arity = entry->simple_arity;
        // A call of the old body that is running holds it.
        if (old->compiled) release(old->compiled);
        old->compiled = entry->compiled;
        entry->compiled = nullptr;
        delete entry;
        entry = old;
        return;
    }
    entry->next = I.FUNCTAB;
    I.FUNCTAB = entry;
    entry->name->function = entry;
}

}  // namespace tarvo
