// The variable stack: dynamic binding records, newest on top.
//
// GLOBALVAR is the top of one stack that can be walked from the newest binding
// down. Each symbol also points at its visible binding, and bindings of one
// name link to the ones they shadow, so a lookup never walks the stack.
// Bindings end newest first (constructs nest) except below the globals made
// meanwhile: a record that PUSHVAR puts on another is noted in it, so taking
// either off is O(1).
#pragma once

#include "values/cell.h"

namespace tarvo {

struct interp;

struct VARTABLE {
    symbol* name;
    CELL value;
    VARTABLE* next = nullptr;      // the record below (on the stack or in a private list)
    VARTABLE* shadowed = nullptr;  // older binding of the same name, while on the stack
    // On the stack: the record directly above, when PUSHVAR put it there, else
    // null. Off the stack (new, or in a private list): the record itself.
    VARTABLE* above = nullptr;
    bool on_stack() const { return above != this; }
};
static_assert(sizeof(VARTABLE) == 48, "the note takes the room of the flag it replaced");
using PVARTABLE = VARTABLE*;

struct LOCALVAR {
    VARTABLE* variable;
    LOCALVAR* next;
};
using PLOCALVAR = LOCALVAR*;

// The visible binding of the name, or null.
inline VARTABLE* FINDVAR(symbol* name) { return name->binding; }

// The value of an identifier; unbound names beginning "STREAM" are streams,
// anything else unbound is an error.
void LOOKUP(interp& I, symbol* name, CELL& result);

// Puts a new binding in front of list; when list is GLOBALVAR it is visible at once.
inline void PUSHVAR(interp& I, VARTABLE*& list, symbol* name, const CELL& value, VARTABLE*& rec);
inline void ADDTOLOCAL(interp& I, LOCALVAR*& locals, VARTABLE* rec);
// Lays a private list on top of the stack, keeping its order; list becomes null.
void ADDTOGLOBAL(interp& I, VARTABLE*& list);
// Takes rec off the stack wherever it is (or just frees an unpublished one).
inline void DISPOSEVAR(interp& I, VARTABLE*& rec);
inline void DISPOSEALL(interp& I, LOCALVAR*& locals);
// Appends to a private list, keeping the written order.
void PUTVARQUEUE(interp& I, VARTABLE*& list, symbol* name, const CELL& value);
// Frees a private list that was never published.
void dispose_private(interp& I, VARTABLE*& list);

// A private list kept in the order its bindings are made, for the parameter
// binder: published, its last binding ends on top, as if built newest first.
struct binding_queue {
    VARTABLE* head = nullptr;
    VARTABLE* tail = nullptr;
};
// A new binding at the end of the queue; the caller fills its value.
inline VARTABLE* queue_binding(interp& I, binding_queue& q, symbol* name);
// The same, recorded in locals.
inline VARTABLE* queue_binding(interp& I, binding_queue& q, symbol* name, LOCALVAR*& locals);
// Puts every binding of the queue on the stack, the last one on top.
inline void publish(interp& I, binding_queue& q);

// The steps of a binding whose record its maker holds until it ends, for the
// call of a plain function: a record for name, not yet on the stack (its value
// empty); back to the free list unbound; on the stack; off it and freed.
inline VARTABLE* take_record(interp& I, symbol* name);
inline void give_back_record(interp& I, VARTABLE* rec);
inline void bind_record(interp& I, VARTABLE* rec);
inline void unbind_record(interp& I, VARTABLE* rec);
// Records that their maker keeps in its own frame, for a construct that
// always ends the bindings before it returns: n of them on the stack, the
// last on top; and off it again.
template <int N>
void bind_in_frame(interp& I, VARTABLE (&recs)[N]);
template <int N>
void unbind_in_frame(interp& I, VARTABLE (&recs)[N]);

}  // namespace tarvo

#include "values/interp.h"

namespace tarvo {

namespace binding_detail {

// Fills the empty free list with a block of records and returns one of them.
VARTABLE* more_records(interp& I);

inline VARTABLE* new_record(interp& I, symbol* name) {
    VARTABLE* r = I.free_vars;
    if (r) I.free_vars = r->next;
    else r = more_records(I);
    r->name = name;
    r->next = r->shadowed = nullptr;
    r->above = r;
    return r;
}

inline void free_record(interp& I, VARTABLE* r) {
    r->value.clear();
    r->next = I.free_vars;
    I.free_vars = r;
}

// Links r at the top of the stack and makes it the visible binding of its name.
inline void push_on_stack(interp& I, VARTABLE* r) {
    r->next = I.GLOBALVAR;
    I.GLOBALVAR = r;
    r->shadowed = r->name->binding;
    r->name->binding = r;
    r->above = nullptr;
}

// Unlinks r from the stack and from its name's chain of bindings.
void unlink_below_top(interp& I, VARTABLE* r);

// Unlinks r from its name's chain of bindings alone.
void unlink_name_below_top(VARTABLE* r);
inline void unlink_name(VARTABLE& r) {
    if (r.name->binding == &r) [[likely]] r.name->binding = r.shadowed;
    else unlink_name_below_top(&r);
}

inline void unlink(interp& I, VARTABLE* r) {
    if (I.GLOBALVAR == r && r->name->binding == r) [[likely]] {
        I.GLOBALVAR = r->next;
        r->name->binding = r->shadowed;
        return;
    }
    unlink_below_top(I, r);
}

// unlink for a record PUSHVAR may have noted in the one below.
inline void unlink_noted(interp& I, VARTABLE* r) {
    if (I.GLOBALVAR == r && r->name->binding == r) [[likely]] {
        I.GLOBALVAR = r->next;
        if (r->next) r->next->above = nullptr;
        r->name->binding = r->shadowed;
        return;
    }
    unlink_below_top(I, r);
}

}  // namespace binding_detail

inline void PUSHVAR(interp& I, VARTABLE*& list, symbol* name, const CELL& value, VARTABLE*& rec) {
    rec = binding_detail::new_record(I, name);
    rec->value = value;
    if (&list == &I.GLOBALVAR) {
        // Noted below: a global made over a live binding is what a binding
        // ends below (DISPOSEVAR takes the note away again).
        VARTABLE* below = I.GLOBALVAR;
        binding_detail::push_on_stack(I, rec);
        if (below) below->above = rec;
    } else {
        rec->next = list;
        list = rec;
    }
}

inline void ADDTOLOCAL(interp& I, LOCALVAR*& locals, VARTABLE* rec) {
    LOCALVAR* l = I.free_locals;
    if (l) I.free_locals = l->next;
    else l = new LOCALVAR;
    l->variable = rec;
    l->next = locals;
    locals = l;
}

inline void DISPOSEVAR(interp& I, VARTABLE*& rec) {
    VARTABLE* r = rec;
    rec = nullptr;
    if (!r) return;
    if (r->on_stack()) binding_detail::unlink_noted(I, r);
    binding_detail::free_record(I, r);
}

inline void DISPOSEALL(interp& I, LOCALVAR*& locals) {
    while (LOCALVAR* l = locals) {
        locals = l->next;
        DISPOSEVAR(I, l->variable);
        l->next = I.free_locals;
        I.free_locals = l;
    }
}

inline VARTABLE* queue_binding(interp& I, binding_queue& q, symbol* name) {
    VARTABLE* r = binding_detail::new_record(I, name);
    if (q.tail) q.tail->next = r;
    else q.head = r;
    q.tail = r;
    return r;
}

inline VARTABLE* queue_binding(interp& I, binding_queue& q, symbol* name, LOCALVAR*& locals) {
    VARTABLE* r = queue_binding(I, q, name);
    ADDTOLOCAL(I, locals, r);
    return r;
}

inline void publish(interp& I, binding_queue& q) {
    VARTABLE* r = q.head;
    while (r) {
        VARTABLE* next = r->next;
        binding_detail::push_on_stack(I, r);
        r = next;
    }
    q.head = q.tail = nullptr;
}

inline VARTABLE* take_record(interp& I, symbol* name) {
    VARTABLE* r = I.free_vars;
    if (r) [[likely]] I.free_vars = r->next;
    else r = binding_detail::more_records(I);
    r->name = name;
    return r;
}

inline void give_back_record(interp& I, VARTABLE* rec) { binding_detail::free_record(I, rec); }

inline void bind_record(interp& I, VARTABLE* rec) { binding_detail::push_on_stack(I, rec); }

inline void unbind_record(interp& I, VARTABLE* rec) {
    binding_detail::unlink(I, rec);
    binding_detail::free_record(I, rec);
}

template <int N>
void bind_in_frame(interp& I, VARTABLE (&recs)[N]) {
    VARTABLE* top = I.GLOBALVAR;  // kept in a register while the names change
#pragma GCC unroll 8
    for (int i = 0; i < N; ++i) {
        VARTABLE& r = recs[i];
        r.next = top;
        top = &r;
        r.shadowed = r.name->binding;
        r.name->binding = &r;
        r.above = nullptr;
    }
    I.GLOBALVAR = top;
}

template <int N>
void unbind_in_frame(interp& I, VARTABLE (&recs)[N]) {
    if (I.GLOBALVAR != &recs[N - 1]) [[unlikely]] {  // a global was made above them meanwhile
        for (int i = N - 1; i >= 0; --i) binding_detail::unlink_below_top(I, &recs[i]);
        return;
    }
    I.GLOBALVAR = recs[0].next;
#pragma GCC unroll 8
    for (int i = N - 1; i >= 0; --i) binding_detail::unlink_name(recs[i]);
}

}  // namespace tarvo
