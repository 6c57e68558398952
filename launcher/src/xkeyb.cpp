/*
 * Decides what xkeyb is to do without doing it. plan_xkeyb turns the arguments, the console state
 * and a file check passed in by the caller into an exit code, a message and the arguments for the
 * loader, so it can be tried without a console or real files. on_linux_console asks whether any of
 * the standard descriptors is a Linux console.
 */
#include "xkeyb.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "dos_path.h"

namespace launcher {

xkeyb_outcome plan_xkeyb(const std::vector<std::string>& args, bool on_console,
                         const std::function<bool(const std::string&)>& file_exists) {
    xkeyb_outcome out;
    if (args.empty()) {
        out.code = 1;
        out.message = "usage: xkeyb LAYOUTFILE\n       xkeyb /U";
        return out;
    }
    // Checked before the argument, so even "/U" gives code 1 away from a console, the code
    // run_font_script takes as console-only.
    if (!on_console) {
        out.code = 1;
        out.message = "xkeyb: keyboard layouts can only be changed on a Linux console; nothing was changed";
        return out;
    }
    const std::string& what = args[0];
    // Only the first argument is read; any after it are ignored.
    if (what == "/U" || what == "/u") {
        out.loader_args = {"-d"};
        return out;
    }
    std::string path = resolve_dos_path(what);
    if (!file_exists(path)) {
        out.code = 2;
        out.message = "xkeyb: the layout file " + what + " does not exist; nothing was changed";
        return out;
    }
    // "--" keeps a file name that starts with "-" from being read as an option.
    out.loader_args = {"--", path};
    return out;
}

bool on_linux_console() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        char type = 0;
        // KDGKBTYPE succeeds on a console's keyboard and fails on a pseudo-terminal, which tells a
        // window apart.
        if (::isatty(fd) == 1 && ::ioctl(fd, KDGKBTYPE, &type) == 0) return true;
    }
    return false;
}

}  // namespace launcher
