// Handlers still being written report themselves as not available.
#include "eval/forms.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

void EVAL_IF(interp& I, CELLLIST*, CELL&) { not_available(I, "IF"); }
void EVAL_COND(interp& I, CELLLIST*, CELL&) { not_available(I, "COND"); }
void LOOP(interp& I, CELLLIST*, CELL&) { not_available(I, "LOOP"); }
void DOTIMES(interp& I, CELLLIST*, CELL&) { not_available(I, "DOTIMES"); }
void DOLIST(interp& I, CELLLIST*, CELL&) { not_available(I, "DOLIST"); }
void EVAL_DO(interp& I, CELLLIST*, CELL&, bool) { not_available(I, "DO"); }

}  // namespace tarvo
