/*
 * Finds and fills the folder the interpreter runs in. Every filesystem call uses the error_code
 * form, so nothing throws, and each failure becomes false with "path: reason" left in why.
 * prepare_working_folder makes the folders, then copies tarvo.lib, the fonts tree and the examples
 * tree, stopping at the first failure through &&. Files already present are never overwritten, so
 * calling it again only adds what is missing.
 */
#include "workdir.h"

#include <filesystem>
#include <system_error>

namespace launcher {

namespace fs = std::filesystem;

namespace {

constexpr const char* library_name = "tarvo.lib";

// An error while checking counts as absent.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

bool make_folder(const fs::path& p, std::string& why) {
    std::error_code ec;
    fs::create_directories(p, ec);
    // create_directories reports no error for a folder that already exists. is_directory then
    // catches a path taken by something that is not a folder.
    if (!ec && fs::is_directory(p, ec)) return true;
    why = p.string() + ": " + (ec ? ec.message() : "not a folder");
    return false;
}

// Copies one file unless the target exists already.
bool copy_new_file(const fs::path& from, const fs::path& to, std::string& why) {
    std::error_code ec;
    // symlink_status makes even a dangling link at the target count as present, so it is kept
    // rather than followed.
    if (fs::exists(fs::symlink_status(to, ec))) return true;
    // skip_existing also keeps a file that appeared after the check.
    fs::copy_file(from, to, fs::copy_options::skip_existing, ec);
    if (!ec) return true;
    why = to.string() + ": " + ec.message();
    return false;
}

// Copies the files of a folder and of its subfolders, keeping what is there.
bool copy_new_tree(const fs::path& from, const fs::path& to, std::string& why) {
    std::error_code ec;
    // A source folder that is missing or cannot be checked means nothing to copy, not a failure.
    if (!fs::is_directory(from, ec)) return true;  // nothing installed there
    if (!make_folder(to, why)) return false;
    // The loop stops once the constructor or increment sets ec, and that error is reported below.
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        // from/a/b.fnt, for example, gives to/a/b.fnt.
        fs::path target = to / fs::relative(it->path(), from, ec);
        if (ec) break;
        // Entries that are neither folders nor regular files are skipped.
        if (it->is_directory(ec)) {
            if (!make_folder(target, why)) return false;
        } else if (it->is_regular_file(ec)) {
            if (!copy_new_file(it->path(), target, why)) return false;
        }
    }
    if (!ec) return true;
    why = from.string() + ": " + ec.message();
    return false;
}

}  // namespace

bool is_working_folder(const std::string& folder) {
    fs::path f(folder);
    return present(f / library_name) || present(f / "temp") || present(f / "fonts");
}

std::string installed_share(const std::string& launcher_folder) {
    // A launcher in /usr/bin gives /usr/share/tarvo.
    fs::path share = fs::path(launcher_folder).parent_path() / "share" / "tarvo";
    std::error_code ec;
    // Without tarvo.lib as a regular file, the folder counts as not installed.
    if (!fs::is_regular_file(share / library_name, ec)) return "";
    return share.lexically_normal().string();
}

std::string user_data_folder(const char* xdg_data_home, const char* home) {
    // A relative XDG_DATA_HOME falls through to HOME, and with no usable HOME either the result is
    // empty.
    if (xdg_data_home && xdg_data_home[0] == '/') return (fs::path(xdg_data_home) / "tarvo").string();
    if (home && home[0] != '\0') return (fs::path(home) / ".local" / "share" / "tarvo").string();
    return "";
}

bool prepare_working_folder(const std::string& share, const std::string& target, std::string& why) {
    fs::path from(share), to(target);
    return make_folder(to, why) && make_folder(to / "temp", why) && make_folder(to / "fonts", why) &&
           copy_new_file(from / library_name, to / library_name, why) &&
           copy_new_tree(from / "fonts", to / "fonts", why) &&
           copy_new_tree(from / "examples", to / "examples", why);
}

}  // namespace launcher
