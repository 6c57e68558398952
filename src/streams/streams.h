// Streams and files: opening and closing, reading, LOAD, output, FORMAT.
#pragma once

#include <string_view>

#include "values/cell.h"

namespace tarvo {

struct interp;

void INITFILES(interp& I);
void LOADFILE(interp& I, std::string_view name, CELL& result, bool verbose);

void LOAD(interp& I, CELLLIST* args, CELL& result);
void READLINE(interp& I, CELLLIST* args, CELL& result);
void EVAL_READ(interp& I, CELLLIST* args, CELL& result);
void OPENFILE(interp& I, CELLLIST* args, CELL& result);
void CLOSEFILE(interp& I, CELLLIST* args, CELL& result);
void EVAL_PRINT(interp& I, CELLLIST* args, CELL& result);
void PRINC(interp& I, CELLLIST* args, CELL& result);
void EVAL_WRITE(interp& I, CELLLIST* args, CELL& result);
void WRITELINE(interp& I, CELLLIST* args, CELL& result);
void FORMAT(interp& I, CELLLIST* args, CELL& result);

}  // namespace tarvo
