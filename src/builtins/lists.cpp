// Handlers still being written report themselves as not available.
#include "builtins/builtins.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

void CAR(interp& I, CELLLIST*, CELL&) { not_available(I, "CAR"); }
void CDR(interp& I, CELLLIST*, CELL&) { not_available(I, "CDR"); }
void CONS(interp& I, CELLLIST*, CELL&) { not_available(I, "CONS"); }
void MAKE_LIST(interp& I, CELLLIST*, CELL&) { not_available(I, "LIST"); }
void TYPE_OF(interp& I, CELLLIST*, CELL&) { not_available(I, "TYPE-OF"); }
void SPELLING(interp& I, CELLLIST*, CELL&) { not_available(I, "SYMBOL-NAME"); }
void MAKESYMBOL(interp& I, CELLLIST*, CELL&) { not_available(I, "MAKE-SYMBOL"); }
void BOUNDP(interp& I, CELLLIST*, CELL&) { not_available(I, "BOUNDP"); }

}  // namespace tarvo
