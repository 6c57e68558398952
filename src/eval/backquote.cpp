// Backquote templates.
//
// The substitution rule is narrow: inside a COMMA or COMMA-AT form every
// identifier, at any depth, is replaced by its value as a variable and every
// list is rebuilt the same way; nothing is called. There are no nesting levels.
#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

bool is_op(const CELL& c, OPCODES code) { return c.TAG == SYMTYPE::OP && c.OPCODE == code; }

// A non-empty list whose first element is the given operator.
bool headed_by(const CELL& c, OPCODES code) {
    return c.TAG == SYMTYPE::LST && c.FIRST && is_op(c.FIRST->VALUE, code);
}

// Walks a non-empty template list.
void walk_list(interp& I, const CELL& list, CELL& result, bool substitute) {
    bool comma_form;
    CHECKDEREF(list.FIRST, comma_form);
    const bool inner = substitute || comma_form;
    list_builder out;
    for (CELLLIST* e = list.FIRST; e; e = e->NEXT) {
        CELL t;
        BACKQUOTE(I, e, t, inner);
        if (headed_by(t, OPCODES::COMMA_AT)) {
            // A splice without an operand adds nothing.
            if (t.FIRST->NEXT) SPLICETOLIST(I, out, t.FIRST->NEXT);
        } else {
            out.ADDTOLIST(std::move(t));
        }
    }
    if (!I.EXIT_CODE) return;
    if (!out.empty() && is_op(out.head()->VALUE, OPCODES::COMMA)) {
        // A comma form stands for its operand; (COMMA) alone for the empty list.
        const CELLLIST* operand = out.head()->NEXT;
        result = operand ? operand->VALUE : CELL::empty_list();
        return;
    }
    result = out.take();
}

}  // namespace

void CHECKDEREF(const CELLLIST* node, bool& flag) {
    flag = is_op(node->VALUE, OPCODES::COMMA) || is_op(node->VALUE, OPCODES::COMMA_AT);
}

void SPLICETOLIST(interp& I, list_builder& list, const CELLLIST* node) {
    if (node->VALUE.TAG != SYMTYPE::LST) {
        ERROR(I, "Argunemt of COMMA-AT must be a list");
        return;
    }
    for (const CELLLIST* e = node->VALUE.FIRST; e; e = e->NEXT) list.ADDTOLIST(e->VALUE);
}

void BACKQUOTE(interp& I, CELLLIST* args, CELL& result, bool substitute) {
    if (!args) {
        ERROR(I, "Function BACKQUOTE needs an operand");
        return;
    }
    if (stack_exhausted(I)) return;
    const CELL& c = args->VALUE;
    if (c.TAG == SYMTYPE::ID) {
        if (substitute) EVAL(I, args, result);
        else result = c;
    } else if (c.TAG == SYMTYPE::LST && c.FIRST) {
        walk_list(I, c, result, substitute);
    } else {
        result = c;
    }
}

}  // namespace tarvo
