// Bytes and codes that DOS gave a meaning, kept by every program here.
#pragma once

namespace tarvo {

// Ctrl-Z: the end of a text file's data, and never a character of a line.
constexpr unsigned char end_of_file_byte = 26;

// The exit code by which tarvo asks its launcher to run the script it left
// and start it again (REFRESH, LOAD-FONT).
constexpr int restart_exit_code = 10;

}  // namespace tarvo
