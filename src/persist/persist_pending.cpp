// Handlers still being written report themselves as not available.
#include "persist/persist.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

// Each handler ignores its arguments and leaves result untouched; it only reports the command's
// shown name through not_available.
void WRITEFUNC(interp& I, CELLLIST*, CELL&) { not_available(I, "WRITE-FUNC"); }
void SAVEFUNC(interp& I, CELLLIST*, CELL&) { not_available(I, "SAVE-FUNC"); }
void INITFILE(interp& I, CELLLIST*, CELL&) { not_available(I, "INIT-FILE"); }
void REFRESH(interp& I) { not_available(I, "REFRESH"); }
void LOAD_FONT(interp& I, CELLLIST*, CELL&) { not_available(I, "LOAD-FONT"); }
void UNLOAD_FONT(interp& I) { not_available(I, "UNLOAD-FONT"); }
void UNLOAD_KEYB(interp& I) { not_available(I, "UNLOAD-KEYB"); }

}  // namespace tarvo

namespace tarvo {

// These two report nothing and change nothing in the session.
void RESTORE(interp&) {}
void CLOSEALL(interp&) {}

}  // namespace tarvo
