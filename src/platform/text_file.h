// A buffered text file bound to a DOS path: the stream behind a file-table slot.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos_codes.h"
#include "platform/short_copy.h"

namespace tarvo {

class text_file {
public:
    text_file() = default;
    text_file(const text_file&) = delete;
    text_file& operator=(const text_file&) = delete;
    ~text_file() { close(); }

    void bind(std::string_view dos_path) { path_ = dos_path; }  // no file access
    const std::string& path() const { return path_; }

    // Each returns false when the file could not be opened (missing, a folder,
    // no permission); error_text() then says why.
    bool open_read();
    bool open_write();   // creates or empties
    // Creates or empties a regular file, never one reached through a link.
    bool open_write_regular();
    bool open_append();  // creates when missing; writes go after the content
    // Reads from a copy of the open descriptor fd (standard input, say).
    bool open_read_descriptor(int fd);
    bool close();        // false when buffered data could not be written
    bool is_open() const { return fd_ >= 0; }
    bool reading() const { return fd_ >= 0 && !writing_; }
    bool writing() const { return fd_ >= 0 && writing_; }

    // Reads end early, as at the end of the data, while stop_requested()
    // (platform/interrupts.h): a Ctrl-C, a termination or the memory bound
    // waits for the evaluator's check, and the caller is to look for it.

    // End of the data: no more bytes, or the next byte is 26.
    bool at_end();
    // The next byte, or 26 at the end of the data (nothing consumed then). A
    // byte 26 is the end of the data: it is never consumed, so nothing after
    // it is ever delivered.
    unsigned char read_char() {
        if (pos_ < len_ && buf_[pos_] != end_of_file_byte) return static_cast<unsigned char>(buf_[pos_++]);
        return read_char_slow();
    }
    // Gives back the byte the last read_char took, so the next read yields it
    // again; does nothing when that read met the end of the data.
    void unread_char() {
        if (!hit_end_ && pos_ > 0) --pos_;
    }
    // Up to the next CR or LF, at most 255 characters kept; the line end
    // (CR LF, LF or CR) is consumed. A byte 26 ends the line and the data.
    std::string read_line();
    // Line ends (LF) among the bytes read so far: the line of the byte that
    // read_char gave last is this count plus one, unless that byte was the LF.
    size_t line_ends_read();
    // The column (from 1) of the byte read_char gave last, counted within
    // the buffer it stands in; 0 before the first byte.
    size_t last_column() const;

    // False on a write failure. A text that fits in the buffer is copied
    // there inline: the output operators call this once per line.
    bool write(std::string_view s) {
        if (fd_ < 0 || !writing_ || error_ || s.size() > buffer_size - waiting_) return write_slow(s);
        copy_short(buf_.get() + waiting_, s.data(), s.size());
        waiting_ += s.size();
        return true;
    }
    bool write_line_end() { return write("\r\n"); }
    // The free end of the buffer, for a writer that fills it in place and
    // then commits what it wrote there; empty where writes take the slow way
    // (not open for writing, or failed).
    std::span<char> room() {
        if (fd_ < 0 || !writing_ || error_) return {};
        return {buf_.get() + waiting_, buffer_size - waiting_};
    }
    void commit(size_t n) { waiting_ += n; }
    bool flush();  // false when the buffered data could not be written

    // Both are open on one file, under whatever names.
    bool same_file(const text_file& other) const;

    // A read or write failed since the file was opened.
    bool failed() const { return error_ != 0; }
    // The last open failed because the file does not exist.
    bool missing() const;
    // Why the last open, read or write failed, as the system says it.
    std::string error_text() const;

private:
    bool open_with(int flags, bool writing);
    void adopt(int fd, bool writing);
    unsigned char read_char_slow();
    bool fill();
    bool write_out(const char* p, size_t n);
    bool write_slow(std::string_view s);

    static constexpr size_t buffer_size = size_t{1} << 16;
    static constexpr int not_regular = -1;  // error_ of open_write_regular

    int fd_ = -1;
    unsigned long device_ = 0, inode_ = 0;  // of the open file; 0 when unknown
    bool writing_ = false;
    bool hit_end_ = false;  // the last read_char found no byte
    int error_ = 0;         // errno of the last failure
    std::unique_ptr<char[]> buf_;
    size_t pos_ = 0;      // reading: the next byte
    size_t len_ = 0;      // reading: bytes in the buffer; always 0 while writing
    size_t waiting_ = 0;  // writing: bytes not yet written out
    // Counted on demand, so that read_char stays as it is.
    size_t line_ends_before_buffer_ = 0;
    size_t counted_pos_ = 0;      // bytes of the buffer counted so far
    size_t counted_line_ends_ = 0;  // line ends among them
    std::string path_;
};

}  // namespace tarvo
