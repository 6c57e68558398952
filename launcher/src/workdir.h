// The working folder of a session started where there is none: a folder in
// the user's data directory, filled from the installed share folder.
#pragma once

#include <string>

namespace launcher {

// A folder the interpreter can run in: it holds tarvo.lib, temp or fonts.
bool is_working_folder(const std::string& folder);

// The installed share folder for a launcher in launcher_folder
// (../share/tarvo) when it holds tarvo.lib; empty otherwise, as in a build folder.
std::string installed_share(const std::string& launcher_folder);

// $XDG_DATA_HOME/tarvo, else $HOME/.local/share/tarvo; empty when neither
// can be used. An XDG_DATA_HOME that is empty or not absolute is ignored.
std::string user_data_folder(const char* xdg_data_home, const char* home);

// Makes target with the folders temp and fonts, and copies tarvo.lib, the
// fonts and the examples of share into it. Files already there are kept as
// they are. False, with the reason in why, when the folder cannot be made
// or a file cannot be copied.
bool prepare_working_folder(const std::string& share, const std::string& target, std::string& why);

}  // namespace launcher
