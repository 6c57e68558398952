// The table of user functions and macros, newest name first.
#pragma once

#include <cstdint>

#include "values/cell.h"

namespace tarvo {

struct interp;
struct compiled_body;

// A parameter list of names in up to three sections, R... [&OPTIONAL O...]
// [&REST Z], by the sizes of its sections; required is -1 for any other list.
struct marked_params {
    int8_t required = -1;
    int8_t optional = 0;
    bool has_optional = false;
    bool rest = false;

    // The records a call with count arguments binds, when it binds without a
    // count error and within a frame's records; otherwise -1. With no argument
    // for the optional section the binder gives only its first parameter (or
    // Z, when the section is empty) an empty list; a count between the two
    // ends of the optional section is too few.
    int records_for(int count) const;
};

struct FUNCTABLE {
    symbol* name;
    CELL params;  // the parameter list as written (LST)
    CELL body;    // the body as written (LST)
    bool macro = false;
    FUNCTABLE* next = nullptr;
    // For a parameter list of plain names only (no markers), their count;
    // otherwise -1. Such calls skip the general parameter binder.
    int simple_arity = -1;
    // For other parameter lists: their sections, where they have that shape.
    marked_params marked;
    // For a macro whose parameters are 1 to max_simple_arity plain names, their
    // count; otherwise -1. Such calls bind their forms in the call's frame.
    int macro_arity = -1;
    // The body analysed; calls hold it while they run. Macro calls expand
    // from the body as written.
    compiled_body* compiled = nullptr;

    FUNCTABLE() = default;
    FUNCTABLE(const FUNCTABLE&) = delete;
    FUNCTABLE& operator=(const FUNCTABLE&) = delete;
    ~FUNCTABLE();
};

constexpr int max_simple_arity = 8;

inline int marked_params::records_for(int count) const {
    if (required < 0 || count < required) return -1;
    int records;
    if (count == required) records = required + ((has_optional && optional > 0) || rest ? 1 : 0);
    else if (count < required + optional) return -1;
    else if (count == required + optional) records = count + (rest ? 1 : 0);
    else if (rest) records = required + optional + 1;
    else return -1;
    return records > 0 && records <= max_simple_arity ? records : -1;
}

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
