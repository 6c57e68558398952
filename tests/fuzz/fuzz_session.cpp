/*
 * Runs tarvo sessions for the fuzz targets inside a scratch folder. enter_scratch_folder is called
 * once: it creates the folder, caps file sizes and confines writes with Landlock. After that,
 * reset_scratch_folder and put_file prepare each input's files before run_session_with_watchdog
 * runs one session. The watchdog thread shares a mutex, a condition variable and a done flag with
 * the caller. Once the evaluation budget has passed, it requests an interrupt every 2 ms until the
 * session ends. The scratch path is the state shared between calls.
 */
#include "fuzz_session.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "driver/session.h"
#include "platform/big_stack.h"
#include "platform/console.h"
#include "platform/interrupts.h"
#include "values/interp.h"

namespace tarvo::fuzzing {

namespace {

namespace fs = std::filesystem;

fs::path scratch;

[[noreturn]] void give_up(const char* why) {
    std::fprintf(stderr, "fuzz harness: %s\n", why);
    // _Exit ends the process at once with code 2, without running atexit handlers or flushing
    // streams.
    std::_Exit(2);
}

// Landlock: only the given folders may be written beneath.
bool confine_writes(const std::vector<fs::path>& writable) {
    // With a null attribute and the version flag, this call returns the Landlock ABI version, or a
    // negative value when the kernel has no Landlock.
    long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1) return false;
    landlock_ruleset_attr ruleset = {};
    ruleset.handled_access_fs =
        LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
        LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
        LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK |
        LANDLOCK_ACCESS_FS_MAKE_SYM;
    // The REFER right, which covers moving or linking files between folders, is only known from
    // ABI 2 onward.
    if (abi >= 2) ruleset.handled_access_fs |= LANDLOCK_ACCESS_FS_REFER;
    int rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &ruleset, sizeof ruleset, 0));
    if (rules < 0) return false;
    for (const fs::path& dir : writable) {
        landlock_path_beneath_attr beneath = {};
        // Each listed folder gets every handled right, so handled writes are denied everywhere
        // except beneath these folders.
        beneath.allowed_access = ruleset.handled_access_fs;
        beneath.parent_fd = open(dir.c_str(), O_PATH | O_CLOEXEC);
        if (beneath.parent_fd < 0) return false;
        long added = syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
        close(beneath.parent_fd);
        if (added != 0) return false;
    }
    // The kernel requires no_new_privs (or CAP_SYS_ADMIN) before landlock_restrict_self, so it is
    // set first.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    bool ok = syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return ok;
}

}  // namespace

void enter_scratch_folder() {
    fs::path started = fs::current_path();
    char name[] = "/tmp/tarvo-fuzz-XXXXXX";
    if (!mkdtemp(name)) give_up("no scratch folder");
    scratch = name;
    // A write past this size fails with EFBIG rather than ending the process.
    signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit are 8 << 20 bytes, that is 8 MiB.
    rlimit fsize = {size_t{8} << 20, size_t{8} << 20};
    setrlimit(RLIMIT_FSIZE, &fsize);
    if (!confine_writes({scratch, started, "/tmp", "/dev"})) give_up("cannot confine writes (Landlock)");
    fs::current_path(scratch);
    reset_scratch_folder();
}

void reset_scratch_folder() {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(scratch, ec)) fs::remove_all(e.path(), ec);
    fs::create_directory(scratch / "temp", ec);
    fs::create_directory(scratch / "fonts", ec);
}

void put_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(scratch / path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void run_session_with_watchdog(const std::string& input, const std::vector<std::string>& args) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(m);
        // wait_for returns true when done was set within the budget, so a session that finishes in
        // time is never interrupted.
        if (cv.wait_for(lock, evaluation_budget, [&] { return done; })) return;
        while (!done) {
            request_interrupt();
            cv.wait_for(lock, std::chrono::milliseconds(2), [&] { return done; });
        }
    });
    // The session runs on a fresh stack of room plus margin. stack_limit is placed 128 KiB below
    // this lambda's frame, which leaves the 256 KiB margin beyond the check point.
    run_with_stack(evaluation_stack_room + check_margin, [&](uintptr_t) {
        scripted_console screen(input);
        interp I(screen);
        I.args = args;
        I.stack_limit = reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) - evaluation_stack_room;
        // The session may use 64 MiB of memory.
        set_memory_limit(size_t{64} << 20);
        run_session(I);
        return 0;
    });
    {
        // done is set under the lock so the watchdog cannot miss it between testing the flag and
        // starting to wait.
        std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    cv.notify_all();
    watchdog.join();
    take_interrupt();  // a request that came after the session ended
}

}  // namespace tarvo::fuzzing
