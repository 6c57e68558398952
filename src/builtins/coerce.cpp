// COERCE: a value to another type named by a symbol.
#include <algorithm>
#include <cmath>
#include <string>

#include "builtins/builtins.h"
#include "builtins/convert.h"
#include "builtins/numbers.h"
#include "eval/eval.h"
#include "eval/form_support.h"
#include "values/errors.h"
#include "values/interp.h"
#include "values/tables.h"

namespace tarvo {

namespace {

// into is appended directly after the type name, with no space added here.
void cannot_coerce(interp& I, const CELL& x, std::string_view into) {
    std::string msg = "Cannot coerce ";
    msg += WRITETYPE(x.TAG);
    msg += into;
    ERROR(I, msg);
}

}  // namespace

// A linear search of TYPENAMES in which the index of the first exact match becomes the SYMTYPE, so
// the entries must follow SYMTYPE order.
bool GETTYPE(std::string_view name, SYMTYPE& t) {
    for (size_t i = 0; i < TYPENAMES.size(); ++i) {
        if (TYPENAMES[i] == name) {
            t = static_cast<SYMTYPE>(i);
            return true;
        }
    }
    return false;
}

int16_t float_to_fixnum(double v) {
    // Non-finite values and magnitudes of 2^63 or more give 0 because the int64_t conversion is
    // not defined for them. Below that, truncation keeps the low 16 bits: 70000.9 gives 70000,
    // then 4464.
    if (!std::isfinite(v) || std::fabs(v) >= 0x1p63) return 0;
    return low16(static_cast<int64_t>(std::trunc(v)));
}

void X_TO_INT(interp& I, const CELL& x, CELL& result) {
    switch (x.TAG) {
    case SYMTYPE::FIXNUM: result = CELL::fixnum(x.INTVAL); return;
    case SYMTYPE::CHAR: result = CELL::fixnum(x.CHARVAL); return;
    case SYMTYPE::FLOAT: result = CELL::fixnum(float_to_fixnum(x.FLOATVAL)); return;
    case SYMTYPE::RATIO:
        // Arithmetic and the reader never make a zero denominator; refuse one anyway.
        if (x.DENOM() == 0) {
            ERROR(I, "Zero division");
            return;
        }
        // The division runs in 32 bits and truncates toward zero before the cut to 16 bits: 7/2
        // gives 3, and -7/2 gives -3.
        result = CELL::fixnum(low16(static_cast<int32_t>(x.NUMER()) / x.DENOM()));
        return;
    default: cannot_coerce(I, x, " into fixnum"); return;
    }
}

void INT_TO_CHAR(interp& I, const CELL& x, CELL& result) {
    if (x.TAG != SYMTYPE::FIXNUM) {
        cannot_coerce(I, x, "into char");
        return;
    }
    // Only the low 8 bits survive, so 321 gives the character with code 65.
    result = CELL::character(static_cast<uint8_t>(x.INTVAL));
}

void STRING_TO_LIST(interp& I, const CELL& x, CELL& result) {
    if (x.TAG != SYMTYPE::STRING) {
        std::string msg(WRITETYPE(x.TAG));
        msg += "cannot be coerced to list";
        ERROR(I, msg);
        // Unlike the other conversions, a wrong type still leaves an empty list in result after
        // the error.
        result = CELL::empty_list();
        return;
    }
    list_builder list;
    // Each byte is cast to unsigned, so bytes above 127 keep codes 128 to 255.
    for (char c : x.TEXT->view()) list.ADDTOLIST(CELL::character(static_cast<uint8_t>(c)));
    result = list.take();
}

void X_TO_RATIO(interp& I, const CELL& x, CELL& result) {
    switch (x.TAG) {
    // A FIXNUM n becomes n/1 and stays a RATIO; a FLOAT is refused rather than approximated.
    case SYMTYPE::FIXNUM: result = CELL::ratio(x.INTVAL, 1); return;
    case SYMTYPE::RATIO: result = CELL::ratio(x.NUMER(), x.DENOM()); return;
    default: cannot_coerce(I, x, " into rational"); return;
    }
}

void LIST_TO_STRING(interp& I, const CELL& x, CELL& result) {
    if (x.TAG != SYMTYPE::LST) {
        EXPECTED(I, "List");
        return;
    }
    std::string chars;
    for (const CELLLIST* p = x.FIRST; p; p = p->NEXT) {
        if (p->VALUE.TAG != SYMTYPE::CHAR) {
            // A non-CHAR element is skipped, so the string is still built from the CHAR elements
            // around it.
            EXPECTED(I, "COERCE: Char");  // once for each, and the walk goes on
            continue;
        }
        // Characters beyond max_text are dropped without an error, which caps the string's length.
        if (chars.size() < max_text) chars.push_back(static_cast<char>(p->VALUE.CHARVAL));
    }
    result = CELL::string(chars);
}

void COERCE(interp& I, operands args, CELL& result) {
    if (!args) {
        EXPECTED(I, "Function COERCE: Parameters");
        return;
    }
    CELL x;
    args.eval(I, x);
    // The value is evaluated before the type, and the call stops after either evaluation if it
    // halted.
    if (halted(I)) return;
    if (!args.has_rest()) {
        ERROR(I, "Function COERCE: missing type parameter");
        return;
    }
    CELL type;
    args.rest().eval(I, type);
    if (halted(I)) return;
    // A quoted keyword such as 'LIST is a symbol too; it names no type.
    SYMTYPE target;
    bool named;
    // Only a symbol can name a type. A keyword ends as "Invalid type", and any other value ends as
    // a missing type identifier.
    if (type.TAG == SYMTYPE::ID) {
        // Names are interned: the type names' symbols are found by address.
        const auto& names = I.type_symbols;
        const auto at = std::find(names.begin(), names.end(), type.SYM);
        named = at != names.end();
        // The symbol's position in I.type_symbols is taken as the SYMTYPE, so that table must
        // follow SYMTYPE order.
        if (named) target = static_cast<SYMTYPE>(at - names.begin());
    } else if (type.TAG == SYMTYPE::OP) {
        named = false;  // no keyword is a type name
    } else {
        EXPECTED(I, "Function COERCE: type identifier");
        return;
    }
    if (!named) {
        ERROR(I, "Invalid type");
        return;
    }
    coerce_to(I, x, target, result);
}

void coerce_to(interp& I, const CELL& x, SYMTYPE target, CELL& result) {
    switch (target) {
    case SYMTYPE::FIXNUM: X_TO_INT(I, x, result); return;
    case SYMTYPE::CHAR: INT_TO_CHAR(I, x, result); return;
    case SYMTYPE::LST: STRING_TO_LIST(I, x, result); return;
    case SYMTYPE::FLOAT: X_TO_FLOAT(I, x, result); return;
    case SYMTYPE::RATIO: X_TO_RATIO(I, x, result); return;
    case SYMTYPE::STRING: LIST_TO_STRING(I, x, result); return;
    // Any other SYMTYPE that is a type name, but has no conversion, is reported here.
    default: ERROR(I, "Function COERCE: invalid type"); return;
    }
}

}  // namespace tarvo
