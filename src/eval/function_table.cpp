#include "eval/function_table.h"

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

void PUSHFUNC(interp& I, FUNCTABLE*& entry) {
    entry->simple_arity = entry->macro ? -1 : simple_arity(I, entry->params);
    entry->body_node.reset(new_node(entry->body));
    FUNCTABLE* old;
    if (INTABLE(entry->name, old)) {
        old->params = entry->params;
        old->body = entry->body;
        old->macro = entry->macro;
        old->simple_arity = entry->simple_arity;
        old->body_node = std::move(entry->body_node);
        delete entry;
        entry = old;
        return;
    }
    entry->next = I.FUNCTAB;
    I.FUNCTAB = entry;
    entry->name->function = entry;
}

}  // namespace tarvo
