// Handlers still being written report themselves as not available.
#include "eval/forms.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

void CATCH(interp& I, CELLLIST*, CELL&) { not_available(I, "CATCH"); }
void THROW(interp& I, CELLLIST*, CELL&) { not_available(I, "THROW"); }

}  // namespace tarvo
