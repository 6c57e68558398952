// CATCH and THROW: the non-local exit.
//
// Nothing unwinds: THROW stores its value in the entry of the matching CATCH
// and raises THROWN; every evaluation then returns at once until the innermost
// running CATCH takes the value stored in its own entry and lowers the flag.
#include "eval/catch.h"

#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

void MAKENEWENTRY(GLOBALRES& head, text* name) {
    retain(name);
    head = new CATCHENTRY{name, CELL(), head};
}

void FINDVALUE(const interp& I, GLOBALRES& p, std::string_view name) {
    for (p = I.GLOBALRESULT; p; p = p->next)
        if (p->name->view() == name) return;
}

void DISPOSEGLOBAL(interp& I, GLOBALRES& e) {
    CATCHENTRY** link = &I.GLOBALRESULT;
    while (*link && *link != e) link = &(*link)->next;
    if (*link) *link = e->next;
    release(e->name);
    delete e;
    e = nullptr;
}

void catch_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    if (!args) {
        EXPECTED(I, "Function CATCH: Parameter");
        return;
    }
    const operands tag(args, codes);
    CELL value;
    tag.eval(I, value);
    if (halted(I)) return;
    if (value.TAG != SYMTYPE::ID) {
        EXPECTED(I, "Function CATCH: atom");
        return;
    }
    MAKENEWENTRY(I.GLOBALRESULT, value.SYM->name);
    // Every entry made inside the body is gone again when it ends, so the
    // innermost entry of this name is this CATCH's own.
    GLOBALRES own = I.GLOBALRESULT;
    // No body: the value is the tag.
    for (operands p = tag.rest(); p && !halted(I); p = p.rest()) p.eval(I, value);
    if (I.THROWN) {
        // A THROW aimed at an outer tag left this entry without a value.
        result = own->value;
        if (result.TAG == SYMTYPE::NULL_T) ERROR(I, "NULL type thrown");
        I.THROWN = false;
    } else if (I.EXIT_CODE) {
        result = std::move(value);
    }
    DISPOSEGLOBAL(I, own);
}

void CATCH(interp& I, CELLLIST* args, CELL& result) { catch_of(I, args, nullptr, result); }

void throw_of(interp& I, CELLLIST* args, const code* const* codes) {
    if (!args) {
        EXPECTED(I, "Function THROW: Parameter");
        return;
    }
    const operands tag_form(args, codes);
    CELL tag;
    tag_form.eval(I, tag);
    if (halted(I)) return;
    // A tag that is neither a symbol nor a string has no text and matches no entry.
    if (tag.TAG != SYMTYPE::ID && tag.TAG != SYMTYPE::STRING) return;
    GLOBALRES target;
    FINDVALUE(I, target, tag.name());
    if (!target) return;  // no running CATCH has this tag: nothing is thrown
    if (!args->NEXT) {
        EXPECTED(I, "Function THROW: Parameter");
        return;
    }
    CELL value;
    tag_form.rest().eval(I, value);
    if (halted(I)) return;
    target->value = std::move(value);
    I.THROWN = true;
}

void THROW(interp& I, CELLLIST* args, CELL&) { throw_of(I, args, nullptr); }

}  // namespace tarvo
