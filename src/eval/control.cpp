// The conditionals IF and COND.
#include "eval/form_support.h"
#include "eval/forms.h"
#include "eval/where.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// For the test of an IF such as (< N 2): true, with the test's truth in
// holds, when it is a numeric comparison of two FIXNUM leaves. Such a test
// evaluates nothing, so it is decided in place.
inline bool leaf_comparison(const CELL& form, bool& holds) {
    if (form.TAG != SYMTYPE::LST || !form.FIRST || form.FIRST->VALUE.TAG != SYMTYPE::OP) return false;
    const unsigned which = static_cast<unsigned>(form.FIRST->VALUE.OPCODE) - static_cast<unsigned>(OPCODES::NUM_EQ);
    if (which > 5) return false;  // not one of = /= < > <= >=
    int32_t a, b;
    if (!two_leaf_fixnums(operands(form.FIRST->NEXT), a, b)) return false;
    holds = relation_holds(relation_outcomes(form.FIRST->VALUE.OPCODE), a, b);
    return true;
}

// For the test of an IF that is a constant or a bound variable: true, with
// the test's truth in holds. Such a test evaluates to a value already there,
// so its truth is read in place.
inline bool leaf_truth(const CELL& form, bool& holds) {
    switch (form.TAG) {
    case SYMTYPE::SPEC: holds = form.BOOLVAL; return true;
    case SYMTYPE::ID:
        if (!form.SYM->binding) return false;  // a stream name or an error
        holds = !is_false(form.SYM->binding->value);
        return true;
    case SYMTYPE::LST:
        if (form.FIRST) return false;  // a call
        holds = false;
        return true;
    case SYMTYPE::FIXNUM: case SYMTYPE::CHAR: case SYMTYPE::FLOAT: case SYMTYPE::RATIO:
    case SYMTYPE::STRING: case SYMTYPE::FILE_T:
        holds = true;
        return true;
    default: return false;  // NULL and operators go the general way
    }
}


// A call of its own, so IF itself needs no frame.
[[gnu::noinline]] bool test_holds(interp& I, operands test, bool& holds) {
    return if_test_holds(I, [&](CELL& value) { test.eval(I, value); }, holds);
}

}  // namespace

void if_malformed(interp& I) { ERROR(I, "IF wants three parameters"); }

void if_as_written(interp& I, CELLLIST* args, CELL& result) {
    // A test that evaluates nothing is decided in place.
    const operands test(args);
    bool holds;
    if (!(leaf_comparison(args->VALUE, holds) || leaf_truth(args->VALUE, holds)))
        if (!test_holds(I, test, holds)) return;
    if_branch(I, test, holds, result);
}

void EVAL_IF(interp& I, CELLLIST* args, CELL& result) { if_of(I, args, nullptr, result); }

namespace {

// COND's clauses as written, each checked as it is reached; their tests and
// forms analysed as pairs of codes, or read as written (codes null).
class written_clauses {
public:
    written_clauses(CELLLIST* clauses, const code* const* codes) : clause_(clauses), codes_(codes) {}
    bool more() const { return clause_ != nullptr; }
    void next() {
        clause_ = clause_->NEXT;
        if (codes_) codes_ += 2;
    }
    // False, the fault reported, when the clause is not a list with a test.
    bool usable(interp& I) const {
        if (clause_->VALUE.TAG != SYMTYPE::LST) {
            EXPECTED(I, "Function COND: list");
            return false;
        }
        if (!clause_->VALUE.FIRST) {
            EXPECTED(I, "Function COND: test in clause");
            return false;
        }
        return true;
    }
    operands test() const { return operands(clause_->VALUE.FIRST, codes_); }
    bool decided(const interp&, bool&) const { return false; }
    bool has_form() const { return clause_->VALUE.FIRST->NEXT != nullptr; }
    operands form() const { return test().rest(); }

private:
    CELLLIST* clause_;
    const code* const* codes_;
};

// The clauses of a COND found well formed when analysed: only their codes
// are read, a pair per clause (the form's null when the clause has none).
class analysed_clauses {
public:
    analysed_clauses(const code* const* codes, const code* const* end) : codes_(codes), end_(end) {}
    bool more() const { return codes_ != end_; }
    void next() { codes_ += 2; }
    bool usable(interp&) const { return true; }
    operands test() const { return operands(codes_[0]->node, codes_); }
    // A test that runs nothing, decided in place.
    bool decided(const interp& I, bool& holds) const { return test_decided(I, *codes_[0], holds); }
    bool has_form() const { return codes_[1] != nullptr; }
    operands form() const { return operands(codes_[1]->node, codes_ + 1); }

private:
    const code* const* codes_;
    const code* const* end_;
};

// COND's rule: the first clause whose test holds gives the value of the
// form after its test (any more are never evaluated), or the test's own
// value when it has none; when no test holds, NIL.
template <typename Clauses>
void run_clauses(interp& I, Clauses clauses, CELL& result) {
    for (; clauses.more(); clauses.next()) {
        if (!clauses.usable(I)) return;
        bool holds;
        if (clauses.has_form() && clauses.decided(I, holds)) {
            if (!holds) continue;
            clauses.form().eval(I, result);
            return;
        }
        const operands test = clauses.test();
        CELL value;
        test.eval(I, value);
        if (halted(I)) [[unlikely]] return failed_form(I, test.form());
        if (ISFALSE(value)) continue;
        if (clauses.has_form()) clauses.form().eval(I, result);
        else result = std::move(value);
        return;
    }
    result = CELL::truth(false);
}

bool enough_clauses(interp& I, CELLLIST* args) {
    if (args && args->NEXT) return true;
    EXPECTED(I, "Function COND: parameters");
    return false;
}

}  // namespace

void cond_of(interp& I, CELLLIST* args, const code* const* codes, CELL& result) {
    if (enough_clauses(I, args)) run_clauses(I, written_clauses(args, codes), result);
}

void cond_analysed(interp& I, const code* const* codes, const code* const* end, CELL& result) {
    run_clauses(I, analysed_clauses(codes, end), result);
}

void EVAL_COND(interp& I, CELLLIST* args, CELL& result) { cond_of(I, args, nullptr, result); }

}  // namespace tarvo
