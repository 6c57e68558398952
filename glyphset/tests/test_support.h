#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glyphset_test {

using bytes = std::vector<std::uint8_t>;

// A fresh directory under the system's temporary folder, removed afterwards.
class scratch_dir {
public:
    scratch_dir();
    scratch_dir(const scratch_dir&) = delete;
    scratch_dir& operator=(const scratch_dir&) = delete;
    ~scratch_dir();
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void write_file(const std::string& path, const bytes& content);
bytes read_file(const std::string& path);

// A byte pattern that differs per offset and per seed.
bytes pattern(std::size_t size, std::uint8_t seed);

struct run_result {
    int exit_code = -1;
    std::string out;
    std::string err;
};

struct run_options {
    std::string cwd;
    std::optional<std::string> device;  // GLYPHSET_DEVICE; unset when empty optional
    bool detach = true;                 // new session: no controlling terminal
};

// Runs the program with the arguments and waits for it.
run_result run_program(const std::vector<std::string>& args, const run_options& options);

}  // namespace glyphset_test
