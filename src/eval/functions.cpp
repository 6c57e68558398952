// Handlers still being written report themselves as not available.
#include "eval/forms.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

void DEFUN(interp& I, CELLLIST*, CELL&, bool) { not_available(I, "DEFUN"); }
void LAMBDA(interp& I, CELLLIST*, CELL&) { not_available(I, "LAMBDA"); }
void EVAL_FUNC(interp& I, CELLLIST*, CELL&) { not_available(I, "Function call"); }
void INITPARAM(interp& I, CELLLIST*, CELLLIST*, bool, LOCALVAR*&) { not_available(I, "Parameter binding"); }

}  // namespace tarvo
