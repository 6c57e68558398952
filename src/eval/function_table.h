// The table of user functions and macros, newest name first.
#pragma once

#include "values/cell.h"

namespace tarvo {

struct interp;
struct compiled_body;

struct FUNCTABLE {
    symbol* name;
    CELL params;  // the parameter list as written (LST)
    CELL body;    // the body as written (LST)
    bool macro = false;
    FUNCTABLE* next = nullptr;
    // For a parameter list of plain names only (no markers), their count;
    // otherwise -1. Such calls skip the general parameter binder.
    int simple_arity = -1;
    // The body analysed; calls hold it while they run. Macro calls expand
    // from the body as written.
    compiled_body* compiled = nullptr;

    FUNCTABLE() = default;
    FUNCTABLE(const FUNCTABLE&) = delete;
    FUNCTABLE& operator=(const FUNCTABLE&) = delete;
    ~FUNCTABLE();
};

constexpr int max_simple_arity = 8;
using PFUNCTABLE = FUNCTABLE*;

// True and the entry when the name is defined.
inline bool INTABLE(symbol* name, FUNCTABLE*& entry) {
    entry = name->function;
    return entry != nullptr;
}

// Enters a new entry; a name defined before keeps its place and takes the
// new parameters, body and macro flag (the new entry is then freed).
void PUSHFUNC(interp& I, FUNCTABLE*& entry);

}  // namespace tarvo
