#include "values/interp.h"

#include "platform/interrupts.h"
#include "values/errors.h"
#include "values/tables.h"

namespace tarvo {

std::array<symbol*, type_count> make_type_symbols(symbol_table& symbols,
                                                  const std::array<std::string_view, type_count>& names) {
    std::array<symbol*, type_count> syms;
    for (size_t i = 0; i < syms.size(); ++i) syms[i] = symbols.intern(names[i]);
    return syms;
}

bool stack_check_failed(interp& I, uintptr_t frame) {
    // A termination keeps the limit raised: everything stops until the session ends.
    if (termination_signal()) {
        ERROR(I, "Terminated");
        return true;
    }
    if (take_interrupt()) {
        ERROR(I, "Interrupted");
        return true;
    }
    if (take_memory_exhausted()) {
        restore_stack_limit();
        ERROR(I, "Out of memory");
        return true;
    }
    // A raised limit whose request was already taken elsewhere: nothing to report.
    restore_stack_limit();
    if (frame >= I.stack_limit.load(std::memory_order_relaxed)) return false;
    ERROR(I, "Stack overflow");
    return true;
}

}  // namespace tarvo
