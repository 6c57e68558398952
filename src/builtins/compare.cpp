// Handlers still being written report themselves as not available.
#include "builtins/builtins.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

void BINARYRELATIONS(interp& I, CELLLIST*, CELL&, OPCODES) { not_available(I, "Comparison"); }
void STR_EQ(interp& I, CELLLIST*, CELL&) { not_available(I, "STRING="); }
void STR_NE(interp& I, CELLLIST*, CELL&) { not_available(I, "STRING/="); }
void STR_GT(interp& I, CELLLIST*, CELL&) { not_available(I, "STRING>"); }
void STR_LT(interp& I, CELLLIST*, CELL&) { not_available(I, "STRING<"); }

}  // namespace tarvo
