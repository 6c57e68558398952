#include "platform/text_file.h"

#include "platform/dos_path.h"

namespace tarvo {

bool text_file::open_read() {
    close();
    f_ = std::fopen(resolve_dos_path(path_).c_str(), "rb");
    writing_ = false;
    return f_ != nullptr;
}

bool text_file::open_write() {
    close();
    f_ = std::fopen(resolve_dos_path(path_).c_str(), "wb");
    writing_ = true;
    return f_ != nullptr;
}

bool text_file::open_append() {
    close();
    f_ = std::fopen(resolve_dos_path(path_).c_str(), "ab");
    writing_ = true;
    return f_ != nullptr;
}

bool text_file::close() {
    if (!f_) return true;
    bool ok = std::fclose(f_) == 0;
    f_ = nullptr;
    return ok;
}

bool text_file::at_end() {
    if (!f_ || writing_) return true;
    int c = std::getc(f_);
    if (c == EOF) return true;
    std::ungetc(c, f_);
    return c == 26;
}

unsigned char text_file::read_char() {
    if (!f_ || writing_) return 26;
    int c = std::getc(f_);
    if (c == EOF) return 26;
    return static_cast<unsigned char>(c);
}

std::string text_file::read_line() {
    std::string line;
    if (!f_ || writing_) return line;
    int c;
    while ((c = std::getc(f_)) != EOF && c != '\r' && c != '\n')
        if (line.size() < 255) line.push_back(static_cast<char>(c));
    if (c == '\r') {
        int d = std::getc(f_);
        if (d != '\n' && d != EOF) std::ungetc(d, f_);
    }
    return line;
}

bool text_file::write(std::string_view s) {
    if (!f_ || !writing_) return false;
    return std::fwrite(s.data(), 1, s.size(), f_) == s.size();
}

bool text_file::flush() {
    if (!f_ || !writing_) return true;
    return std::fflush(f_) == 0;
}

}  // namespace tarvo
