// Function bodies analysed once, when the function is defined.
//
// A body is a tree of forms that never changes (lists are immutable once
// seen), so what each form is can be found once: a constant, a variable, a
// call of a user function, or an operator. An operator that evaluates forms
// runs its one implementation with those forms analysed; a few shapes are
// decided in place by routines chosen when the call is analysed (an IF on a
// comparison of leaves, here; two-FIXNUM arithmetic and leaf reads, by the
// operators themselves through their table entry), which hand every other
// case to that implementation, so the result and every message stay what
// EVAL gives.

#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "eval/operands.h"
#include "eval/variables.h"
#include "values/cell.h"
#include "values/fixnum_rules.h"

namespace tarvo {

struct interp;
struct code;
struct FUNCTABLE;

using code_run = void (*)(interp& I, const code& c, CELL& result);
// The call of a function with a plain parameter list whose arguments are
// analysed forms, as many as it has parameters.
using analysed_call = void (*)(interp& I, FUNCTABLE* entry, const code* const* args, CELL& result);
// The routine for arity n (0..max_simple_arity).
analysed_call analysed_call_for(int n);
// The call of a function with &OPTIONAL or &REST sections, with count
// analysed arguments that bind records = entry->marked.records_for(count) > 0.
void call_marked(interp& I, FUNCTABLE* entry, const code* const* args, int count, int records, CELL& result);
// An operator's choice of a routine for a shape of its own call, made when
// the call is analysed: c holds the call with its operands analysed in
// c.args; true when it set c.run, false to run the operator's implementation.
using code_specialiser = bool (*)(code& c);

// What a form is, where its callers look at it in place: a constant, a
// variable, a path (a CAR of CARs and CDRs of either, such as
// (CAR (CDR X))), a comparison (of a variable and a FIXNUM constant, of two
// variables, or of any two leaves), an EQ of two leaves or of the TYPE-OF of
// a leaf and a leaf, a variable plus or minus a FIXNUM constant, or anything
// else. Constants, variables and paths are the leaves: reading one runs
// nothing.
enum class code_kind : uint8_t {
    constant, variable, path, relation_variable_fixnum, relation_variables, relation, eq, eq_type_of,
    variable_offset, other
};

struct code {
    code_run run = nullptr;
    code_kind kind = code_kind::other;
    uint8_t outcomes = 0;      // a comparison: the outcomes that make it hold
    // A CAR or CDR of CARs and CDRs of a leaf: how many steps from that leaf
    // (part[2]), and which of them are CDRs, a bit each, the innermost lowest.
    uint8_t path_length = 0;
    uint8_t path_cdrs = 0;
    int count = 0;             // a call's number of arguments
    analysed_call call = nullptr;  // the call routine for that number
    handler op = nullptr;      // an operator call: the operator's implementation
    int16_t fixnum = 0;        // a comparison with a FIXNUM constant: the constant; COERCE: the type
    int32_t offset = 0;        // a variable_offset: what is added to the variable
    CELLLIST* node = nullptr;  // the form as written (held by the body)
    CELL value;                // a constant's value
    symbol* sym = nullptr;     // a variable, the called function's name, the name SETQ sets
    const code* part[3] = {};  // IF: test, then, else; SETQ: its value form; the operands of
                               // others; a path's leaf in part[2]
    std::vector<const code*> args;  // a call's arguments; the forms of others (see compiled.cpp)
    std::vector<const code*> body;  // the body forms of LET, LET* and DO
};

// The value a constant or a bound variable stands for.
inline const CELL* plain_leaf_value(const code& c) {
    if (c.kind == code_kind::constant) return &c.value;
    if (c.sym->binding) return &c.sym->binding->value;
    return nullptr;
}

// The element a path reads past its first step, from the node that step
// found.
const CELL* path_steps_after_first(const code& c, const CELLLIST* node);

// The element a path reads, found by its steps from its leaf's value, as CAR
// and CDR would find it; null when a step meets anything but a non-empty
// list (running the form then gives the value or reports the fault). The
// commonest path, (CAR X), takes no loop.
inline const CELL* path_value(const code& c) {
    const CELL* x = plain_leaf_value(*c.part[2]);
    if (!x || x->TAG != SYMTYPE::LST || !x->FIRST) return nullptr;
    if (c.path_length == 1) return &x->FIRST->VALUE;
    return path_steps_after_first(c, x->FIRST);
}

// The value a constant or a bound variable stands for, read in place; null
// otherwise. Where frames must stay small (a call's), a path is left to run.
inline const CELL* constant_or_variable_value(const code& c) {
    if (c.kind == code_kind::constant) return &c.value;
    if (c.kind == code_kind::variable && c.sym->binding) return &c.sym->binding->value;
    return nullptr;
}

// The value a leaf stands for, read in place; null when the form must be
// run. Whoever reads it must be done before anything else runs: that may
// change or free what it points at.
inline const CELL* leaf_value(const code& c) {
    if (c.kind == code_kind::constant) return &c.value;
    if (c.kind == code_kind::variable && c.sym->binding) return &c.sym->binding->value;
    if (c.kind == code_kind::path) [[unlikely]] return path_value(c);
    return nullptr;
}

// The FIXNUM an argument stands for without evaluating anything, or null.
inline const CELL* leaf_fixnum(const CELL& c) {
    if (c.TAG == SYMTYPE::FIXNUM) return &c;
    if (c.TAG == SYMTYPE::ID && c.SYM->binding && c.SYM->binding->value.TAG == SYMTYPE::FIXNUM)
        return &c.SYM->binding->value;
    return nullptr;
}

// The FIXNUM an operand stands for without evaluating anything, or null.
inline const CELL* leaf_fixnum(const operands& o) {
    if (const code* c = o.analysed()) {
        const CELL* v = leaf_value(*c);
        return v && v->TAG == SYMTYPE::FIXNUM ? v : nullptr;
    }
    return leaf_fixnum(o.form());
}

// Both operands when the call has exactly two FIXNUM leaves.
inline bool two_leaf_fixnums(operands args, int32_t& a, int32_t& b) {
    if (!args || !args.has_rest() || args.rest().has_rest()) return false;
    const CELL* x = leaf_fixnum(args);
    if (!x) return false;
    const CELL* y = leaf_fixnum(args.rest());
    if (!y) return false;
    a = x->INTVAL;
    b = y->INTVAL;
    return true;
}

// A comparison of two FIXNUM leaves, decided in place: true with its truth
// in holds; false when the general way must decide.
inline bool leaf_relation(const code& c, bool& holds) {
    const CELL* x = leaf_value(*c.part[0]);
    const CELL* y = leaf_value(*c.part[1]);
    if (!x || !y || x->TAG != SYMTYPE::FIXNUM || y->TAG != SYMTYPE::FIXNUM) return false;
    holds = relation_holds(c.outcomes, x->INTVAL, y->INTVAL);
    return true;
}

// An EQ of two leaves (kind eq), or of the TYPE-OF of a leaf and a leaf
// (kind eq_type_of), decided in place: true with its truth in holds; false
// when the general way must decide.
template <code_kind kind>
inline bool leaf_eq(const interp& I, const code& c, bool& holds) {
    static_assert(kind == code_kind::eq || kind == code_kind::eq_type_of);
    const CELL* y = leaf_value(*c.part[1]);
    if (!y) return false;
    if constexpr (kind == code_kind::eq) {
        const CELL* x = leaf_value(*c.part[0]);
        if (!x) return false;
        holds = is_eq(*x, *y);
    } else {
        const CELL* x = leaf_value(*c.part[0]->part[0]);
        if (!x) return false;
        holds = is_eq(CELL::id(type_name(I, x->TAG)), *y);
    }
    return true;
}

// A test decided in place where it runs nothing: a leaf, a comparison of
// FIXNUM leaves, an EQ of leaves. True with its truth in holds; false when
// it must be run.
inline bool test_decided(const interp& I, const code& test, bool& holds) {
    switch (test.kind) {
    case code_kind::constant:
    case code_kind::variable:
    case code_kind::path:
        if (const CELL* v = leaf_value(test)) {
            holds = !is_false(*v);
            return true;
        }
        return false;
    case code_kind::relation_variable_fixnum:
    case code_kind::relation_variables:
    case code_kind::relation: return leaf_relation(test, holds);
    case code_kind::eq: return leaf_eq<code_kind::eq>(I, test, holds);
    case code_kind::eq_type_of: return leaf_eq<code_kind::eq_type_of>(I, test, holds);
    default: return false;
    }
}

// A variable_offset whose variable holds a FIXNUM, computed into an empty
// cell; false when the form must be run.
inline bool offset_value(const code& c, CELL& empty) {
    if (c.kind != code_kind::variable_offset) return false;
    const VARTABLE* v = c.part[0]->sym->binding;
    if (!v || v->value.TAG != SYMTYPE::FIXNUM) return false;
    empty.TAG = SYMTYPE::FIXNUM;
    empty.put_intval(static_cast<int16_t>(static_cast<uint16_t>(v->value.INTVAL + c.offset)));
    return true;
}

// The analysed body of one function. Calls hold it while they run, so a
// function may redefine itself.
struct compiled_body {
    uint32_t refs = 1;
    CELLLIST* holder = nullptr;  // a node holding the body as written
    std::deque<code> codes;      // stable addresses
    const code* root = nullptr;
};

// Analyses body (a list form); refs = 1.
compiled_body* compile_body(interp& I, const CELL& body);
// Analyses the form of node holder, taking over a reference to it.
compiled_body* compile_node(interp& I, CELLLIST* holder);
inline void retain(compiled_body* b) { ++b->refs; }
void free_body(compiled_body* b);
inline void release(compiled_body* b) {
    if (--b->refs == 0) [[unlikely]] free_body(b);
}

}  // namespace tarvo
