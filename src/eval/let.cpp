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

bool element_fits(const CELL& element) {
    if (element.TAG == SYMTYPE::ID) return true;
    if (element.TAG != SYMTYPE::LST) return false;
    const CELLLIST* parts = element.FIRST;
    return parts && parts->VALUE.TAG == SYMTYPE::ID && !(parts->NEXT && parts->NEXT->NEXT);
}

}  // namespace

void bind_sequential(interp& I, CELLLIST* names, CELLLIST* forms, LOCALVAR*& locals) {
    for (; names && forms; names = names->NEXT, forms = forms->NEXT) {
        CELL value;
        EVAL(I, forms, value);
        if (halted(I)) return;
        VARTABLE* rec;
        PUSHVAR(I, names->VALUE.SYM, value, rec);
        ADDTOLOCAL(I, locals, rec);
    }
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

// The bindings a LET or LET* makes: records taken and filled in order, then
// made visible; when it ends, the visible ones are ended in reverse order and
// the others given back.
class made_bindings {
public:
    explicit made_bindings(interp& I) : I_(I) {}
    made_bindings(const made_bindings&) = delete;
    made_bindings& operator=(const made_bindings&) = delete;
    ~made_bindings() {
        for (size_t i = size_; i-- > 0;) {
            VARTABLE* rec = at(i);
            DISPOSEVAR(I_, rec);
        }
    }
    // A record taken for name, not yet visible.
    VARTABLE* take(symbol* name) {
        VARTABLE* rec = make_binding(I_, name);
        if (size_ < near_size) near_[size_] = rec;
        else far_.push_back(rec);
        ++size_;
        return rec;
    }
    // Makes every record taken so far visible, in the order taken.
    void bind_taken() {
        for (; bound_ < size_; ++bound_) publish_binding(I_, at(bound_));
    }

private:
    static constexpr size_t near_size = 8;
    VARTABLE* at(size_t i) const { return i < near_size ? near_[i] : far_[i - near_size]; }
    interp& I_;
    VARTABLE* near_[near_size];
    std::vector<VARTABLE*> far_;
    size_t size_ = 0;
    size_t bound_ = 0;
};

// Whether a binding list names &OPTIONAL or &REST.
bool names_marker(const interp& I, const CELLLIST* elements) {
    for (; elements; elements = elements->NEXT) {
        const CELL& e = elements->VALUE;
        if (is_marker(I, e) || (e.TAG == SYMTYPE::LST && is_marker(I, e.FIRST->VALUE))) return true;
    }
    return false;
}

// A binding list naming a parameter marker is bound as a parameter list
// would be, by the parameter binder.
[[gnu::noinline]] void let_as_parameters(interp& I, CELLLIST* args, CELL& result) {
    CELL names;
    CELL forms;
    LETPARAMS(I, args->VALUE.FIRST, names, forms);
    LOCALVAR* locals = nullptr;
    INITPARAM(I, names.FIRST, forms.FIRST, false, locals);
    for (CELLLIST* p = args->NEXT; p && !halted(I); p = p->NEXT) EVAL(I, p, result);
    DISPOSEALL(I, locals);
}

// The bindings of a well-formed list made, the body run, the bindings ended.
// Sequential (LET*): each binding is visible to the value forms after it;
// else (LET) every value is found before any of them is visible.
template <bool sequential>
void bind_and_run(interp& I, CELLLIST* args, const code* const* value_codes, const code* const* body_codes,
                  CELL& result) {
    made_bindings made(I);
    for (CELLLIST* e = args->VALUE.FIRST; e; e = e->NEXT, value_codes = value_codes ? value_codes + 1 : nullptr) {
        symbol* name;
        CELLLIST* form;
        binding_parts(e->VALUE, name, form);
        VARTABLE* rec = made.take(name);
        if (form) operands(form, value_codes).eval(I, rec->value);  // else the NULL value
        if (halted(I)) return;
        if constexpr (sequential) made.bind_taken();
    }
    made.bind_taken();
    for (operands p(args->NEXT, body_codes); p && !halted(I); p = p.rest()) p.eval(I, result);
}

}  // namespace

bool plain_bindings(const interp& I, const CELLLIST* args) {
    if (!well_formed(args)) return false;
    for (const CELLLIST* e = args->VALUE.FIRST; e; e = e->NEXT)
        if (!element_fits(e->VALUE)) return false;
    return !names_marker(I, args->VALUE.FIRST);
}

void let_star_of(interp& I, CELLLIST* args, const code* const* value_codes, const code* const* body_codes,
                 CELL& result, bool plain) {
    if (!plain && !well_formed(args)) {
        EXPECTED(I, "Function LET*: List of formal parameters");
        return;
    }
    // Every bad element is reported before anything is bound.
    CELLLIST* elements = args->VALUE.FIRST;
    if (!plain && !check_bindings(I, elements)) return;
    bind_and_run<true>(I, args, value_codes, body_codes, result);
}

void let_of(interp& I, CELLLIST* args, const code* const* value_codes, const code* const* body_codes,
            CELL& result, bool plain) {
    CELLLIST* elements = args ? args->VALUE.FIRST : nullptr;
    if (!plain) {
        if (!well_formed(args)) {
            EXPECTED(I, "Function LET: List of formal parameters");
            return;
        }
        // Every bad element is reported before anything is evaluated.
        if (!check_bindings(I, elements)) return;
        if (names_marker(I, elements)) return let_as_parameters(I, args, result);
    }
    bind_and_run<false>(I, args, value_codes, body_codes, result);
}

void LET(interp& I, CELLLIST* args, CELL& result) { let_of(I, args, nullptr, nullptr, result, false); }

void LET_STAR(interp& I, CELLLIST* args, CELL& result) { let_star_of(I, args, nullptr, nullptr, result, false); }

}  // namespace tarvo
