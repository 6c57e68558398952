// Handlers still being written report themselves as not available.
#include "streams/streams.h"
#include "eval/pending.h"
#include "values/interp.h"

namespace tarvo {

// Each handler here calls not_available with its operator's name and leaves result untouched.
void LOAD(interp& I, CELLLIST*, CELL&) { not_available(I, "LOAD"); }
void READLINE(interp& I, CELLLIST*, CELL&) { not_available(I, "READ-LINE"); }
void EVAL_READ(interp& I, CELLLIST*, CELL&) { not_available(I, "READ"); }
void OPENFILE(interp& I, CELLLIST*, CELL&) { not_available(I, "OPEN"); }
void CLOSEFILE(interp& I, CELLLIST*, CELL&) { not_available(I, "CLOSE"); }
// These four take CELLLIST*, while streams.h declares PRINT, PRINC, WRITE and WRITE-LINE with
// operands. In C++ they are therefore separate overloads, not definitions of those declarations.
void EVAL_PRINT(interp& I, CELLLIST*, CELL&) { not_available(I, "PRINT"); }
void PRINC(interp& I, CELLLIST*, CELL&) { not_available(I, "PRINC"); }
void EVAL_WRITE(interp& I, CELLLIST*, CELL&) { not_available(I, "WRITE"); }
void WRITELINE(interp& I, CELLLIST*, CELL&) { not_available(I, "WRITE-LINE"); }
void FORMAT(interp& I, CELLLIST*, CELL&) { not_available(I, "FORMAT"); }

}  // namespace tarvo

namespace tarvo {

// Resets each slot from first_slot to last_slot: no names, closed, no direction and a line count
// of 0. FILEVAR is left as it is.
void INITFILES(interp& I) {
    for (int slot = first_slot; slot <= last_slot; ++slot) {
        FILEENTRY& f = I.FILES[slot];
        f.FILENAME.clear();
        f.STREAMNAME.clear();
        f.ISOPEN = false;
        f.DIRECTION = DIRECTION_T::NOT_SET;
        f.LINECOUNT = 0;
    }
}

// Does nothing: result keeps its value and nothing is reported.
void LOADFILE(interp&, std::string_view, CELL&, bool) {}

}  // namespace tarvo
