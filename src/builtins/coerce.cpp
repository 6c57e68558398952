// Handlers still being written report themselves as not available.
#include "builtins/builtins.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

void COERCE(interp& I, CELLLIST*, CELL&) { not_available(I, "COERCE"); }

}  // namespace tarvo
