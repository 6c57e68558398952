/*
 * Helpers shared by the glyphset tests. scratch_dir makes a private temporary directory and
 * removes it with everything in it. write_file, read_file and pattern build and compare byte
 * images. run_program forks and execs the built glyphset with stdin from /dev/null, and its stdout
 * and stderr go to temporary files. It waits for the child, then reads those files back into a
 * run_result.
 */
#include "test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "program_path.h"

namespace glyphset_test {

scratch_dir::scratch_dir() {
    std::string templ = (std::filesystem::temp_directory_path() / "glyphset-test-XXXXXX").string();
    char* made = ::mkdtemp(templ.data());
    // If mkdtemp fails, path_ stays empty and the destructor removes nothing.
    path_ = made != nullptr ? std::string(made) : std::string();
}

scratch_dir::~scratch_dir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void write_file(const std::string& path, const bytes& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
}

bytes read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bytes pattern(std::size_t size, std::uint8_t seed) {
    bytes out(size);
    // The i >> 8 term keeps bytes 256 apart from being equal. With seed 2, offset 0 gives 62 and
    // offset 256 gives (1792 + 62 + 1) & 0xFF = 63.
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>((i * 7 + seed * 31 + (i >> 8)) & 0xFF);
    return out;
}

namespace {
// Reads until end of file or the first error; whatever arrived before that is kept.
std::string slurp(int fd) {
    std::string text;
    char chunk[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(n));
    return text;
}
}  // namespace

run_result run_program(const std::vector<std::string>& args, const run_options& options) {
    run_result result;
    std::string out_path = (std::filesystem::temp_directory_path() / "glyphset-out-XXXXXX").string();
    std::string err_path = (std::filesystem::temp_directory_path() / "glyphset-err-XXXXXX").string();
    int out_fd = ::mkstemp(out_path.data());
    int err_fd = ::mkstemp(err_path.data());
    // If a capture file cannot be made, the result keeps exit_code -1 and empty streams.
    if (out_fd < 0 || err_fd < 0) return result;

    pid_t child = ::fork();
    if (child == 0) {
        // setsid starts a new session, which has no controlling terminal.
        if (options.detach) ::setsid();
        int null_fd = ::open("/dev/null", O_RDONLY);
        ::dup2(null_fd, 0);
        ::dup2(out_fd, 1);
        ::dup2(err_fd, 2);
        // 126 marks a failed chdir and 127 a failed exec, so a setup failure shows up as an
        // unexpected exit code.
        if (!options.cwd.empty() && ::chdir(options.cwd.c_str()) != 0) ::_exit(126);
        if (options.device)
            ::setenv("GLYPHSET_DEVICE", options.device->c_str(), 1);
        else
            ::unsetenv("GLYPHSET_DEVICE");
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(glyphset_program));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(glyphset_program, argv.data());
        ::_exit(127);
    }
    int status = 0;
    // exit_code stays -1 when the child was killed by a signal or could not be waited for.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);

    ::lseek(out_fd, 0, SEEK_SET);
    ::lseek(err_fd, 0, SEEK_SET);
    // The child wrote through the same open files and moved their shared offsets to the end, which
    // is why both are rewound to 0 before reading.
    result.out = slurp(out_fd);
    result.err = slurp(err_fd);
    ::close(out_fd);
    ::close(err_fd);
    ::unlink(out_path.c_str());
    ::unlink(err_path.c_str());
    return result;
}

}  // namespace glyphset_test
