#include "eval/eval.h"

#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

void EVAL(interp& I, CELLLIST* p, CELL& result) {
    if (halted(I)) return;
    const CELL& c = p->VALUE;
    switch (c.TAG) {
    case SYMTYPE::ID:
        if (VARTABLE* v = c.SYM->binding) [[likely]]
            result = v->value;
        else
            LOOKUP(I, c.SYM, result);
        return;
    case SYMTYPE::LST: {
        CELLLIST* head = c.FIRST;
        if (!head) {
            result = c;
            return;
        }
        if (head->VALUE.TAG == SYMTYPE::OP || head->VALUE.TAG == SYMTYPE::ID) eval_call(I, head, result);
        else if (!stack_exhausted(I)) ERROR(I, "Undefined function");
        return;
    }
    case SYMTYPE::NULL_T:
        result.clear();
        return;
    case SYMTYPE::SPEC:
        if (c.BOOLVAL) result = c;
        else result = CELL::empty_list();
        return;
    case SYMTYPE::OP:
        switch (c.OPCODE) {
        case OPCODES::TIMES: result = I.PREVIOUSRES[1]; return;
        case OPCODES::STAR2: result = I.PREVIOUSRES[2]; return;
        case OPCODES::STAR3: result = I.PREVIOUSRES[3]; return;
        default: ERROR(I, "Illegal function call"); return;
        }
    default:
        // Numbers, characters, strings, streams (and the never-made STRUCT
        // and ARRAY) evaluate to themselves.
        result = c;
        return;
    }
}

namespace {

// Whether some part of a form can run more than once: a loop outside quoted
// data and definitions. Analysing a form first pays only then; any other
// form runs each of its parts once at most (a function it calls runs its own
// analysed body), so it runs as it stands, which is the same.
bool repeats(const CELL& form, int depth) {
    if (form.TAG != SYMTYPE::LST || !form.FIRST || depth > 32) return false;
    const CELL& head = form.FIRST->VALUE;
    if (head.TAG == SYMTYPE::OP) {
        switch (head.OPCODE) {
        case OPCODES::DOTIMES: case OPCODES::DOLIST: case OPCODES::DOLOOP: case OPCODES::LOOP:
        case OPCODES::DO: case OPCODES::DO_STAR:
            return true;
        case OPCODES::QUOTE: case OPCODES::BACKQUOTE: case OPCODES::DEFUN: case OPCODES::DEFMACRO:
        case OPCODES::LAMBDA:
            return false;
        default: break;
        }
    }
    for (const CELLLIST* n = form.FIRST; n; n = n->NEXT)
        if (repeats(n->VALUE, depth + 1)) return true;
    return false;
}

}  // namespace

void eval_top_level(interp& I, CELLLIST* p, CELL& result) {
    if (halted(I)) return;
    if (I.forms_as_bodies) return eval_as_body(I, p, result);
    if (!repeats(p->VALUE, 0)) return EVAL(I, p, result);
    // The form's own node holds the analysis: a copy would count as memory in use.
    retain(p);
    compiled_body* body = compile_node(I, p);
    const code& root = *body->root;
    root.run(I, root, result);
    release(body);
}

void eval_value(interp& I, const CELL& value, CELL& result) {
    CELLLIST n;
    n.VALUE = value;
    EVAL(I, &n, result);
}

void QUOTE(interp& I, CELLLIST* args, CELL& result) {
    if (!args) {
        ERROR(I, "Function QUOTE needs an operand");
        return;
    }
    if (args->NEXT) {
        ERROR(I, "Too many arguments for QUOTE");
        return;
    }
    result = args->VALUE;
}

void SETQ(interp& I, CELLLIST* args, CELL& result) {
    // A missing value form is refused the same way as a missing name.
    if (!args || args->VALUE.TAG != SYMTYPE::ID || !args->NEXT) {
        ERROR(I, "setq: Variable expected");
        return;
    }
    assign<false>(I, args->VALUE.SYM, [&](CELL& value) { eval_quick(I, args->NEXT, value); }, result);
}

void FUNC_EVAL(interp& I, operands args, CELL& result) {
    if (!args) {
        ERROR(I, "EVAL needs a list as parameter");
        return;
    }
    CELL value;
    args.eval(I, value);
    if (halted(I)) return;
    // A built call runs from the list itself, held by value meanwhile.
    if (is_call(value)) eval_call(I, value.FIRST, result);
    else eval_value(I, value, result);
}

}  // namespace tarvo
