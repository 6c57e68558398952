// A buffered text file bound to a DOS path: the stream behind a file-table slot.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tarvo {

class text_file {
public:
    text_file() = default;
    text_file(const text_file&) = delete;
    text_file& operator=(const text_file&) = delete;
    ~text_file() { close(); }

    void bind(std::string_view dos_path) { path_ = dos_path; }  // no file access
    const std::string& path() const { return path_; }

    // Each returns false when the file could not be opened.
    bool open_read();
    bool open_write();   // creates or empties
    bool open_append();  // creates when missing; writes go after the content
    bool close();        // false when buffered data could not be written
    bool is_open() const { return f_ != nullptr; }
    bool reading() const { return f_ && !writing_; }
    bool writing() const { return f_ && writing_; }

    // End of the data: no more bytes, or the next byte is 26.
    bool at_end();
    // The next byte, or 26 at the end of the data (nothing consumed then).
    unsigned char read_char();
    // Up to the next CR or LF, at most 255 characters kept; the line end
    // (CR LF, LF or CR) is consumed.
    std::string read_line();

    bool write(std::string_view s);  // false on a write failure
    bool write_line_end() { return write("\r\n"); }
    bool flush();

private:
    std::FILE* f_ = nullptr;
    bool writing_ = false;
    std::string path_;
};

}  // namespace tarvo
