#include "eval/compiled.h"

#include "eval/eval.h"
#include "eval/form_support.h"
#include "eval/forms.h"
#include "eval/function_table.h"
#include "eval/where.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Forms nested deeper than this inside one body are left to the general way,
// so analysing a body never recurses far.
constexpr int max_depth = 48;

void run_general(interp& I, const code& c, CELL& result) { EVAL(I, c.node, result); }

void run_constant(interp&, const code& c, CELL& result) { result = c.value; }

void run_variable(interp& I, const code& c, CELL& result) {
    if (VARTABLE* v = c.sym->binding) [[likely]]
        result = v->value;
    else
        LOOKUP(I, c.sym, result);
}

// The IFs below decide their test in place and take the branch IF takes for
// it; the form was checked when analysed. Each takes its branch as a tail
// call, so recursion through IF costs no frame here.
inline void run_branch(interp& I, const code& c, bool holds, CELL& result) {
    if_branch(I, c.part, holds, result);
}

// An IF whose test must be run, or whose test's leaves hold other values:
// IF's one implementation, with its forms analysed.
[[gnu::noinline]] void if_general(interp& I, const code& c, CELL& result) {
    if_of(I, c.node->VALUE.FIRST->NEXT, c.part, result);
}

// The test is a variable.
void run_if_variable(interp& I, const code& c, CELL& result) {
    const VARTABLE* v = c.part[0]->sym->binding;
    if (!v) [[unlikely]] return if_general(I, c, result);
    run_branch(I, c, !is_false(v->value), result);
}

// The IFs below have a routine per comparison, with its outcomes known at
// compile time, so that each is a single test. This one: the test compares
// a variable with a FIXNUM constant.
template <uint8_t outcomes>
void run_if_variable_fixnum(interp& I, const code& c, CELL& result) {
    const code& test = *c.part[0];
    const VARTABLE* v = test.part[0]->sym->binding;
    if (!v || v->value.TAG != SYMTYPE::FIXNUM) [[unlikely]] return if_general(I, c, result);
    run_branch(I, c, relation_holds<outcomes, int32_t>(v->value.INTVAL, test.fixnum), result);
}

// The test compares two variables.
template <uint8_t outcomes>
void run_if_variables(interp& I, const code& c, CELL& result) {
    const code& test = *c.part[0];
    const VARTABLE* x = test.part[0]->sym->binding;
    const VARTABLE* y = test.part[1]->sym->binding;
    if (!x || !y || x->value.TAG != SYMTYPE::FIXNUM || y->value.TAG != SYMTYPE::FIXNUM) [[unlikely]]
        return if_general(I, c, result);
    run_branch(I, c, relation_holds<outcomes, int32_t>(x->value.INTVAL, y->value.INTVAL), result);
}

template <uint8_t outcomes>
code_run if_comparison_for(const code& test) {
    if (test.kind == code_kind::relation_variables) return run_if_variables<outcomes>;
    return run_if_variable_fixnum<outcomes>;
}

// The IF routine for a test comparing a variable with a FIXNUM constant or
// two variables.
code_run if_comparison(const code& test) {
    switch (test.outcomes) {
    case 01: return if_comparison_for<01>(test);
    case 02: return if_comparison_for<02>(test);
    case 03: return if_comparison_for<03>(test);
    case 04: return if_comparison_for<04>(test);
    case 05: return if_comparison_for<05>(test);
    default: return if_comparison_for<06>(test);
    }
}

// The test compares two other leaves.
void run_if_relation(interp& I, const code& c, CELL& result) {
    bool holds;
    if (!leaf_relation(*c.part[0], holds)) [[unlikely]] return if_general(I, c, result);
    run_branch(I, c, holds, result);
}

// The test is an EQ of leaves, or of the TYPE-OF of a leaf and a leaf.
template <code_kind kind>
void run_if_eq(interp& I, const code& c, CELL& result) {
    bool holds;
    if (!leaf_eq<kind>(I, *c.part[0], holds)) [[unlikely]] return if_general(I, c, result);
    run_branch(I, c, holds, result);
}

// Macros, other parameter lists, undefined names.
[[gnu::noinline]] void call_general(interp& I, const code& c, CELL& result) {
    if (!stack_exhausted(I)) EVAL_FUNC(I, c.node->VALUE.FIRST, result);
    if (!I.EXIT_CODE) [[unlikely]] failed_form(I, c.node->VALUE);
}

// A tail call either way, so deep recursion adds no frame here; the call
// routine checks the stack itself.
void run_call(interp& I, const code& c, CELL& result) {
    FUNCTABLE* entry = c.sym->function;
    if (entry && entry->simple_arity == c.count) [[likely]]
        return c.call(I, entry, c.args.data(), result);
    if (entry) {
        if (const int records = entry->marked.records_for(c.count); records > 0)
            return call_marked(I, entry, c.args.data(), c.count, records, result);
    }
    call_general(I, c, result);
}

// Any other operator that evaluates its operands: its one implementation,
// with the operands analysed.
void run_operator(interp& I, const code& c, CELL& result) {
    if (stack_exhausted(I)) return;
    c.op(I, operands(c.node->VALUE.FIRST->NEXT, c.args.data()), result);
}

// COND, its tests and forms analysed.
void run_cond(interp& I, const code& c, CELL& result) {
    if (stack_exhausted(I)) return;
    cond_of(I, c.node->VALUE.FIRST->NEXT, c.args.data(), result);
}

// The same, its clauses found well formed when analysed: the form as written
// is not walked again.
void run_cond_analysed(interp& I, const code& c, CELL& result) {
    if (stack_exhausted(I)) return;
    cond_analysed(I, c.args.data(), c.args.data() + c.args.size(), result);
}

// LET*, its value forms and body analysed; plain: its binding list was
// found well formed when analysed.
template <bool plain>
void run_let_star(interp& I, const code& c, CELL& result) {
    let_star_of(I, c.node->VALUE.FIRST->NEXT, c.args.data(), c.body.data(), result, plain);
}

// DO and DO*, the forms of each pass analysed (the start runs once, as written).
template <bool sequential>
void run_do(interp& I, const code& c, CELL& result) {
    const do_codes codes{c.args.data(), {c.part[0], c.part[1]}, c.body.data()};
    EVAL_DO(I, c.node->VALUE.FIRST->NEXT, result, sequential, &codes);
}

// LET, its value forms and body analysed, as LET* above.
template <bool plain>
void run_let(interp& I, const code& c, CELL& result) {
    let_of(I, c.node->VALUE.FIRST->NEXT, c.args.data(), c.body.data(), result, plain);
}

// The loops, their header's form and body analysed.
void run_loop(interp& I, const code& c, CELL& result) {
    loop_of(I, c.node->VALUE.FIRST->NEXT, c.args.data(), result);
}

void run_dotimes(interp& I, const code& c, CELL& result) {
    dotimes_of(I, c.node->VALUE.FIRST->NEXT, c.args.data(), result);
}

void run_dolist(interp& I, const code& c, CELL& result) {
    dolist_of(I, c.node->VALUE.FIRST->NEXT, c.args.data(), result);
}

// CATCH and THROW, their forms analysed.
void run_catch(interp& I, const code& c, CELL& result) {
    catch_of(I, c.node->VALUE.FIRST->NEXT, c.args.data(), result);
}

void run_throw(interp& I, const code& c, CELL&) { throw_of(I, c.node->VALUE.FIRST->NEXT, c.args.data()); }

// SETQ, its form checked when analysed and its value form analysed.
// for_effect: a form of a loop's body, whose value nobody reads.
template <bool for_effect>
void run_setq(interp& I, const code& c, CELL& result) {
    const code& form = *c.part[0];
    assign<for_effect>(I, c.sym, [&](CELL& value) { form.run(I, form, value); }, result);
}

code_run if_run(const code& test) {
    switch (test.kind) {
    case code_kind::variable: return run_if_variable;
    case code_kind::relation_variable_fixnum:
    case code_kind::relation_variables: return if_comparison(test);
    case code_kind::relation: return run_if_relation;
    case code_kind::eq: return run_if_eq<code_kind::eq>;
    case code_kind::eq_type_of: return run_if_eq<code_kind::eq_type_of>;
    default: return if_general;
    }
}

class analyser {
public:
    analyser(const interp& I, compiled_body& b) : I_(I), body_(b) {}

    code* form(CELLLIST* node, int depth) {
        code& c = make(node);
        const CELL& f = node->VALUE;
        switch (f.TAG) {
        case SYMTYPE::FIXNUM: case SYMTYPE::CHAR: case SYMTYPE::FLOAT: case SYMTYPE::RATIO:
        case SYMTYPE::STRING: case SYMTYPE::FILE_T:
            return constant(c, f);
        case SYMTYPE::SPEC:
            return constant(c, f.BOOLVAL ? f : CELL::empty_list());
        case SYMTYPE::ID:
            c.run = run_variable;
            c.kind = code_kind::variable;
            c.sym = f.SYM;
            return &c;
        case SYMTYPE::LST:
            if (!f.FIRST) return constant(c, f);
            if (depth < max_depth) list_form(c, f.FIRST, depth + 1);
            return &c;
        default:
            return &c;  // NULL and operators standing alone
        }
    }

private:
    code& make(CELLLIST* node) {
        code& c = body_.codes.emplace_back();
        c.run = run_general;
        c.node = node;
        return c;
    }

    static code* constant(code& c, const CELL& value) {
        c.run = run_constant;
        c.kind = code_kind::constant;
        c.value = value;
        return &c;
    }

    static int count(const CELLLIST* args) {
        int n = 0;
        for (; args; args = args->NEXT) ++n;
        return n;
    }

    void list_form(code& c, CELLLIST* head, int depth) {
        CELLLIST* args = head->NEXT;
        const int n = count(args);
        if (head->VALUE.TAG == SYMTYPE::ID) {
            if (n > max_simple_arity) return;
            c.run = run_call;
            c.sym = head->VALUE.SYM;
            c.count = n;
            c.call = analysed_call_for(n);
            for (CELLLIST* a = args; a; a = a->NEXT) c.args.push_back(form(a, depth));
            return;
        }
        if (head->VALUE.TAG != SYMTYPE::OP) return;
        const OPCODES op = head->VALUE.OPCODE;
        if (op == OPCODES::QUOTE && n == 1) {
            constant(c, args->VALUE);
            return;
        }
        if (op == OPCODES::IF && n >= 3) {
            // Extra forms after the else branch are never evaluated.
            const code* test = form(args, depth);
            const code* then = form(args->NEXT, depth);
            const code* otherwise = form(args->NEXT->NEXT, depth);
            if (test->kind == code_kind::constant) {
                // The test's value is known: the IF is its branch.
                const code* branch = is_false(test->value) ? otherwise : then;
                c = *branch;
                return;
            }
            c.run = if_run(*test);
            c.part[0] = test;
            c.part[1] = then;
            c.part[2] = otherwise;
            return;
        }
        if ((op == OPCODES::LET || op == OPCODES::LET_STAR) && n >= 2 && args->VALUE.TAG == SYMTYPE::LST)
            return binding_form(c, args, depth, op == OPCODES::LET);
        if (op == OPCODES::COND) return cond_form(c, args, depth);
        if ((op == OPCODES::DO || op == OPCODES::DO_STAR) && do_form(c, args, depth)) {
            c.run = op == OPCODES::DO ? run_do<false> : run_do<true>;
            return;
        }
        if (op == OPCODES::DOTIMES && loop_form(c, args, depth, run_dotimes)) return;
        if ((op == OPCODES::DOLIST || op == OPCODES::DOLOOP) && loop_form(c, args, depth, run_dolist)) return;
        if (op == OPCODES::LOOP) {
            // The body's forms write the caller's cell: their values are read.
            sequence(c.args, args, depth);
            c.args.push_back(nullptr);  // the end of the body
            c.run = run_loop;
            return;
        }
        if (op == OPCODES::CATCH || op == OPCODES::THROW) {
            sequence(c.args, args, depth);
            c.run = op == OPCODES::CATCH ? run_catch : run_throw;
            return;
        }
        // Operands past the ones these take are never evaluated.
        if (op == OPCODES::SETQ && n >= 2 && args->VALUE.TAG == SYMTYPE::ID) {
            c.sym = args->VALUE.SYM;
            c.part[0] = form(args->NEXT, depth);
            c.run = run_setq<false>;
            return;
        }
        operator_call(c, op, args, depth);
    }

    // An operator that evaluates its operands runs its own implementation
    // over them analysed, or the routine it chooses for the shape of the
    // call; the others read their operands as written.
    void operator_call(code& c, OPCODES op, CELLLIST* args, int depth) {
        const operator_entry& entry = operator_table[static_cast<size_t>(op)];
        if (!entry.evaluates_operands) return;
        sequence(c.args, args, depth);
        if (entry.specialise && entry.specialise(c)) return;
        runs_operator(c, op);
    }

    // c, its operands analysed into c.args, runs the operator's implementation.
    static void runs_operator(code& c, OPCODES op) {
        c.op = operator_table[static_cast<size_t>(op)].run;
        c.run = run_operator;
    }

    void sequence(std::vector<const code*>& out, CELLLIST* forms, int depth) {
        for (; forms; forms = forms->NEXT) out.push_back(form(forms, depth));
    }

    // The body of a loop, whose forms' values are never read.
    void loop_body(std::vector<const code*>& out, CELLLIST* forms, int depth) {
        for (; forms; forms = forms->NEXT) {
            code* c = form(forms, depth);
            if (c->run == run_setq<false>) c->run = run_setq<true>;
            out.push_back(c);
        }
    }

    // COND: the test and the form after it of each clause, a pair of codes
    // per clause (null where the clause has none; COND reports that itself).
    void cond_form(code& c, CELLLIST* args, int depth) {
        bool well_formed = args && args->NEXT;  // COND wants two clauses at least
        for (CELLLIST* clause = args; clause; clause = clause->NEXT) {
            CELLLIST* test = clause->VALUE.TAG == SYMTYPE::LST ? clause->VALUE.FIRST : nullptr;
            if (!test) well_formed = false;
            c.args.push_back(test ? form(test, depth) : nullptr);
            c.args.push_back(test && test->NEXT ? form(test->NEXT, depth) : nullptr);
        }
        c.run = well_formed ? run_cond_analysed : run_cond;
    }

    // LET and LET*: the value form of each binding element (null where it
    // has none; they report a bad element themselves), then the body.
    void binding_form(code& c, CELLLIST* args, int depth, bool parallel) {
        for (CELLLIST* e = args->VALUE.FIRST; e; e = e->NEXT) {
            const CELL& element = e->VALUE;
            CELLLIST* value_form = element.TAG == SYMTYPE::LST && element.FIRST ? element.FIRST->NEXT : nullptr;
            c.args.push_back(value_form ? form(value_form, depth) : nullptr);
        }
        sequence(c.body, args->NEXT, depth);
        const bool plain = plain_bindings(I_, args);
        if (parallel) c.run = plain ? run_let<true> : run_let<false>;
        else c.run = plain ? run_let_star<true> : run_let_star<false>;
    }

    // A DO or DO* whose variables and end clause are well formed: the step
    // forms in order, the end test and result form, the body.
    bool do_form(code& c, CELLLIST* args, int depth) {
        if (!args || !args->NEXT || !args->NEXT->NEXT) return false;
        const CELL& variables = args->VALUE;
        const CELL& end_clause = args->NEXT->VALUE;
        if (variables.TAG != SYMTYPE::LST || end_clause.TAG != SYMTYPE::LST || !end_clause.FIRST) return false;
        for (CELLLIST* v = variables.FIRST; v; v = v->NEXT)
            if (v->VALUE.TAG != SYMTYPE::LST || !v->VALUE.FIRST || v->VALUE.FIRST->VALUE.TAG != SYMTYPE::ID)
                return false;
        for (CELLLIST* v = variables.FIRST; v; v = v->NEXT) {
            CELLLIST* init = v->VALUE.FIRST->NEXT;
            if (init && init->NEXT) c.args.push_back(form(init->NEXT, depth));
        }
        c.part[0] = form(end_clause.FIRST, depth);
        c.part[1] = end_clause.FIRST->NEXT ? form(end_clause.FIRST->NEXT, depth) : nullptr;
        loop_body(c.body, args->NEXT->NEXT, depth);
        return true;
    }

    // A DOTIMES or DOLIST whose header is (name form).
    bool loop_form(code& c, CELLLIST* args, int depth, code_run run) {
        if (!args || args->VALUE.TAG != SYMTYPE::LST) return false;
        CELLLIST* header = args->VALUE.FIRST;
        if (!header || header->VALUE.TAG != SYMTYPE::ID || !header->NEXT) return false;
        c.args.push_back(form(header->NEXT, depth));
        loop_body(c.args, args->NEXT, depth);
        c.args.push_back(nullptr);  // the end of the body
        c.run = run;
        return true;
    }

    const interp& I_;  // for the names of the parameter markers
    compiled_body& body_;
};

}  // namespace

const CELL* path_steps_after_first(const code& c, const CELLLIST* node) {
    const CELL* x = nullptr;
    unsigned cdrs = c.path_cdrs;
    for (int i = 0; i < c.path_length; ++i, cdrs >>= 1) {
        if (!node) {
            if (x->TAG != SYMTYPE::LST || !x->FIRST) return nullptr;
            node = x->FIRST;
        }
        if (cdrs & 1) {
            node = node->NEXT;  // a CDR: its list starts at the next node
            if (!node) return nullptr;
        } else {
            x = &node->VALUE;
            node = nullptr;
        }
    }
    return x;
}

compiled_body* compile_body(interp& I, const CELL& body) { return compile_node(I, new_node(CELL(body))); }

compiled_body* compile_node(interp& I, CELLLIST* holder) {
    auto* b = new compiled_body;
    b->holder = holder;
    b->root = analyser(I, *b).form(holder, 0);
    return b;
}

void free_body(compiled_body* b) {
    // The codes refer into the body: they go before the node that holds it.
    b->codes.clear();
    release(b->holder);
    delete b;
}

}  // namespace tarvo
