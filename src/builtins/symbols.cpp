// TYPE-OF, SYMBOL-NAME, MAKE-SYMBOL and BOUNDP.
#include <array>
#include <string>
#include <string_view>

#include "builtins/builtins.h"
#include "eval/eval.h"
#include "eval/form_support.h"
#include "reader/reader.h"
#include "values/errors.h"
#include "values/interp.h"
#include "values/tables.h"

namespace tarvo {

void TYPE_OF(interp& I, operands args, CELL& result) {
    if (!args) {
        EXPECTED(I, "Function TYPE-OF: Parameters");
        return;
    }
    CELL x;
    args.eval(I, x);
    if (halted(I)) return;
    result = CELL::id(type_name(I, x.TAG));
}

namespace {

// The one argument of SYMBOL-NAME or MAKE-SYMBOL, evaluated, when it has the
// wanted type; both report in SYMBOL-NAME's words.
bool symbol_name_argument(interp& I, operands args, SYMTYPE wanted, std::string_view what, CELL& x) {
    if (!args) {
        EXPECTED(I, "Function SYMBOL-NAME: parameter");
        return false;
    }
    args.eval(I, x);
    if (halted(I)) return false;
    if (x.TAG != wanted) {
        EXPECTED(I, std::string("Function SYMBOL-NAME: ") + std::string(what));
        return false;
    }
    return true;
}

}  // namespace

void SPELLING(interp& I, operands args, CELL& result) {
    CELL x;
    if (!symbol_name_argument(I, args, SYMTYPE::ID, "identifier", x)) return;
    result = CELL::string(x.SYM->name->view());
}

void MAKESYMBOL(interp& I, operands args, CELL& result) {
    CELL x;
    if (!symbol_name_argument(I, args, SYMTYPE::STRING, "string", x)) return;
    std::string name(x.TEXT->view());
    for (char& c : name) {
        const auto u = static_cast<uint8_t>(c);
        c = static_cast<char>(u == ' ' ? '-' : UPPERCASE(I, u));
    }
    // Never compared with T, NIL or the keywords: the result is always an identifier.
    result = CELL::id(I.symbols.intern(name));
}

void BOUNDP(interp& I, operands args, CELL& result) {
    if (!args) {
        EXPECTED(I, "Function BOUNDP: Parameters");
        return;
    }
    CELL x;
    args.eval(I, x);
    if (halted(I)) return;
    if (x.TAG != SYMTYPE::ID) {
        EXPECTED(I, "Function BOUNDP: Identifier");
        return;
    }
    const VARTABLE* binding = FINDVAR(x.SYM);
    result = CELL::truth(binding && binding->value.TAG != SYMTYPE::NULL_T);
}

}  // namespace tarvo
