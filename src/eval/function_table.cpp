#include "eval/function_table.h"

#include "values/interp.h"

namespace tarvo {

void PUSHFUNC(interp& I, FUNCTABLE*& entry) {
    FUNCTABLE* old;
    if (INTABLE(entry->name, old)) {
        old->params = entry->params;
        old->body = entry->body;
        old->macro = entry->macro;
        delete entry;
        entry = old;
        return;
    }
    entry->next = I.FUNCTAB;
    I.FUNCTAB = entry;
    entry->name->function = entry;
}

}  // namespace tarvo
