// Handlers still being written report themselves as not available.
#include "eval/forms.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

void LET(interp& I, CELLLIST*, CELL&) { not_available(I, "LET"); }
void LET_STAR(interp& I, CELLLIST*, CELL&) { not_available(I, "LET*"); }

}  // namespace tarvo
