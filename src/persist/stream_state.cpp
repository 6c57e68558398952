/*
 * Saves the stream table across a restart as five files and reads it back. capture_stream_state
 * copies each slot and the four counters out of the interpreter. add_state_files then encodes that
 * state into a batch: one open byte per slot, stream names and file names as one CR LF line per
 * slot, 4-byte little-endian directions, and 2-byte little-endian line counts followed by the
 * counters. read_state_files checks every file's size or line count, and each slot's record,
 * before it fills a stream_state. A name holding a line end is refused when writing, so each line
 * file always keeps exactly one line per slot.
 */
#include "persist/stream_state.h"

#include "persist/persist.h"
#include "persist/safe_files.h"
#include "streams/file_table.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// Appends the low bytes of v, least significant first: put_le(out, 0x1234, 2) adds 0x34, then
// 0x12.
void put_le(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// The caller must keep at + bytes within in; read_sized's exact size check ensures this for the
// fixed-size files.
uint32_t get_le(const std::string& in, size_t at, int bytes) {
    uint32_t v = 0;
    // The cast through uint8_t keeps a byte such as 0xFF from sign-extending into the higher bits
    // when char is signed.
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + static_cast<size_t>(i)])) << (8 * i);
    return v;
}

bool has_line_end(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// Exactly one line per slot, each ended by CR LF (a bare LF is taken too).
bool split_lines(const std::string& text, std::array<std::string, stream_slots>& lines) {
    size_t pos = 0;
    for (int k = 0; k < stream_slots; ++k) {
        // A last line with no line feed counts as missing, so the file fails.
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) return false;
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines[static_cast<size_t>(k)] = std::move(line);
        pos = end + 1;
    }
    // Any text after the last slot's line, such as an extra line, makes the file count as damaged.
    return pos == text.size();
}

// The exact size catches both a short file and a long one, which is what lets get_le index without
// further checks.
bool read_sized(std::string_view path, size_t size, std::string& content, std::string& why) {
    if (!read_whole_file(path, content)) {
        why = std::string(path) + " is missing";
        return false;
    }
    if (content.size() != size) {
        why = std::string(path) + " is damaged";
        return false;
    }
    return true;
}

}  // namespace

bool position_unsaveable(FILEENTRY& f) {
    // The count wraps in memory too: the line ends read show where it stands.
    return f.ISOPEN && f.DIRECTION == DIRECTION_T::INPUT && f.FILEVAR.reading() &&
           f.FILEVAR.line_ends_read() > max_saved_lines;
}

stream_state capture_stream_state(interp& I) {
    stream_state s;
    for (int k = 1; k <= stream_slots; ++k) {
        // FILES is indexed from 1, while the saved slots start at index 0.
        FILEENTRY& f = I.FILES[k];
        slot_state& r = s.slots[static_cast<size_t>(k - 1)];
        // An unsaveable stream is recorded as closed, but its name, direction and line count are
        // still kept.
        r.ISOPEN = f.ISOPEN && !position_unsaveable(f);
        r.STREAMNAME = f.STREAMNAME;
        r.DIRECTION = static_cast<int32_t>(f.DIRECTION);
        r.LINECOUNT = f.LINECOUNT;
        r.FILENAME = f.FILENAME;
    }
    s.COUNTER = I.COUNTER;
    s.INPUTFILE = I.INPUTFILE;
    s.OUTPUTFILE = I.OUTPUTFILE;
    s.FILEID = I.FILEID;
    return s;
}

bool add_state_files(const stream_state& s, file_batch& batch, std::string& why) {
    std::string open, ids, dirs, names, pos;
    for (const slot_state& r : s.slots) {
        // A name with a line end would shift every later record.
        if (has_line_end(r.FILENAME) || has_line_end(r.STREAMNAME)) {
            why = "the file name of " + r.STREAMNAME + " holds a line end";
            return false;
        }
        open.push_back(r.ISOPEN ? 1 : 0);
        ids += r.STREAMNAME;
        ids += "\r\n";
        put_le(dirs, static_cast<uint32_t>(r.DIRECTION), 4);
        names += r.FILENAME;
        names += "\r\n";
        // Only 16 bits are stored; read_state_files casts them back to int16_t, so a negative
        // count keeps its bit pattern.
        put_le(pos, static_cast<uint16_t>(r.LINECOUNT), 2);
    }
    // The counters follow the line counts, so pos ends at 2 * (stream_slots + 4) bytes, the size
    // read_state_files demands.
    for (int16_t v : {s.COUNTER, s.INPUTFILE, s.OUTPUTFILE, s.FILEID}) put_le(pos, static_cast<uint16_t>(v), 2);
    // The files are only queued here; nothing is written until the batch is.
    batch.add(openfil_path, std::move(open));
    batch.add(fileids_path, std::move(ids));
    batch.add(filedirs_path, std::move(dirs));
    batch.add(filename_path, std::move(names));
    batch.add(filepos_path, std::move(pos));
    return true;
}

bool read_state_files(stream_state& s, std::string& why) {
    std::string open, dirs, pos, ids_text, names_text;
    // The open, direction and position files have fixed sizes of stream_slots, 4 * stream_slots
    // and 2 * (stream_slots + 4) bytes.
    if (!read_sized(openfil_path, stream_slots, open, why)) return false;
    if (!read_sized(filedirs_path, 4 * stream_slots, dirs, why)) return false;
    if (!read_sized(filepos_path, 2 * (stream_slots + 4), pos, why)) return false;
    std::array<std::string, stream_slots> ids, names;
    // The name files have no fixed size and are checked by split_lines instead.
    if (!read_whole_file(fileids_path, ids_text)) {
        why = std::string(fileids_path) + " is missing";
        return false;
    }
    if (!read_whole_file(filename_path, names_text)) {
        why = std::string(filename_path) + " is missing";
        return false;
    }
    if (!split_lines(ids_text, ids)) {
        why = std::string(fileids_path) + " is damaged";
        return false;
    }
    if (!split_lines(names_text, names)) {
        why = std::string(filename_path) + " is damaged";
        return false;
    }
    for (int k = 1; k <= stream_slots; ++k) {
        size_t i = static_cast<size_t>(k - 1);
        slot_state& r = s.slots[i];
        uint8_t is_open = static_cast<uint8_t>(open[i]);
        uint32_t direction = get_le(dirs, 4 * i, 4);
        r.ISOPEN = is_open == 1;
        r.STREAMNAME = ids[i];
        r.DIRECTION = static_cast<int32_t>(direction);
        r.LINECOUNT = static_cast<int16_t>(get_le(pos, 2 * i, 2));
        r.FILENAME = names[i];
        // A slot is sound when its open byte is 0 or 1, its direction is 0 to 2, and its stream
        // name is empty or the slot's own name. An open slot also needs both names: an open byte
        // of 2, for instance, marks the whole state as damaged.
        bool sound = is_open <= 1 && direction <= 2 &&
                     (r.STREAMNAME.empty() || r.STREAMNAME == stream_name(k)) &&
                     (!r.ISOPEN || (!r.STREAMNAME.empty() && !r.FILENAME.empty()));
        if (!sound) {
            why = "the saved state of " + stream_name(k) + " is damaged";
            return false;
        }
    }
    // The counters start right after the stream_slots two-byte line counts.
    size_t at = 2 * stream_slots;
    s.COUNTER = static_cast<int16_t>(get_le(pos, at, 2));
    s.INPUTFILE = static_cast<int16_t>(get_le(pos, at + 2, 2));
    s.OUTPUTFILE = static_cast<int16_t>(get_le(pos, at + 4, 2));
    s.FILEID = static_cast<int16_t>(get_le(pos, at + 6, 2));
    // Only FILEID is range-checked, to 0..stream_slots; the other three counters are taken as they
    // are.
    if (s.FILEID < 0 || s.FILEID > stream_slots) {
        why = std::string(filepos_path) + " is damaged";
        return false;
    }
    return true;
}

}  // namespace tarvo
