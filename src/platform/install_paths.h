// Where an installed program finds what was installed with it.
#pragma once

#include <string>

namespace tarvo {

// The folder of the running program; "." when it cannot be told.
std::string own_program_folder();

// The installed share folder for a program in program_folder (../share/tarvo)
// when it holds tarvo.lib; empty otherwise, as in a build folder.
std::string installed_share(const std::string& program_folder);

}  // namespace tarvo
