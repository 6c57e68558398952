// Whole reads and writes of an open descriptor, retried across short counts
// and signals: the one loop every file writer and reader here shares.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// Writes every byte; false with errno set (ENOSPC when the system wrote
// nothing and said no more) when that could not be done.
bool write_fully(int fd, std::string_view bytes);

// Appends everything up to the end of the data to bytes; false with errno
// set on a read failure.
bool read_fully(int fd, std::string& bytes);

}  // namespace tarvo
