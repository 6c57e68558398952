#include "eval/variables.h"

#include <cassert>

#include "eval/function_table.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace binding_detail {

void unlink_below_top(interp& I, VARTABLE* r) {
    VARTABLE* below = r->next;
    if (I.GLOBALVAR == r) {
        I.GLOBALVAR = below;
        if (below) below->above = nullptr;
    } else if (VARTABLE* above = r->above) {
        assert(above->next == r);
        above->next = below;
        if (below) below->above = above;
    } else {
        // Only a binding that outlives one made after it ends here.
        VARTABLE* newer = I.GLOBALVAR;
        while (newer->next != r) {
            newer = newer->next;
            ++I.records_walked;
        }
        newer->next = below;
        if (below) below->above = nullptr;  // newer may end without clearing a note
    }
    unlink_name(*r);
}

VARTABLE* more_records(interp& I) {
    // Globals are made one record each and never end: taken from blocks,
    // a record costs no allocation header of its own.
    constexpr int per_block = 64;
    VARTABLE* block = new VARTABLE[per_block];
    I.var_blocks.push_back(block);
    for (int i = 1; i < per_block; ++i) {
        block[i].next = I.free_vars;
        I.free_vars = &block[i];
    }
    return &block[0];
}

void unlink_name_below_top(VARTABLE* r) {
    VARTABLE* newer = r->name->binding;
    while (newer->shadowed != r) newer = newer->shadowed;
    newer->shadowed = r->shadowed;
}

}  // namespace binding_detail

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

void ADDTOGLOBAL(interp& I, binding_queue& q) {
    VARTABLE* r = q.head;
    while (r) {
        VARTABLE* next = r->next;
        publish_binding(I, r);
        r = next;
    }
    q.head = q.tail = nullptr;
}

void dispose_queue(interp& I, binding_queue& q) {
    while (VARTABLE* r = q.head) {
        q.head = r->next;
        DISPOSEVAR(I, r);
    }
    q.tail = nullptr;
}

// The state is torn down here, by the floor that owns its bindings and functions.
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
    free_vars = nullptr;
    for (VARTABLE* block : var_blocks) delete[] block;
    while (free_locals) {
        LOCALVAR* l = free_locals;
        free_locals = l->next;
        delete l;
    }
}

}  // namespace tarvo
