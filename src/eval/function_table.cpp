#include "eval/function_table.h"

#include "eval/compiled.h"
#include "eval/forms.h"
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

// The sections of R... [&OPTIONAL O...] [&REST Z]; an empty shape for any
// other list, and for one without markers.
marked_params marked_shape(const interp& I, const CELL& params) {
    int required = 0, optional = 0;
    bool has_optional = false;
    for (const CELLLIST* p = params.FIRST; p; p = p->NEXT) {
        const CELL& c = p->VALUE;
        if (c.TAG != SYMTYPE::ID) return {};
        if (c.SYM == I.sym_rest) {
            const CELLLIST* z = p->NEXT;
            if (!z || z->NEXT || z->VALUE.TAG != SYMTYPE::ID || is_marker(I, z->VALUE)) return {};
            if (required + optional >= max_simple_arity) return {};
            return {static_cast<int8_t>(required), static_cast<int8_t>(optional), has_optional, true};
        }
        if (c.SYM == I.sym_optional) {
            if (has_optional) return {};
            has_optional = true;
        } else {
            if (required + optional == max_simple_arity) return {};
            ++(has_optional ? optional : required);
        }
    }
    if (!has_optional) return {};
    return {static_cast<int8_t>(required), static_cast<int8_t>(optional), true, false};
}

}  // namespace

FUNCTABLE::~FUNCTABLE() {
    if (compiled) release(compiled);
}

void PUSHFUNC(interp& I, FUNCTABLE*& entry) {
    entry->simple_arity = entry->macro ? -1 : simple_arity(I, entry->params);
    if (!entry->macro) entry->marked = marked_shape(I, entry->params);
    else if (int n = simple_arity(I, entry->params); n > 0) entry->macro_arity = n;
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
        old->marked = entry->marked;
        old->macro_arity = entry->macro_arity;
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
