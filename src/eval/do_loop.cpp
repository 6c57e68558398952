// DO and DO*: the general iteration forms with stepped variables.
#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// The variable list split up: names and init forms for the binder, step forms queued.
struct do_variables {
    list_builder names;
    list_builder inits;
    binding_queue steps;  // made, never published
};

// Reads ((variable init step) ...). A variable without an init form starts as
// the empty list; one without a step form is left unstepped.
bool split_variables(interp& I, CELLLIST* variables, do_variables& out) {
    for (CELLLIST* s = variables; s; s = s->NEXT) {
        if (s->VALUE.TAG != SYMTYPE::LST) {
            EXPECTED(I, "Function DO, Parameter list: list");
            return false;
        }
        CELLLIST* name = s->VALUE.FIRST;
        if (!name || name->VALUE.TAG != SYMTYPE::ID) {
            ERROR(I, "Ident expected in param list");
            return false;
        }
        CELLLIST* init = name->NEXT;
        out.names.ADDTOLIST(name->VALUE);
        out.inits.ADDTOLIST(init ? init->VALUE : CELL::truth(false));
        if (init && init->NEXT) PUTVARQUEUE(I, out.steps, name->VALUE.SYM)->value = init->NEXT->VALUE;
    }
    return true;
}

// Runs the loop over bound variables: test, body, step, until the test holds.
void iterate(interp& I, CELLLIST* end_clause, CELLLIST* body, VARTABLE* steps, const do_codes* codes,
             CELL& result) {
    const operands test(end_clause, codes ? codes->end : nullptr);
    CELL scratch;
    for (;;) {
        // Each pass looks for a Ctrl-C, even when no form in the loop is a call.
        if (stack_exhausted(I)) return;
        test.eval(I, scratch);
        if (halted(I)) return;
        if (!ISFALSE(scratch)) break;
        for (operands p(body, codes ? codes->body : nullptr); p && !halted(I); p = p.rest()) p.eval(I, scratch);
        if (halted(I)) return;
        UPDATEDO(I, steps, codes ? codes->steps : nullptr);
        if (halted(I)) return;
    }
    // An end clause without a result form yields NIL.
    if (test.has_rest()) test.rest().eval(I, result);
    else result = CELL::truth(false);
}

}  // namespace

void UPDATEDO(interp& I, VARTABLE* queue, const code* const* step_codes) {
    // Sequential: a step form sees the new values of the variables before it.
    for (VARTABLE* q = queue; q; q = q->next, step_codes = step_codes ? step_codes + 1 : nullptr) {
        VARTABLE* binding = FINDVAR(q->name);
        if (!binding) {
            ERROR(I, "Unknown identifier in DO increment list");
            return;
        }
        CELL value;
        if (step_codes) (*step_codes)->run(I, **step_codes, value);
        else eval_value(I, q->value, value);
        if (halted(I)) return;
        binding->value = std::move(value);
    }
}

void EVAL_DO(interp& I, CELLLIST* args, CELL& result, bool sequential, const do_codes* codes) {
    if (chain_length(args) < 3) {
        EXPECTED(I, "Function DO: Three parameters");
        return;
    }
    const CELL& variables = args->VALUE;
    const CELL& end_clause = args->NEXT->VALUE;
    if (variables.TAG != SYMTYPE::LST) {
        EXPECTED(I, "Function DO: LIST");
        return;
    }
    do_variables split;
    if (!split_variables(I, variables.FIRST, split)) {
        dispose_queue(I, split.steps);
        return;
    }
    // An empty end clause has no test: it is refused like a non-list one.
    if (end_clause.TAG != SYMTYPE::LST || !end_clause.FIRST) {
        EXPECTED(I, "Function DO: Pair List (Terminal condition + returned value");
        dispose_queue(I, split.steps);
        return;
    }
    CELL names = split.names.take();
    CELL inits = split.inits.take();
    LOCALVAR* locals = nullptr;
    if (sequential) bind_sequential(I, names.FIRST, inits.FIRST, locals);
    else INITPARAM(I, names.FIRST, inits.FIRST, false, locals);
    if (!halted(I)) iterate(I, end_clause.FIRST, args->NEXT->NEXT, split.steps.head, codes, result);
    DISPOSEALL(I, locals);
    dispose_queue(I, split.steps);
}

}  // namespace tarvo
