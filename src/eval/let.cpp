// LET and LET*: local bindings around a sequence of body forms.
#include <string_view>
#include <vector>

#include "eval/form_support.h"
#include "eval/forms.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Reports what is wrong with one element of a binding list: a name, or a
// list of a name and at most one form.
void check_element(interp& I, const CELL& element) {
    if (element.TAG == SYMTYPE::LST) {
        const CELLLIST* parts = element.FIRST;
        if (!parts || parts->VALUE.TAG != SYMTYPE::ID) EXPECTED(I, "Identifier");
        else if (parts->NEXT && parts->NEXT->NEXT) ERROR(I, "Let: Too many parameters");
    } else if (element.TAG != SYMTYPE::ID) {
        ERROR(I, "Let: Bad Formal Parameter (neither ATOM nor LIST)");
    }
}

}  // namespace

bool check_bindings(interp& I, CELLLIST* bindings) {
    for (CELLLIST* p = bindings; p; p = p->NEXT) check_element(I, p->VALUE);
    return !halted(I);
}

void LETPARAMS(interp& I, CELLLIST* bindings, CELL& names, CELL& forms) {
    list_builder name_list;
    list_builder form_list;
    for (CELLLIST* p = bindings; p; p = p->NEXT) {
        const CELL& element = p->VALUE;
        check_element(I, element);
        CELL name = element;
        CELL form;  // a bare name is bound to the NULL value
        if (element.TAG == SYMTYPE::LST && element.FIRST && element.FIRST->VALUE.TAG == SYMTYPE::ID) {
            name = element.FIRST->VALUE;
            if (element.FIRST->NEXT) form = element.FIRST->NEXT->VALUE;
        }
        name_list.ADDTOLIST(std::move(name));
        form_list.ADDTOLIST(std::move(form));
    }
    names = name_list.take();
    forms = form_list.take();
}

namespace {

// The binding list and at least one body form, the binding list a list.
bool well_formed(const CELLLIST* args) {
    return args && args->NEXT && args->VALUE.TAG == SYMTYPE::LST;
}

}  // namespace

void bind_sequential(interp& I, CELLLIST* names, CELLLIST* forms, LOCALVAR*& locals) {
    for (; names && forms; names = names->NEXT, forms = forms->NEXT) {
        CELL value;
        EVAL(I, forms, value);
        if (halted(I)) return;
        VARTABLE* rec;
        PUSHVAR(I, I.GLOBALVAR, names->VALUE.SYM, value, rec);
        ADDTOLOCAL(I, locals, rec);
    }
}

namespace {

// Checks the form and splits its binding list; false after a report.
bool let_bindings(interp& I, CELLLIST* args, std::string_view what, CELL& names, CELL& forms) {
    if (!well_formed(args)) {
        EXPECTED(I, what);
        return false;
    }
    LETPARAMS(I, args->VALUE.FIRST, names, forms);
    return !halted(I);
}

}  // namespace

void LET(interp& I, CELLLIST* args, CELL& result) {
    CELL names;
    CELL forms;
    if (!let_bindings(I, args, "Function LET: List of formal parameters", names, forms)) return;
    LOCALVAR* locals = nullptr;
    INITPARAM(I, names.FIRST, forms.FIRST, false, locals);
    eval_sequence(I, args->NEXT, result);
    DISPOSEALL(I, locals);
}

namespace {

// The name and the value form (null: none) of a well-formed binding element.
void binding_parts(const CELL& element, symbol*& name, CELLLIST*& form) {
    if (element.TAG == SYMTYPE::ID) {
        name = element.SYM;
        form = nullptr;
    } else {
        name = element.FIRST->VALUE.SYM;
        form = element.FIRST->NEXT;
    }
}

// The bindings a LET* has made, ended in reverse order when it ends.
class made_bindings {
public:
    explicit made_bindings(interp& I) : I_(I) {}
    made_bindings(const made_bindings&) = delete;
    made_bindings& operator=(const made_bindings&) = delete;
    ~made_bindings() {
        for (size_t i = size_; i-- > 0;) unbind_record(I_, at(i));
    }
    void add(VARTABLE* rec) {
        if (size_ < near_size) near_[size_] = rec;
        else far_.push_back(rec);
        ++size_;
    }

private:
    static constexpr size_t near_size = 8;
    VARTABLE* at(size_t i) const { return i < near_size ? near_[i] : far_[i - near_size]; }
    interp& I_;
    VARTABLE* near_[near_size];
    std::vector<VARTABLE*> far_;
    size_t size_ = 0;
};

}  // namespace

void let_star_of(interp& I, CELLLIST* args, const code* const* value_codes, const code* const* body_codes,
                 CELL& result) {
    if (!well_formed(args)) {
        EXPECTED(I, "Function LET*: List of formal parameters");
        return;
    }
    // Every bad element is reported before anything is bound.
    CELLLIST* elements = args->VALUE.FIRST;
    if (!check_bindings(I, elements)) return;
    made_bindings made(I);
    for (CELLLIST* e = elements; e; e = e->NEXT, value_codes = value_codes ? value_codes + 1 : nullptr) {
        symbol* name;
        CELLLIST* form;
        binding_parts(e->VALUE, name, form);
        VARTABLE* rec = take_record(I, name);
        if (form) operands(form, value_codes).eval(I, rec->value);
        if (halted(I)) {
            give_back_record(I, rec);
            return;
        }
        bind_record(I, rec);  // visible to the forms after it
        made.add(rec);
    }
    for (operands p(args->NEXT, body_codes); p && !halted(I); p = p.rest()) p.eval(I, result);
}

void LET_STAR(interp& I, CELLLIST* args, CELL& result) { let_star_of(I, args, nullptr, nullptr, result); }

}  // namespace tarvo
