// CAR, CDR, CONS and LIST: lists share structure and are never copied.
#include "builtins/builtins.h"
#include "driver/errors.h"
#include "eval/form_support.h"
#include "eval/eval.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Evaluates the one list argument of CAR or CDR into x; false after a report.
bool list_operand(interp& I, CELLLIST* args, const char* missing, const char* not_list, CELL& x) {
    if (!args) {
        ERROR(I, missing);
        return false;
    }
    EVAL(I, args, x);
    if (halted(I)) return false;
    if (x.TAG != SYMTYPE::LST) {
        ERROR(I, not_list);
        return false;
    }
    return true;
}

}  // namespace

void CAR(interp& I, CELLLIST* args, CELL& result) {
    result.clear();
    CELL x;
    if (!list_operand(I, args, "CAR needs a parameter", "Parameter of CAR must be a list", x)) return;
    if (!x.FIRST) result = std::move(x);
    else result = x.FIRST->VALUE;  // x keeps the node alive while it is copied
}

void CDR(interp& I, CELLLIST* args, CELL& result) {
    result.clear();
    CELL x;
    if (!list_operand(I, args, "CDR needs a parameter", "Parameter of CDR must be a list", x)) return;
    if (!x.FIRST) {
        result = std::move(x);
        return;
    }
    CELLLIST* rest = x.FIRST->NEXT;
    if (rest) retain(rest);
    result = CELL::list_adopt(rest);
}

void CONS(interp& I, CELLLIST* args, CELL& result) {
    result.clear();
    if (!args || !args->NEXT) {
        ERROR(I, "CONS needs two parameters");
        return;
    }
    CELL x, y;
    eval_quick(I, args, x);
    if (halted(I)) return;
    eval_quick(I, args->NEXT, y);
    if (halted(I)) return;
    if (y.TAG != SYMTYPE::LST) {
        ERROR(I, "Second parameter of CONS must be list");
        return;
    }
    CELLLIST* rest = y.FIRST;
    if (rest) retain(rest);
    result = CELL::list_adopt(new_node(std::move(x), rest));
}

void MAKE_LIST(interp& I, CELLLIST* args, CELL& result) {
    list_builder list;
    for (CELLLIST* p = args; p; p = p->NEXT) {
        CELL value;
        EVAL(I, p, value);
        if (halted(I)) return;
        list.ADDTOLIST(std::move(value));
    }
    result = list.take();
}

}  // namespace tarvo
