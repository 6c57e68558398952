// The variable stack: dynamic binding records, newest on top.
//
// GLOBALVAR is the top of one stack that can be walked from the newest binding
// down. Each symbol also points at its visible binding, and bindings of one
// name link to the ones they shadow, so a lookup never walks the stack.
// Bindings end newest first (constructs nest) except below the globals made
// meanwhile: a global that PUSHVAR puts on a record is noted in that record,
// so taking either off is O(1).
#pragma once

#include "values/cell.h"

namespace tarvo {

struct interp;

struct VARTABLE {
    symbol* name;
    CELL value;
    VARTABLE* next = nullptr;      // the record below (on the stack or in a private list)
    VARTABLE* shadowed = nullptr;  // older binding of the same name, while on the stack
    // On the stack: the record directly above when PUSHVAR put it there, else
    // null. Off the stack (made, or in a queue): the record itself.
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

// Every binding is made, published and ended by these three steps:
//   make_binding     a record for name from the one pool, off the stack, its
//                    value empty for the maker to fill;
//   publish_binding  the record on top of the stack, visible at once;
//   DISPOSEVAR       the record off the stack wherever it is (when it was
//                    published) and back to the pool.
// A record that lives in its maker's frame (a plain call's parameters) is
// published the same way and taken off by withdraw_binding, which frees nothing.
inline VARTABLE* make_binding(interp& I, symbol* name);
inline void publish_binding(interp& I, VARTABLE* rec);
inline void withdraw_binding(interp& I, VARTABLE* rec);
inline void DISPOSEVAR(interp& I, VARTABLE*& rec);

// The same steps put together for the constructs.

// A binding made with value and published at once: SETQ's new global, the
// bindings of LET* and DO*, a loop's variable.
inline void PUSHVAR(interp& I, symbol* name, const CELL& value, VARTABLE*& rec);
inline void ADDTOLOCAL(interp& I, LOCALVAR*& locals, VARTABLE* rec);
inline void DISPOSEALL(interp& I, LOCALVAR*& locals);

// Bindings made but not yet published, kept in the order made: the parameter
// binder's, published together by ADDTOGLOBAL, and DO's step forms, which are
// never published.
struct binding_queue {
    VARTABLE* head = nullptr;
    VARTABLE* tail = nullptr;
};
// A binding made at the end of the queue; the caller fills its value.
inline VARTABLE* PUTVARQUEUE(interp& I, binding_queue& q, symbol* name);
// Publishes every binding of the queue, in order: the last one ends on top.
void ADDTOGLOBAL(interp& I, binding_queue& q);
// Ends every binding of a queue that was never published.
void dispose_queue(interp& I, binding_queue& q);

// The bindings of a call, kept in its frame: the first count records of an
// array, all of them published, the last on top, and all withdrawn again.
inline void bind_in_frame(interp& I, VARTABLE* recs, int count);
inline void unbind_in_frame(interp& I, VARTABLE* recs, int count);
// The same for a whole array, as a plain call has.
template <int N>
void bind_in_frame(interp& I, VARTABLE (&recs)[N]) { bind_in_frame(I, recs, N); }
template <int N>
void unbind_in_frame(interp& I, VARTABLE (&recs)[N]) { unbind_in_frame(I, recs, N); }

}  // namespace tarvo

#include "values/interp.h"

namespace tarvo {

namespace binding_detail {

// Fills the empty free list with a block of records and returns one of them.
VARTABLE* more_records(interp& I);

// Unlinks r, on the stack below its top, from the stack and from its name's
// chain of bindings.
void unlink_below_top(interp& I, VARTABLE* r);

// Unlinks r from its name's chain of bindings alone, below the newest.
void unlink_name_below_top(VARTABLE* r);
inline void unlink_name(VARTABLE& r) {
    if (r.name->binding == &r) [[likely]] r.name->binding = r.shadowed;
    else unlink_name_below_top(&r);
}

}  // namespace binding_detail

inline VARTABLE* make_binding(interp& I, symbol* name) {
    VARTABLE* r = I.free_vars;
    if (r) [[likely]] I.free_vars = r->next;
    else r = binding_detail::more_records(I);
    r->name = name;
    r->next = r->shadowed = nullptr;
    r->above = r;
    return r;
}

inline void publish_binding(interp& I, VARTABLE* r) {
    VARTABLE* below = I.GLOBALVAR;
    r->next = below;
    I.GLOBALVAR = r;
    r->shadowed = r->name->binding;
    r->name->binding = r;
    r->above = nullptr;
}

inline void withdraw_binding(interp& I, VARTABLE* r) {
    if (I.GLOBALVAR == r && r->name->binding == r) [[likely]] {
        I.GLOBALVAR = r->next;
        if (r->next) r->next->above = nullptr;
        r->name->binding = r->shadowed;
    } else {
        binding_detail::unlink_below_top(I, r);
    }
    r->above = r;
}

inline void DISPOSEVAR(interp& I, VARTABLE*& rec) {
    VARTABLE* r = rec;
    rec = nullptr;
    if (!r) return;
    if (r->on_stack()) withdraw_binding(I, r);
    r->value.clear();
    r->next = I.free_vars;
    I.free_vars = r;
}

inline void PUSHVAR(interp& I, symbol* name, const CELL& value, VARTABLE*& rec) {
    rec = make_binding(I, name);
    rec->value = value;
    // Noted below: a global made over a live binding is what a binding ends
    // below (withdraw_binding takes the note away again).
    VARTABLE* below = I.GLOBALVAR;
    publish_binding(I, rec);
    if (below) below->above = rec;
}

inline void ADDTOLOCAL(interp& I, LOCALVAR*& locals, VARTABLE* rec) {
    LOCALVAR* l = I.free_locals;
    if (l) I.free_locals = l->next;
    else l = new LOCALVAR;
    l->variable = rec;
    l->next = locals;
    locals = l;
}

inline void DISPOSEALL(interp& I, LOCALVAR*& locals) {
    while (LOCALVAR* l = locals) {
        locals = l->next;
        DISPOSEVAR(I, l->variable);
        l->next = I.free_locals;
        I.free_locals = l;
    }
}

inline VARTABLE* PUTVARQUEUE(interp& I, binding_queue& q, symbol* name) {
    VARTABLE* r = make_binding(I, name);
    if (q.tail) q.tail->next = r;
    else q.head = r;
    q.tail = r;
    return r;
}

// publish_binding of each record in turn, with the top kept in a register:
// a call's bindings are made at every call.
inline void bind_in_frame(interp& I, VARTABLE* recs, int count) {
    VARTABLE* top = I.GLOBALVAR;
#pragma GCC unroll 8
    for (int i = 0; i < count; ++i) {
        VARTABLE& r = recs[i];
        r.next = top;
        top = &r;
        r.shadowed = r.name->binding;
        r.name->binding = &r;
        r.above = nullptr;
    }
    I.GLOBALVAR = top;
}

// withdraw_binding of each record, newest first, done at once while they are
// still the top of the stack. No record below notes one of them: only PUSHVAR
// makes notes.
inline void unbind_in_frame(interp& I, VARTABLE* recs, int count) {
    if (I.GLOBALVAR != &recs[count - 1]) [[unlikely]] {  // a global was made above them meanwhile
        for (int i = count - 1; i >= 0; --i) withdraw_binding(I, &recs[i]);
        return;
    }
    I.GLOBALVAR = recs[0].next;
#pragma GCC unroll 8
    for (int i = count - 1; i >= 0; --i) binding_detail::unlink_name(recs[i]);
}

}  // namespace tarvo
