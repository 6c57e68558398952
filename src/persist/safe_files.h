// Files written whole or not at all: each goes to a temporary name first and
// is renamed into place only when every file of the batch was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

class file_batch {
public:
    // Adds a file by its DOS path; nothing is written yet.
    void add(std::string_view dos_path, std::string content);
    // Writes all files; on failure none of them has changed and why names the cause.
    bool commit(std::string& why);

private:
    struct pending {
        std::string dos_path;  // as the messages name it
        std::string path;      // the Linux path
        std::string content;
    };
    std::vector<pending> files_;
};

// Makes the folder of a DOS path when it is missing (as "temp" for ".\temp\x").
bool ensure_folder_of(std::string_view dos_path, std::string& why);

// True when the folder of a DOS path exists.
bool dos_folder_exists(std::string_view dos_path);

// One file written whole or not at all.
bool write_file_safely(std::string_view dos_path, const std::string& content, std::string& why);

// True when something exists at the DOS path.
bool dos_file_exists(std::string_view dos_path);

// Removes the file at the DOS path, if there is one.
void remove_dos_file(std::string_view dos_path);

// The whole content of a file, or false when it cannot be read.
bool read_whole_file(std::string_view dos_path, std::string& content);

}  // namespace tarvo
