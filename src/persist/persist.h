// Persistence: the desktop file, the saved image and restart, font and keyboard scripts.
#pragma once

#include <string>
#include <string_view>

#include "values/cell.h"

namespace tarvo {

struct interp;
struct FUNCTABLE;

void WRITEFUNC(interp& I, CELLLIST* args, CELL& result);
void SAVEFUNC(interp& I, CELLLIST* args, CELL& result);
void INITFILE(interp& I, CELLLIST* args, CELL& result);
void REFRESH(interp& I);
void LOAD_FONT(interp& I, CELLLIST* args, CELL& result);
void UNLOAD_FONT(interp& I);
void UNLOAD_KEYB(interp& I);

// Start and end of a session.
// A "-c" start: the saved session restored. False, with why, when there is
// no usable image; the caller then starts afresh.
bool RESTORE(interp& I, std::string& why);
void CLOSEALL(interp& I);

// The definition text of one function or macro: (DEFUN name params, a line
// end and four blanks, body) and a line end. A definition whose printed form
// would not read back the same is written as a form that rebuilds it.
std::string definition_text(const FUNCTABLE& entry);
// Writes the definition text to the current output; false when the write failed.
bool PUTFUNCTION(interp& I, const FUNCTABLE& entry);

// The variables file and the functions file of the saved image, as text.
std::string SAVEVARS(const interp& I);
std::string SAVEFUNCTIONS(const interp& I);

// Everything REFRESH does short of ending the process: writes the stream
// state, the image and flushes the streams. On failure an error has been
// reported, nothing in temp has changed and the streams are still open.
bool save_image(interp& I);

// Reads the stream-table state files and reopens the streams; false (and
// nothing changed) when the files are missing or damaged, with why set.
bool OPENALL(interp& I, std::string& why);

// The DOS paths of the saved image.
inline constexpr std::string_view openfil_path = ".\\temp\\$openfil.dat";
inline constexpr std::string_view fileids_path = ".\\temp\\$fileIds.dat";
inline constexpr std::string_view filedirs_path = ".\\temp\\$filedirs.dat";
inline constexpr std::string_view filename_path = ".\\temp\\$filename.dat";
inline constexpr std::string_view filepos_path = ".\\temp\\$filepos.dat";
inline constexpr std::string_view globvar_path = ".\\temp\\$globvar.dat";
inline constexpr std::string_view func_path = ".\\temp\\$func.dat";
inline constexpr std::string_view globvar_load_path = ".\\temp\\$GlobVar.dat";
inline constexpr std::string_view func_load_path = ".\\temp\\$Func.dat";
inline constexpr std::string_view font_script_path = ".\\temp\\script.bat";
inline constexpr std::string_view unload_script_path = "script.bat";

}  // namespace tarvo
