// The operands of an operator: the forms as written and, where the call was
// analysed, the routine of each. An operator is written once over this and
// runs the same from an analysed form as from a form read as it stands.
#pragma once

#include <cstddef>

#include "values/cell.h"

namespace tarvo {

struct interp;
struct code;

class operands {
public:
    operands() = default;
    explicit operands(CELLLIST* forms, const code* const* codes = nullptr) : forms_(forms), codes_(codes) {}

    // There is an operand here.
    explicit operator bool() const { return forms_ != nullptr; }
    // The operand as written, for operators that read their operands unevaluated.
    const CELL& form() const { return forms_->VALUE; }
    CELLLIST* node() const { return forms_; }
    // The operands after this one.
    operands rest() const { return operands(forms_->NEXT, codes_ ? codes_ + 1 : nullptr); }
    bool has_rest() const { return forms_->NEXT != nullptr; }
    // Evaluates this operand into result (defined with EVAL, in eval/eval.h).
    inline void eval(interp& I, CELL& result) const;
    // The same; false when that failed, the operand then noted as the form
    // that failed.
    inline bool evaluated(interp& I, CELL& result) const;
    // The operand's value: read in place where it is a constant or a bound
    // variable, else evaluated into scratch; null when that failed. The place
    // holds the value only until the next evaluation: read it for the last
    // operand, or copy it.
    inline const CELL* value(interp& I, CELL& scratch) const;
    // The analysed routine of this operand, or null when it is read as written.
    const code* analysed() const { return codes_ ? *codes_ : nullptr; }
    // The routines of this operand and those after it, or null.
    const code* const* codes() const { return codes_; }

private:
    CELLLIST* forms_ = nullptr;
    const code* const* codes_ = nullptr;
};

// Every operator takes its operands and the caller's result cell.
using handler = void (*)(interp& I, operands args, CELL& result);

}  // namespace tarvo
