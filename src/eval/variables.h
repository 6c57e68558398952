// The variable stack: dynamic binding records, newest on top.
//
// GLOBALVAR is the top of one stack that can be walked from the newest binding
// down. Each symbol also points at its visible binding, and bindings of one
// name link to the ones they shadow, so a lookup never walks the stack.
#pragma once

#include "values/cell.h"

namespace tarvo {

struct interp;

struct VARTABLE {
    symbol* name;
    CELL value;
    VARTABLE* next = nullptr;      // the record below (on the stack or in a private list)
    VARTABLE* above = nullptr;     // the record above, while on the stack
    VARTABLE* shadowed = nullptr;  // older binding of the same name, while on the stack
    VARTABLE* shadower = nullptr;  // newer binding of the same name, while on the stack
    bool on_stack = false;
};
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
void PUSHVAR(interp& I, VARTABLE*& list, symbol* name, const CELL& value, VARTABLE*& rec);
void ADDTOLOCAL(interp& I, LOCALVAR*& locals, VARTABLE* rec);
// Lays a private list on top of the stack, keeping its order; list becomes null.
void ADDTOGLOBAL(interp& I, VARTABLE*& list);
// Takes rec off the stack wherever it is (or just frees an unpublished one).
void DISPOSEVAR(interp& I, VARTABLE*& rec);
void DISPOSEALL(interp& I, LOCALVAR*& locals);
// Appends to a private list, keeping the written order.
void PUTVARQUEUE(interp& I, VARTABLE*& list, symbol* name, const CELL& value);
// Frees a private list that was never published.
void dispose_private(interp& I, VARTABLE*& list);

}  // namespace tarvo
