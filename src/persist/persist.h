// Persistence: the desktop file, the saved image and restart, font and keyboard scripts.
#pragma once

#include "values/cell.h"

namespace tarvo {

struct interp;

void WRITEFUNC(interp& I, CELLLIST* args, CELL& result);
void SAVEFUNC(interp& I, CELLLIST* args, CELL& result);
void INITFILE(interp& I, CELLLIST* args, CELL& result);
void REFRESH(interp& I);
void LOAD_FONT(interp& I, CELLLIST* args, CELL& result);
void UNLOAD_FONT(interp& I);
void UNLOAD_KEYB(interp& I);

// Start and end of a session.
void RESTORE(interp& I);
void CLOSEALL(interp& I);

}  // namespace tarvo
