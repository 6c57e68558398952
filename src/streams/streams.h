// Streams and files: opening and closing, reading, LOAD, output, FORMAT.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "streams/file_table.h"
#include "eval/operands.h"
#include "values/cell.h"

namespace tarvo {

struct interp;

// The library run at every fresh start; a fresh start goes on without it.
constexpr std::string_view start_up_library = "tarvo.lib";

void INITFILES(interp& I);
void LOADFILE(interp& I, std::string_view name, CELL& result, bool verbose);

void LOAD(interp& I, CELLLIST* args, CELL& result);
void READLINE(interp& I, CELLLIST* args, CELL& result);
void EVAL_READ(interp& I, CELLLIST* args, CELL& result);
void OPENFILE(interp& I, CELLLIST* args, CELL& result);
void SETPARAMETERS(interp& I, CELLLIST* p, bool& missing_allowed, bool& output);
void CLOSEFILE(interp& I, CELLLIST* args, CELL& result);
void EVAL_PRINT(interp& I, operands args, CELL& result);
void PRINC(interp& I, operands args, CELL& result);
void EVAL_WRITE(interp& I, operands args, CELL& result);
void WRITELINE(interp& I, operands args, CELL& result);
void FORMAT(interp& I, CELLLIST* args, CELL& result);
// Base 8; the remainders of a negative n show as the bytes 249..255.
std::string OCTAL(int16_t n);

// The slot of the stream that a FILE value names, when it is open in the
// given direction; otherwise ERROR has been called and the result is 0.
int16_t usable_stream(interp& I, const CELL& file, DIRECTION_T direction);
// Output reaches a stream's file no later than the end of the top-level form
// that wrote it (a LOAD and all it runs are one form), before a READ or
// READ-LINE of the same file or of the keyboard, before LOAD and CLOSE, and
// at the end of the session; within a form it waits in the stream's buffer
// until that fills. Each failure is an error of the form that met it.
// Writes out what every open output stream holds back, at each point of that
// rule; each failure is reported through ERROR, and the result is false.
bool flush_streams(interp& I);
// Before reading slot: writes out the output streams open on the same file.
bool flush_streams_into(interp& I, int16_t slot);
// Closes slot's file; a failure to write its last data is reported through
// ERROR. ISOPEN is left to the caller.
bool close_stream(interp& I, int16_t slot);
// Closes the file of every stream slot (1..20) whose ISOPEN is set, so that
// all output reaches the disk; ISOPEN itself is kept. For the end of a
// session: a stream whose output could not all be written, now or earlier,
// is reported again and makes the result false (the process then ends with
// exit code 1).
bool close_all_streams(interp& I);
// A read or an open that gave up for a pending Ctrl-C, termination or memory
// bound (platform/text_file.h): reports it as the evaluator's next check
// would, and returns true; false when nothing was pending.
bool report_stop_request(interp& I);

}  // namespace tarvo
