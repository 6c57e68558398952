// Handlers still being written report themselves as not available.
#include "eval/forms.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

void BACKQUOTE(interp& I, CELLLIST*, CELL&, bool) { not_available(I, "BACKQUOTE"); }

}  // namespace tarvo
