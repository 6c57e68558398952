// CAR, CDR, CONS and LIST: lists share structure and are never copied.
#include "builtins/builtins.h"
#include "eval/eval.h"
#include "eval/form_support.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

constexpr const char* car_not_list = "Parameter of CAR must be a list";
constexpr const char* cdr_not_list = "Parameter of CDR must be a list";

// The value of the one list argument of CAR or CDR; null after a report.
const CELL* list_operand(interp& I, operands args, const char* missing, CELL& scratch) {
    if (!args) {
        ERROR(I, missing);
        return nullptr;
    }
    return args.value(I, scratch);
}

}  // namespace

void car_needs_list(interp& I) { ERROR(I, car_not_list); }
void cdr_needs_list(interp& I) { ERROR(I, cdr_not_list); }
void cons_needs_list(interp& I) { ERROR(I, "Second parameter of CONS must be list"); }

void CAR(interp& I, operands args, CELL& result) {
    CELL scratch;
    take_part<car_of>(I, list_operand(I, args, "CAR needs a parameter", scratch), result);
}

void CDR(interp& I, operands args, CELL& result) {
    CELL scratch;
    take_part<cdr_of>(I, list_operand(I, args, "CDR needs a parameter", scratch), result);
}

// CONS empties the caller's cell first: one that fails leaves no earlier value behind.

void CONS(interp& I, operands args, CELL& result) {
    result.clear();
    if (!args || !args.has_rest()) {
        ERROR(I, "CONS needs two parameters");
        return;
    }
    CELL x, scratch;
    args.eval(I, x);
    if (halted(I)) return;
    const CELL* y = args.rest().value(I, scratch);
    if (y) cons_of(I, x, *y, result);
}

void list_of(interp& I, operands args, size_t n, CELL& result) {
    // Each value is evaluated straight into its node of a chain made at once.
    CELLLIST* head = n ? new_nodes(n) : nullptr;
    CELLLIST* node = head;
    if (const code* const* codes = args.codes(); codes && !halted(I)) {
        // Analysed operands: a constant or a variable is copied into its
        // fresh node, and only a form that runs can fail.
        CELLLIST* form = args.node();
        for (size_t i = 0; i < n; ++i, node = node->NEXT, form = form->NEXT) {
            const code& c = *codes[i];
            if (const CELL* v = constant_or_variable_value(c)) {
                node->VALUE.fill_empty(*v);
                continue;
            }
            c.run(I, c, node->VALUE);
            if (halted(I)) [[unlikely]] {
                failed_form(I, form->VALUE);
                release(head);
                return;
            }
        }
        result = CELL::list_adopt(head);
        return;
    }
    for (operands p = args; p; p = p.rest(), node = node->NEXT) {
        if (!p.evaluated(I, node->VALUE)) {
            release(head);
            return;
        }
    }
    result = CELL::list_adopt(head);
}

void MAKE_LIST(interp& I, operands args, CELL& result) {
    size_t n = 0;
    for (operands p = args; p; p = p.rest()) ++n;
    list_of(I, args, n, result);
}

}  // namespace tarvo
