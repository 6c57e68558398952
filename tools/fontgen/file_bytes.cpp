/*
 * Loads input files into byte vectors, inflating gzip data on the way, and writes outputs through
 * a temporary file. read_file_bytes checks the first two bytes and hands the whole buffer to
 * gunzip. gunzip runs zlib's inflate into a fixed chunk, restarts for each further gzip member,
 * and caps the total output. write_file_atomically writes path.part, then renames it onto the
 * target, and removes the temporary file when either step fails.
 */
#include "file_bytes.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace fontgen {

namespace {
// Output past this many bytes counts as a failure, so a small input that inflates hugely cannot
// use unbounded memory.
constexpr std::size_t inflate_limit = 64u * 1024u * 1024u;  // no console font or keymap comes near
}

bool gunzip(const bytes& packed, bytes& out, std::string& error) {
    out.clear();
    z_stream stream{};
    // Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer instead of a zlib
    // wrapper, with the largest window.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        error = "cannot start zlib";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    std::uint8_t chunk[16384];
    int status = Z_OK;
    while (true) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        // Only what inflate wrote is kept: sizeof chunk minus the avail_out still left.
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        if (out.size() > inflate_limit) {
            status = Z_MEM_ERROR;
            break;
        }
        // At the end of a member, leftover input means another member follows. On Z_OK with all
        // input used and room left in the chunk, inflate has nothing more to give, so the data was
        // cut short. A full chunk may still hide pending output, so the loop runs again.
        if (status == Z_STREAM_END) {
            if (stream.avail_in == 0) break;
            // Another gzip member follows.
            if (inflateReset(&stream) != Z_OK) break;
        } else if (stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR;  // input ended inside the stream
            break;
        }
    }
    inflateEnd(&stream);
    // Only a clean Z_STREAM_END is success; the size cap and zlib errors end with another status
    // and an emptied out.
    if (status != Z_STREAM_END) {
        error = "damaged or truncated gzip data";
        out.clear();
        return false;
    }
    return true;
}

bool read_file_bytes(const std::string& path, bytes& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    bytes raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    // Data starting with the gzip magic bytes 0x1F 0x8B is inflated. Anything else, including a
    // file shorter than two bytes, is returned as read.
    if (raw.size() >= 2 && raw[0] == 0x1F && raw[1] == 0x8B) {
        if (!gunzip(raw, out, error)) {
            error = path + ": " + error;
            return false;
        }
        return true;
    }
    out = std::move(raw);
    return true;
}

bool write_file_atomically(const std::string& path, const bytes& content, std::string& error) {
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The output name is only taken after the temporary file was written and flushed without a
    // stream error.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace fontgen
