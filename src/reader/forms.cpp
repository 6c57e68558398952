// Whole forms: lists and the quote prefixes.
#include "reader/reader.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

CELLLIST* SCAN(interp& I) {
    if (!I.EXIT_CODE) return nullptr;
    SKIPWHITE(I);
    while (I.LOOK == ';') SKIPCOMMENT(I);
    node_ref p(new_node(CELL()));
    uint8_t c = I.LOOK;
    if (c == '(') {
        GETLIST(I, p.get());
    } else if (ISALPHA(c)) {
        GETNAME(I, p.get());
    } else if (ISDIGIT(c)) {
        GETNUM(I, p.get());
    } else if (c == '\'' || c == ',' || c == '`') {
        // Each prefix reads its form one level deeper, as a list does.
        if (stack_exhausted(I)) return p.take();
        uint8_t q = c;
        GETCHAR(I);
        if (I.LOOK == '@') {
            if (q == ',') {
                q = '@';
                GETCHAR(I);
            } else {
                ERROR(I, "\",\" only in \",@\"");
            }
        }
        ++I.open_prefixes;
        if (CELLLIST* quoted = SCAN(I)) p.reset(quoted);
        --I.open_prefixes;
        p.reset(ADDQUOTE(p.take(), q));
    } else if (c == '#') {
        GETCHARACTER(I, p.get());
    } else if (c == '"') {
        GETSTRING(I, p.get());
    } else {
        // A character that starts no form is skipped; the node stays NULL.
        GETCHAR(I);
    }
    return p.take();
}

void GETLIST(interp& I, CELLLIST* p) {
    if (stack_exhausted(I)) return;
    if (I.EXIT_CODE) I.list_end_reports = 0;
    MATCH(I, '(');
    list_builder elements;
    ++I.open_lists;
    SKIPWHITE(I);
    // The end of the input inside a list stops it; MATCH then reports the ")".
    while (I.LOOK != ')' && I.LOOK != end_of_input && I.EXIT_CODE) {
        CELLLIST* e = SCAN(I);
        if (e) elements.append_node(e);
        SKIPWHITE(I);
    }
    --I.open_lists;
    p->VALUE = elements.take();
    // Each unfinished list reports its missing ")", but only so many per
    // form: one nested a hundred thousand deep must not flood the screen.
    if (!I.EXIT_CODE && I.list_end_reports >= max_list_end_reports) return;
    MATCH(I, ')');
    if (!I.EXIT_CODE) ++I.list_end_reports;
}

CELLLIST* ADDQUOTE(CELLLIST* p, uint8_t q) {
    OPCODES op = q == '\'' ? OPCODES::QUOTE
               : q == '`'  ? OPCODES::BACKQUOTE
               : q == ','  ? OPCODES::COMMA
                           : OPCODES::COMMA_AT;
    p->NEXT = nullptr;
    CELLLIST* o = new_node(CELL::op(op), p);
    return new_node(CELL::list_adopt(o));
}

}  // namespace tarvo
