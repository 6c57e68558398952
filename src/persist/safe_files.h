// Files written whole or not at all: each goes to a temporary name of its own
// first and is renamed into place only when every file of the batch was
// written and synced.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

class file_batch {
public:
    // Adds a file by its DOS path; nothing is written yet.
    void add(std::string_view dos_path, std::string content);
    // Writes all files; on failure none of them has changed and why names the
    // cause. The renames are done one by one: a kill between two of them
    // leaves some files new and some old.
    bool commit(std::string& why);
    // As commit, but the files change as one set: before the first rename a
    // mark naming the renames is put in place, so that finish_marked_renames
    // completes a set that a kill cut off. Every file must be in the folder of
    // the mark, and only one writer may use the mark at a time.
    bool commit_marked(std::string_view mark_dos_path, std::string& why);

private:
    struct pending {
        std::string dos_path;   // as the messages name it
        std::string path;       // the Linux path
        std::string content;
        std::string temporary;  // the Linux path it is written to first
    };
    bool write_temporaries(std::string& why);
    void discard_temporaries();
    bool rename_all(std::string& why);
    std::vector<pending> files_;
};

// Completes the renames of a mark that commit_marked left behind and removes
// it; true when there is no mark. A mark that does not name renames within
// its own folder is removed unused. (Temporaries that a commit cut off before
// its mark left behind are removed by the next commit_marked.)
bool finish_marked_renames(std::string_view mark_dos_path, std::string& why);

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
