#include "builtins/specialised.h"

#include "builtins/builtins.h"
#include "builtins/convert.h"
#include "eval/eval.h"
#include "eval/where.h"
#include "values/fixnum_rules.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// (op a b) for + - * once the operands are not two FIXNUM leaves: the steps
// of the general two-argument case.
// The fold once a FIXNUM first operand meets an operand of another kind;
// operand may be result itself.
template <OPCODES op>
[[gnu::noinline]] void arith_fixnum_then(interp& I, const CELL& first, const CELL& operand, CELL& result) {
    CELL acc = first;
    if (compute_step(I, acc, operand, op)) result = std::move(acc);
}

template <OPCODES op>
[[gnu::noinline]] void arith_general(interp& I, const code& c, CELL& result) {
    const code& a = *c.part[0];
    const code& b = *c.part[1];
    const CELL* x = leaf_value(a);
    if (x && x->TAG == SYMTYPE::FIXNUM) {
        // The commonest shape here, (+ 1 (F X)): the FIXNUM is kept as it is.
        const int32_t first = x->INTVAL;
        CELL operand;
        b.run(I, b, operand);
        if (halted(I)) [[unlikely]] return failed_form(I, b.node->VALUE);
        if (operand.TAG == SYMTYPE::FIXNUM) {
            result.set_fixnum(fixnum_result<op>(first, operand.INTVAL));
            return;
        }
        arith_fixnum_then<op>(I, CELL::fixnum(static_cast<int16_t>(first)), operand, result);
        if (!I.EXIT_CODE) failed_form(I, c.node->VALUE);
        return;
    }
    CELL acc;
    if (x) {
        acc = *x;
    } else {
        a.run(I, a, acc);
        if (halted(I)) [[unlikely]] return failed_form(I, c.part[0]->node->VALUE);
    }
    if (acc.TAG != SYMTYPE::FIXNUM) {
        compute_rest(I, acc, operands(c.node->VALUE.FIRST->NEXT->NEXT), result, op);
        if (!I.EXIT_CODE) failed_form(I, c.node->VALUE);
        return;
    }
    CELL operand;
    b.run(I, b, operand);
    if (halted(I)) [[unlikely]] return failed_form(I, b.node->VALUE);
    if (operand.TAG == SYMTYPE::FIXNUM) {
        result.set_fixnum(fixnum_result<op>(acc.INTVAL, operand.INTVAL));
        return;
    }
    // Past the FIXNUM cases a failure of its own is the form the where-lines name.
    if (compute_step(I, acc, operand, op)) result = std::move(acc);
    else if (!I.EXIT_CODE) failed_form(I, c.node->VALUE);
}

// (op VAR k) with k a FIXNUM constant, such as (- N 1).
template <OPCODES op>
void run_arith_variable_fixnum(interp& I, const code& c, CELL& result) {
    const VARTABLE* v = c.part[0]->sym->binding;
    if (v && v->value.TAG == SYMTYPE::FIXNUM) [[likely]]
        result.set_fixnum(fixnum_result<op>(v->value.INTVAL, c.part[1]->value.INTVAL));
    else
        arith_general<op>(I, c, result);
}

// (op k FORM) with k a FIXNUM constant and FORM to be run, such as (+ 1 (F X)).
// The operand is found in result itself, which keeps this frame small in
// deep recursion; the caller's value waits aside meanwhile: a form that
// writes no value (HELP, RETURN) must not hand it on as the operand, and a
// failure leaves it as it was.
template <OPCODES op>
void run_arith_fixnum_form(interp& I, const code& c, CELL& result) {
    const code& b = *c.part[1];
    CELL caller(static_cast<CELL&&>(result));
    b.run(I, b, result);
    if (!halted(I)) [[likely]] {
        if (result.TAG == SYMTYPE::FIXNUM) [[likely]] {
            result.put_intval(fixnum_result<op>(c.part[0]->value.INTVAL, result.INTVAL));
            return;
        }
        arith_fixnum_then<op>(I, c.part[0]->value, result, result);
        if (!halted(I)) return;
        if (!I.EXIT_CODE) failed_form(I, c.node->VALUE);
    } else {
        failed_form(I, c.part[1]->node->VALUE);
    }
    result = static_cast<CELL&&>(caller);
}

// (op a b) for + - *, with two FIXNUM leaves read in place.
template <OPCODES op>
void run_arith(interp& I, const code& c, CELL& result) {
    const CELL* x = leaf_value(*c.part[0]);
    const CELL* y = leaf_value(*c.part[1]);
    if (x && y && x->TAG == SYMTYPE::FIXNUM && y->TAG == SYMTYPE::FIXNUM) [[likely]]
        result.set_fixnum(fixnum_result<op>(x->INTVAL, y->INTVAL));
    else
        arith_general<op>(I, c, result);
}

// A comparison of two leaves; anything but two FIXNUMs goes the general
// way (reading a leaf again changes nothing).
void run_relation(interp& I, const code& c, CELL& result) {
    bool holds;
    if (leaf_relation(c, holds)) {
        result = CELL::truth(holds);
        return;
    }
    EVAL(I, c.node, result);
    if (!I.EXIT_CODE) [[unlikely]] failed_form(I, c.node->VALUE);
}

// The value of an operand: read in place when it is a leaf, else run into
// scratch. Null when running it failed.
inline const CELL* operand_value(interp& I, const code& c, CELL& scratch) {
    if (const CELL* v = leaf_value(c)) return v;
    c.run(I, c, scratch);
    return halted(I) ? nullptr : &scratch;
}

// (EQ a b): the first operand is copied unless it is a constant, since
// running the second may change it; the second is read in place.
void run_eq(interp& I, const code& c, CELL& result) {
    const code& a = *c.part[0];
    CELL x;
    const CELL* first = &a.value;
    if (a.kind != code_kind::constant) {
        a.run(I, a, x);
        if (halted(I)) [[unlikely]] return failed_form(I, c.part[0]->node->VALUE);
        first = &x;
    }
    CELL scratch;
    if (const CELL* second = operand_value(I, *c.part[1], scratch)) result = CELL::truth(is_eq(*first, *second));
}

// TYPE-OF, its operand read in place where it is a leaf.
void run_type_of(interp& I, const code& c, CELL& result) {
    CELL scratch;
    if (const CELL* x = operand_value(I, *c.part[0], scratch)) result = CELL::id(type_name(I, x->TAG));
}

// COERCE to a type named by a quoted constant: its operand read in place,
// since nothing runs after it.
void run_coerce(interp& I, const code& c, CELL& result) {
    CELL scratch;
    if (const CELL* x = operand_value(I, *c.part[0], scratch)) coerce_to(I, *x, static_cast<SYMTYPE>(c.fixnum), result);
}

// CAR and CDR of a form to be run.
template <void (*Of)(interp&, const CELL&, CELL&)>
void run_part(interp& I, const code& c, CELL& result) {
    CELL scratch;
    take_part<Of>(I, operand_value(I, *c.part[0], scratch), result);
}

// CAR or CDR of a leaf that holds no list, or of an unbound name: the
// general way, and the form the where-lines name.
template <void (*Of)(interp&, const CELL&, CELL&)>
[[gnu::cold, gnu::noinline]] void part_of_leaf_failed(interp& I, const code& c, CELL& result) {
    run_part<Of>(I, c, result);
    if (!I.EXIT_CODE) failed_form(I, c.node->VALUE);
}

// CAR or CDR of a constant or a variable, such as (CAR X): read in place.
template <void (*Of)(interp&, const CELL&, CELL&)>
void run_part_of_leaf(interp& I, const code& c, CELL& result) {
    const CELL* x = leaf_value(*c.part[0]);
    if (x && x->TAG == SYMTYPE::LST) [[likely]]
        return Of(I, *x, result);
    part_of_leaf_failed<Of>(I, c, result);
}

// LIST with its operand count from the analysis.
void run_list(interp& I, const code& c, CELL& result) {
    if (stack_exhausted(I)) return;
    list_of(I, operands(c.node->VALUE.FIRST->NEXT, c.args.data()), static_cast<size_t>(c.count), result);
}

// CONS empties the cell only where it fails: nothing reads the caller's cell
// before, and a CONS that succeeds overwrites it.
void run_cons(interp& I, const code& c, CELL& result) {
    const code& a = *c.part[0];
    CELL x;
    if (const CELL* v = leaf_value(a)) {
        x = *v;
    } else {
        a.run(I, a, x);
        if (halted(I)) [[unlikely]] {
            failed_form(I, c.part[0]->node->VALUE);
            return result.clear();
        }
    }
    CELL scratch;
    const CELL* y = operand_value(I, *c.part[1], scratch);
    if (!y || y->TAG != SYMTYPE::LST) [[unlikely]] {
        result.clear();
        if (y) {
            cons_needs_list(I);
            failed_form(I, c.node->VALUE);
        }
        return;
    }
    cons_of(I, x, *y, result);
}

// A constant or a variable: where a path starts.
bool is_root_leaf(const code& c) { return c.kind == code_kind::constant || c.kind == code_kind::variable; }

bool is_leaf(const code& c) { return is_root_leaf(c) || c.kind == code_kind::path; }

template <OPCODES op>
code_run arith_run(const code& a, const code& b) {
    const bool b_fixnum = b.kind == code_kind::constant && b.value.TAG == SYMTYPE::FIXNUM;
    const bool a_fixnum = a.kind == code_kind::constant && a.value.TAG == SYMTYPE::FIXNUM;
    if (a.kind == code_kind::variable && b_fixnum) return run_arith_variable_fixnum<op>;
    if (a_fixnum && !is_root_leaf(b)) return run_arith_fixnum_form<op>;
    if (!is_leaf(a) || !is_leaf(b)) return arith_general<op>;
    return run_arith<op>;
}

// EQ of two leaves, or of the TYPE-OF of a leaf and a leaf, decided in place;
// anything else (an unbound name, a path that meets no list) the general way.
template <code_kind kind>
void run_eq_leaves(interp& I, const code& c, CELL& result) {
    bool holds;
    if (leaf_eq<kind>(I, c, holds)) [[likely]]
        result = CELL::truth(holds);
    else
        run_eq(I, c, result);
}

// A path such as (CAR (CDR X)) read in place; where a step meets no list,
// the steps are run one by one as written, as CAR and CDR report.
void run_path(interp& I, const code& c, CELL& result) {
    if (const CELL* x = path_value(c)) [[likely]] {
        result = *x;
        return;
    }
    if (is_root_leaf(*c.part[0]))
        part_of_leaf_failed<car_of>(I, c, result);
    else
        run_part<car_of>(I, c, result);
}

}  // namespace

template <OPCODES op>
bool specialise_arith(code& c) {
    if (c.args.size() != 2) return false;
    const code& a = *c.args[0];
    const code& b = *c.args[1];
    c.part[0] = &a;
    c.part[1] = &b;
    c.run = arith_run<op>(a, b);
    if (op != OPCODES::TIMES && a.kind == code_kind::variable && b.kind == code_kind::constant &&
        b.value.TAG == SYMTYPE::FIXNUM) {
        // (- N k) is (+ N -k) in 16-bit arithmetic.
        c.kind = code_kind::variable_offset;
        c.offset = op == OPCODES::PLUS ? b.value.INTVAL : -int32_t{b.value.INTVAL};
    }
    return true;
}

template <OPCODES op>
bool specialise_relation(code& c) {
    if (c.args.size() != 2) return false;
    const code& a = *c.args[0];
    const code& b = *c.args[1];
    if (!is_leaf(a) || !is_leaf(b)) return false;
    c.run = run_relation;
    c.kind = code_kind::relation;
    if (a.kind == code_kind::variable && b.kind == code_kind::constant && b.value.TAG == SYMTYPE::FIXNUM) {
        c.kind = code_kind::relation_variable_fixnum;
        c.fixnum = b.value.INTVAL;
    } else if (a.kind == code_kind::variable && b.kind == code_kind::variable) {
        c.kind = code_kind::relation_variables;
    }
    c.outcomes = relation_outcomes(op);
    c.part[0] = &a;
    c.part[1] = &b;
    return true;
}

bool specialise_eq(code& c) {
    if (c.args.size() != 2) return false;
    const code& a = *c.args[0];
    const code& b = *c.args[1];
    c.part[0] = &a;
    c.part[1] = &b;
    c.run = run_eq;
    if (!is_leaf(b)) return true;
    if (is_leaf(a)) {
        c.kind = code_kind::eq;
        c.run = run_eq_leaves<code_kind::eq>;
    } else if (a.run == run_type_of && is_leaf(*a.part[0])) {
        c.kind = code_kind::eq_type_of;
        c.run = run_eq_leaves<code_kind::eq_type_of>;
    }
    return true;
}

// Operands past the ones CAR, CDR and CONS take are never evaluated.
template <OPCODES op>
bool specialise_part(code& c) {
    if (c.args.empty()) return false;
    const code& a = *c.args[0];
    c.part[0] = &a;
    if (is_leaf(a)) c.run = op == OPCODES::CAR ? run_part_of_leaf<car_of> : run_part_of_leaf<cdr_of>;
    else c.run = op == OPCODES::CAR ? run_part<car_of> : run_part<cdr_of>;
    // A step more from a constant or a variable: a CAR at the end of the
    // steps is a path, read in place.
    const bool from_leaf = is_root_leaf(a);
    if (!from_leaf && (a.path_length == 0 || a.path_length >= 8)) return true;
    c.part[2] = from_leaf ? &a : a.part[2];
    c.path_length = from_leaf ? 1 : a.path_length + 1;
    c.path_cdrs = from_leaf ? 0 : a.path_cdrs;
    if (op == OPCODES::CDR) c.path_cdrs |= 1u << (c.path_length - 1);
    if (op == OPCODES::CAR) {
        c.kind = code_kind::path;
        c.run = run_path;
    }
    return true;
}

// Operands past TYPE-OF's one are never evaluated.
bool specialise_type_of(code& c) {
    if (c.args.empty()) return false;
    c.part[0] = c.args[0];
    c.run = run_type_of;
    return true;
}

// The type is found once, when the call is analysed; a name that is no type
// is left to the general way and its message (coerce_to reports a type it
// cannot make). Operands past COERCE's two are never evaluated.
bool specialise_coerce(code& c) {
    if (c.args.size() < 2 || c.args[1]->kind != code_kind::constant) return false;
    const CELL& type = c.args[1]->value;
    SYMTYPE target;
    if (type.TAG != SYMTYPE::ID || !GETTYPE(type.SYM->name->view(), target)) return false;
    c.part[0] = c.args[0];
    c.fixnum = static_cast<int16_t>(target);
    c.run = run_coerce;
    return true;
}

bool specialise_cons(code& c) {
    if (c.args.size() < 2) return false;
    c.part[0] = c.args[0];
    c.part[1] = c.args[1];
    c.run = run_cons;
    return true;
}

// LIST knows its number of operands from the analysis.
bool specialise_list(code& c) {
    c.count = static_cast<int>(c.args.size());
    c.run = run_list;
    return true;
}

template bool specialise_arith<OPCODES::PLUS>(code&);
template bool specialise_arith<OPCODES::MINUS>(code&);
template bool specialise_arith<OPCODES::TIMES>(code&);
template bool specialise_relation<OPCODES::NUM_EQ>(code&);
template bool specialise_relation<OPCODES::NUM_NE>(code&);
template bool specialise_relation<OPCODES::NUM_LT>(code&);
template bool specialise_relation<OPCODES::NUM_GT>(code&);
template bool specialise_relation<OPCODES::NUM_LE>(code&);
template bool specialise_relation<OPCODES::NUM_GE>(code&);
template bool specialise_part<OPCODES::CAR>(code&);
template bool specialise_part<OPCODES::CDR>(code&);

}  // namespace tarvo
