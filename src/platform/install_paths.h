// Where an installed program finds what was installed with it.
#pragma once

#include <string>

namespace tarvo {

// The folder of the running program; "." when it cannot be told.
std::string own_program_folder();

// The installed share folder for a program in program_folder (../share/tarvo)
// when it holds tarvo.lib; empty otherwise, as in a build folder.
std::string installed_share(const std::string& program_folder);

// The manual's first page installed with the start-up library at library
// (share/doc/tarvo beside share/tarvo); empty when it is not there.
std::string installed_manual(const std::string& library);

// True when path names a regular file.
bool regular_file(const std::string& path);

}  // namespace tarvo
