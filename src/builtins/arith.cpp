// Handlers still being written report themselves as not available.
#include "builtins/builtins.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

void COMPUTE(interp& I, CELLLIST*, CELL&, OPCODES) { not_available(I, "Arithmetic"); }
void DO_RANDOM(interp& I, CELLLIST*, CELL&) { not_available(I, "RANDOM"); }
void DO_SQRT(interp& I, CELLLIST*, CELL&) { not_available(I, "SQRT"); }
void DO_SIN(interp& I, CELLLIST*, CELL&) { not_available(I, "SIN"); }
void DO_COS(interp& I, CELLLIST*, CELL&) { not_available(I, "COS"); }
void DO_EXP(interp& I, CELLLIST*, CELL&) { not_available(I, "EXP"); }

}  // namespace tarvo
