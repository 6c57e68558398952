// DEFUN, DEFMACRO, LAMBDA and the call of a user function or macro.
#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "eval/compiled.h"
#include "eval/form_support.h"
#include "eval/forms.h"
#include "eval/function_table.h"
#include "eval/where.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

void DEFUN(interp& I, CELLLIST* args, CELL& result, bool macro) {
    if (chain_length(args) < 3) {
        ERROR(I, "DEFUN needs three parameters");
        return;
    }
    const CELL& name = args->VALUE;
    const CELL& params = args->NEXT->VALUE;
    const CELL& body = args->NEXT->NEXT->VALUE;
    if (name.TAG != SYMTYPE::ID) {
        ERROR(I, "First parameter of DEFUN must be the function identifier");
        return;
    }
    result = name;
    if (params.TAG != SYMTYPE::LST) {
        ERROR(I, "Second parameter of DEFUN must be parameter list");
        return;
    }
    if (body.TAG != SYMTYPE::LST) {
        ERROR(I, "Third parameter of DEFUN must be a list");
        return;
    }
    FUNCTABLE* entry = new FUNCTABLE;
    entry->name = name.SYM;
    entry->params = params;
    entry->body = body;
    entry->macro = macro;
    PUSHFUNC(I, entry);
}

void LAMBDA(interp& I, CELLLIST* args, CELL& result) {
    result = CELL::id(I.sym_anonym);
    // (LAMBDA params body) is (DEFUN ANONYM: params body). The node lives only
    // for the call; DEFUN keeps copies of what it needs.
    CELLLIST named;
    named.VALUE = CELL::id(I.sym_anonym);
    named.NEXT = args;
    DEFUN(I, &named, result, false);
}

namespace {

[[gnu::cold, gnu::noinline]] void undefined_function(interp& I, symbol* name) {
    std::string msg("Undefined function ");
    msg += name->name->view();
    ERROR(I, msg);
}


// The arguments of a call as written, evaluated in turn.
struct form_arguments {
    CELLLIST* next;
    void eval(interp& I, CELL& value) {
        eval_quick(I, next, value);
        next = next->NEXT;
    }
};

// Runs the analysed body of the function; a body that is a leaf is read in place.
inline void run_body_of(interp& I, FUNCTABLE* entry, CELL& result) {
    compiled_body* body = entry->compiled;
    const code& root = *body->root;
    if (const CELL* v = constant_or_variable_value(root)) {
        result = *v;
        return;
    }
    retain(body);  // the body may redefine its own function
    root.run(I, root, result);
    release(body);
}

// A macro call once its parameters are bound: the expansion is made at every
// call, by the analysed body, and runs once, as it stands, while they are
// still bound.
inline void expand_and_run(interp& I, FUNCTABLE* entry, CELL& result) {
    CELLLIST expansion;
    run_body_of(I, entry, expansion.VALUE);
    if (I.EXIT_CODE) EVAL(I, &expansion, result);
}

[[gnu::noinline]] void run_body_noting_failure(interp& I, FUNCTABLE* entry, CELL& result) {
    char frame;  // where this call stands on the machine stack
    run_body_of(I, entry, result);
    if (!I.EXIT_CODE) [[unlikely]] unwound_call(I, entry, &frame);
}

// The body of a call without parameters. A body that is a leaf is read in
// place and cannot fail; any other joins the where-lines as an error passes.
inline void run_body_without_parameters(interp& I, FUNCTABLE* entry, CELL& result) {
    if (const CELL* v = constant_or_variable_value(*entry->compiled->root)) {
        result = *v;
        return;
    }
    run_body_noting_failure(I, entry, result);
}

// An analysed argument's value, evaluated into an empty cell; false, the
// argument noted as the form that failed, when that failed.
inline bool argument_value(interp& I, const code& c, CELL& into) {
    if (const CELL* v = constant_or_variable_value(c)) into = *v;
    else if (!offset_value(c, into)) c.run(I, c, into);
    if (halted(I)) [[unlikely]] {
        failed_form(I, c.node->VALUE);
        return false;
    }
    return true;
}

// A call of a function whose parameters are N plain names, with as many
// arguments: what INITPARAM would do, without its general bookkeeping.
// Kept small: deep recursion runs through this frame. The binding records
// live in this frame: every way out of the call passes the unbinding at its
// end, so nothing can see them once it returns.
template <int N, typename Arguments>
[[gnu::noinline]] void call_plain(interp& I, FUNCTABLE* entry, Arguments args, CELL& result) {
    if (stack_exhausted(I)) return;
    if constexpr (N == 0) {
        run_body_without_parameters(I, entry, result);
    } else {
        // The function stands beside the bindings for the where-lines of an error.
        parameter_frame<N> frame;
        frame.entry = entry;
        VARTABLE (&bound)[N] = frame.bound;
        // The names are taken first: an argument may redefine the function.
        CELLLIST* par = entry->params.FIRST;
#pragma GCC unroll 8
        for (int i = 0; i < N; ++i, par = par->NEXT) bound[i].name = par->VALUE.SYM;
#pragma GCC unroll 8
        for (int i = 0; i < N; ++i) {
            if constexpr (std::is_same_v<Arguments, const code* const*>) {
                if (!argument_value(I, *args[i], bound[i].value)) return;  // nothing was bound
            } else {
                args.eval(I, bound[i].value);
                if (halted(I)) [[unlikely]] return;  // nothing was bound
            }
        }
        bind_in_frame(I, bound);
        run_body_of(I, entry, result);
        unbind_in_frame(I, bound);
    }
}

// A call of a function with &OPTIONAL or &REST sections whose arguments
// bind without a count error into R records: those INITPARAM would bind, in
// the same order and with the same values, kept in this frame as a plain
// call keeps its own. Past the arguments for the named parameters, the next
// record takes the list of the remaining arguments (empty when none remain).
template <int R>
[[gnu::noinline]] void call_marked_in_frame(interp& I, FUNCTABLE* entry, const code* const* args, int count,
                                            CELL& result) {
    if (stack_exhausted(I)) return;
    const marked_params shape = entry->marked;
    parameter_frame<R> frame;
    frame.entry = entry;
    VARTABLE (&bound)[R] = frame.bound;
    // The names are taken first (an argument may redefine the function),
    // passing over the markers where the shape has them.
    CELLLIST* par = entry->params.FIRST;
#pragma GCC unroll 8
    for (int i = 0; i < R; ++i, par = par->NEXT) {
        if (i == shape.required && shape.has_optional) par = par->NEXT;
        if (i == shape.required + shape.optional && shape.rest) par = par->NEXT;
        bound[i].name = par->VALUE.SYM;
    }
    const int from_arguments = std::min(count, shape.required + shape.optional);
    for (int i = 0; i < from_arguments; ++i)
        if (!argument_value(I, *args[i], bound[i].value)) return;  // nothing was bound
    if (R > from_arguments) {
        CELLLIST* head = count > from_arguments ? new_nodes(static_cast<size_t>(count - from_arguments)) : nullptr;
        CELLLIST* node = head;
        for (int i = from_arguments; i < count; ++i, node = node->NEXT) {
            if (!argument_value(I, *args[i], node->VALUE)) {
                release(head);
                return;
            }
        }
        bound[from_arguments].value = CELL::list_adopt(head);
    }
    bind_in_frame(I, bound);
    run_body_of(I, entry, result);
    unbind_in_frame(I, bound);
}

template <int... R>
constexpr std::array<void (*)(interp&, FUNCTABLE*, const code* const*, int, CELL&), sizeof...(R)> marked_calls(
    std::integer_sequence<int, R...>) {
    return {call_marked_in_frame<R + 1>...};
}

constexpr auto call_marked_of = marked_calls(std::make_integer_sequence<int, max_simple_arity>());

// A call of a macro whose parameters are N plain names, with as many forms:
// what the general call does for it, its records kept in this frame. The
// expansion is made by the analysed body and run as it stands, both while
// the parameters are bound.
template <int N>
[[gnu::noinline]] void expand_in_frame(interp& I, FUNCTABLE* entry, CELLLIST* forms, CELL& result) {
    if (stack_exhausted(I)) return;
    parameter_frame<N> frame;
    frame.entry = entry;
    VARTABLE (&bound)[N] = frame.bound;
    CELLLIST* par = entry->params.FIRST;
#pragma GCC unroll 8
    for (int i = 0; i < N; ++i, par = par->NEXT, forms = forms->NEXT) {
        bound[i].name = par->VALUE.SYM;
        bound[i].value = forms->VALUE;
    }
    bind_in_frame(I, bound);
    expand_and_run(I, entry, result);
    unbind_in_frame(I, bound);
}

template <int N>
void call_simple(interp& I, FUNCTABLE* entry, CELLLIST* args, CELL& result) {
    call_plain<N>(I, entry, form_arguments{args}, result);
}

using simple_call = void (*)(interp&, FUNCTABLE*, CELLLIST*, CELL&);

template <int... N>
constexpr std::array<simple_call, sizeof...(N)> simple_calls(std::integer_sequence<int, N...>) {
    return {call_simple<N>...};
}

template <int... N>
constexpr std::array<simple_call, sizeof...(N)> expansions(std::integer_sequence<int, N...>) {
    return {expand_in_frame<N + 1>...};
}

constexpr auto call_simple_of = simple_calls(std::make_integer_sequence<int, max_simple_arity + 1>());
constexpr auto expand_of = expansions(std::make_integer_sequence<int, max_simple_arity>());

using analysed_call = void (*)(interp&, FUNCTABLE*, const code* const*, CELL&);

template <int... N>
constexpr std::array<analysed_call, sizeof...(N)> analysed_calls(std::integer_sequence<int, N...>) {
    return {call_plain<N, const code* const*>...};
}

constexpr auto call_analysed_of = analysed_calls(std::make_integer_sequence<int, max_simple_arity + 1>());

bool has_arity(const CELLLIST* args, int n) {
    for (; n > 0; --n, args = args->NEXT)
        if (!args) return false;
    return !args;
}

[[gnu::noinline]] void call_general(interp& I, FUNCTABLE* entry, CELLLIST* p, CELL& result) {
    // An argument may redefine the function: the parameter list is held while
    // binding, and the body is taken once the parameters are bound.
    const bool macro = entry->macro;
    CELL params = entry->params;
    LOCALVAR* locals = nullptr;
    call_noted noted(I, entry, p, &locals);
    INITPARAM(I, params.FIRST, p->NEXT, macro, locals);
    // A failure while binding (a count that does not match) is the call's own.
    if (!I.EXIT_CODE) [[unlikely]] failed_call(I, p);
    if (I.EXIT_CODE) {
        if (macro) expand_and_run(I, entry, result);
        else run_body_of(I, entry, result);
    }
    DISPOSEALL(I, locals);
}


}  // namespace

analysed_call analysed_call_for(int n) { return call_analysed_of[static_cast<size_t>(n)]; }

void call_marked(interp& I, FUNCTABLE* entry, const code* const* args, int count, int records, CELL& result) {
    call_marked_of[static_cast<size_t>(records - 1)](I, entry, args, count, result);
}

void EVAL_FUNC(interp& I, CELLLIST* p, CELL& result) {
    FUNCTABLE* entry;
    if (!INTABLE(p->VALUE.SYM, entry)) {
        undefined_function(I, p->VALUE.SYM);
        return;
    }
    // Both paths are calls of their own, so this frame stays out of deep recursion.
    if (entry->simple_arity >= 0 && has_arity(p->NEXT, entry->simple_arity))
        call_simple_of[entry->simple_arity](I, entry, p->NEXT, result);
    else if (entry->macro_arity > 0 && has_arity(p->NEXT, entry->macro_arity))
        expand_of[static_cast<size_t>(entry->macro_arity - 1)](I, entry, p->NEXT, result);
    else
        call_general(I, entry, p, result);
}

void eval_as_body(interp& I, CELLLIST* p, CELL& result) {
    FUNCTABLE entry;
    entry.name = I.sym_anonym;
    entry.simple_arity = 0;
    // The form's own node holds the analysis: a copy would count as memory in use.
    retain(p);
    entry.compiled = compile_node(I, p);
    analysed_call_for(0)(I, &entry, nullptr, result);
}

}  // namespace tarvo
