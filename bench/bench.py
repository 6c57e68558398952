#!/usr/bin/env python3
"""Runs the benchmark workloads on build/tarvo and on the installed peers.

Every program is checked for the right answer before its times count. The
peers and tarvo run alternately, several rounds, in one run; the table shows
the median wall time and the peak resident memory of each, and for each
workload the ratio of the fastest interpreting peer's time to tarvo's.
"""
import argparse
import datetime
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TIMEOUT = 120
# load and restart take hundredths of a second: they run this many times as
# often as the rounds asked, for a steadier median.
QUICK_RUNS = 3

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
PROGRAMS = os.path.join(HERE, "programs")

COMPUTE = ["fib", "tak", "cons", "dynvar", "deep"]
# One workload per shape of program beyond calls and arithmetic: an interpreter
# written in the dialect, association lists with LET*, DO loops, sorting,
# trees, &OPTIONAL/&REST calls, macros, CATCH/THROW and strings.
SHAPES = ["interp", "alist", "doloop", "sort", "tree", "optrest", "macro", "catch", "strings"]
# Programs that write a file: every system writes the same lines to OUTPUT_FILE.
WRITING = ["output"]
ANSWERS = {"fib": "28657", "tak": "7", "cons": "(0 1)", "dynvar": "7", "deep": "10000", "startup": None,
           "output": "DONE", "interp": "907", "alist": "598", "doloop": "(20100 10100)", "sort": "(0 199 20854)",
           "tree": "(610 13 2567)", "optrest": "704", "macro": "3038", "catch": "190", "strings": "10614"}
OUTPUT_FILE = "output.txt"


def expected_output():
    """The lines of the output workload: a third by FORMAT, by WRITE-LINE, by WRITE :STREAM."""
    lines = ["line %d %d" % (i, j) for i in range(1000) for j in range(167)]
    lines += ["a line of text"] * (1000 * 167)
    lines += ["(%d %d)" % (i, j) for i in range(1000) for j in range(166)]
    return "\n".join(lines) + "\n"

# name: (command builder, program file name, compiled reference?)
PEERS = {
    "newlisp": (lambda f: ["newlisp", "-s", "100000", f], "newlisp.lsp", False),
    "picolisp": (lambda f: ["pil", f], "picolisp.l", False),
    "clisp": (lambda f: ["clisp", "-q", "-norc", f], "cl.lisp", False),
    "emacs": (lambda f: ["emacs", "-Q", "--batch", "-l", f], "emacs.el", False),
    "guile": (lambda f: ["guile", "--no-auto-compile", "-s", f], "scheme.scm", False),
    "tinyscheme": (lambda f: ["tinyscheme", f], "scheme.scm", False),
    "sbcl": (lambda f: ["sbcl", "--control-stack-size", "100", "--script", f], "cl.lisp", True),
}
# Workloads a peer cannot finish within TIMEOUT, left out without a run:
# tinyscheme needs about three minutes for catch (6 s for a thirtieth of it).
TOO_SLOW = {("catch", "tinyscheme")}
PEER_BINARY = {"newlisp": "newlisp", "picolisp": "pil", "clisp": "clisp", "emacs": "emacs",
               "guile": "guile", "tinyscheme": "tinyscheme", "sbcl": "sbcl"}


def run(cmd, cwd, stdin_path=None):
    """Runs a command; returns (seconds, peak RSS in KiB, exit code, stdout).

    The peak memory comes from /usr/bin/time, so it is the program's own and
    not that of the forked Python process it started from."""
    stdin = open(stdin_path, "rb") if stdin_path else subprocess.DEVNULL
    fd, mem_file = tempfile.mkstemp(prefix="tarvo-bench-mem-")
    os.close(fd)
    start = time.perf_counter()
    p = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", mem_file] + cmd, cwd=cwd, stdin=stdin,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    timer = threading.Timer(TIMEOUT, p.kill)  # a peer that cannot finish is left out
    timer.start()
    out = p.stdout.read()
    code = p.wait()
    elapsed = time.perf_counter() - start
    timer.cancel()
    if stdin_path:
        stdin.close()
    try:
        with open(mem_file) as f:
            rss = int(f.read().split()[-1])
    except (OSError, ValueError, IndexError):
        rss = 0
    os.unlink(mem_file)
    return elapsed, rss, code, out.decode("latin-1")


def tarvo_value(out):
    """The last value a piped session printed: the text between the last two prompts."""
    body = out.rsplit("\r\n\r\n[", 1)[0]
    return body[body.rfind("]> ") + 3:] if "]> " in body else ""


def peer_value(out):
    lines = [l.strip() for l in out.splitlines() if l.strip()]
    return lines[-1] if lines else ""


class Workdir:
    """A ready working folder for tarvo: an empty tarvo.lib, temp and fonts."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="tarvo-bench-")
        os.makedirs(os.path.join(self.path, "temp"))
        os.makedirs(os.path.join(self.path, "fonts"))
        open(os.path.join(self.path, "tarvo.lib"), "w").close()


def make_load_file(path, size=1 << 20):
    """About 1 MB of simple forms: SETQ of numbers and of quoted lists."""
    with open(path, "w", newline="") as f:
        n = 0
        written = 0
        while written < size:
            line = "(SETQ X%d %d)\r\n(SETQ L%d '(1 2 A B (C D) \"str\"))\r\n" % (n, n % 30000, n)
            f.write(line)
            written += len(line)
            n += 1
    return os.path.getsize(path)


def make_image_defs(path):
    with open(path, "w", newline="") as f:
        for i in range(1000):
            f.write("(SETQ V%d '(%d A \"s%d\"))\r\n" % (i, i, i))
        for i in range(500):
            f.write("(DEFUN F%d (X &OPTIONAL Y) (IF (< X %d) (+ X 1) (LIST X Y)))\r\n" % (i, i))


def make_list_program(path, thousands):
    """Builds a list of thousands * 1000 fixnums, keeps it and ends."""
    with open(path, "w") as f:
        f.write("(SETQ L NIL)\n(DOTIMES (I %d) (DOTIMES (J 1000) (SETQ L (CONS J L))))\n(CAR L)\n(QUIT)\n"
                % thousands)


def make_variables_file(path, count):
    """A LOAD file of count forms, each making a new global variable."""
    with open(path, "w", newline="") as f:
        for i in range(count):
            f.write("(SETQ V%07d %d)\r\n" % (i, i % 30000))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--tarvo", default=os.path.join(ROOT, "build", "tarvo"))
    ap.add_argument("--only", nargs="*", help="workloads to run")
    ap.add_argument("--write", action="store_true", help="write bench/RESULTS.md")
    ap.add_argument("--peers", nargs="*", help="peers to compare against (default: every one installed)")
    args = ap.parse_args()
    tarvo = os.path.abspath(args.tarvo)
    workloads = args.only or COMPUTE + SHAPES + WRITING + ["startup", "load", "restart", "memory"]
    peers = [p for p in PEERS if shutil.which(PEER_BINARY[p]) and (not args.peers or p in args.peers)]
    wd = Workdir()
    results = {}  # (workload, system) -> list of (time, rss)
    failures = []

    def record(w, system, t, rss):
        results.setdefault((w, system), []).append((t, rss))

    for w in [w for w in workloads if w in COMPUTE or w in SHAPES or w in WRITING or w == "startup"]:
        entries = [("tarvo", [tarvo], os.path.join(PROGRAMS, w, "tarvo.lsp"), True)]
        for p in peers:
            build, fname, _ = PEERS[p]
            if os.path.exists(os.path.join(PROGRAMS, w, fname)) and (w, p) not in TOO_SLOW:
                entries.append((p, build(os.path.join(PROGRAMS, w, fname)), None, False))
        written = os.path.join(wd.path, OUTPUT_FILE)
        # tarvo runs just before each peer, so that its times are spread over
        # the same minutes as the peers' and a slow spell of the machine
        # weighs on both alike.
        order = [e for peer in entries[1:] for e in (entries[0], peer)] or entries
        checked = set()
        for r in range(args.runs):
            for system, cmd, stdin_path, is_tarvo in order:
                if (w, system) in [(a, b) for a, b in failures]:
                    continue
                if w in WRITING and os.path.exists(written):
                    os.unlink(written)  # tarvo's OPEN appends
                t, rss, code, out = run(cmd, wd.path, stdin_path)
                if system not in checked:
                    want = ANSWERS[w]
                    got = tarvo_value(out) if is_tarvo else peer_value(out)
                    if w in WRITING:
                        try:
                            with open(written, newline="") as f:
                                if f.read().replace("\r\n", "\n") != expected_output():
                                    got = "a different %s" % OUTPUT_FILE
                        except OSError:
                            got = "no %s" % OUTPUT_FILE
                    if want is not None and got != want:
                        print("  %s/%s: wrong answer %r (want %r), left out" % (w, system, got, want), file=sys.stderr)
                        failures.append((w, system))
                        continue
                    checked.add(system)
                record(w, system, t, rss)
        print("  done: %s" % w, file=sys.stderr)

    if "load" in workloads:
        big = os.path.join(wd.path, "big.lsp")
        size = make_load_file(big)
        prog = os.path.join(wd.path, "load.in")
        with open(prog, "w") as f:
            f.write("(LOAD 'BIG.LSP)\n(QUIT)\n")
        empty = os.path.join(wd.path, "empty.in")
        open(empty, "w").close()
        for r in range(args.runs * QUICK_RUNS):
            t, rss, code, out = run([tarvo], wd.path, prog)
            if "Loaded" not in out or "Error" in out:
                print("  load: tarvo failed to load the file", file=sys.stderr)
                break
            record("load", "tarvo", t, rss)
        results[("load", "size")] = size

    if "restart" in workloads:
        defs = os.path.join(wd.path, "defs.lsp")
        make_image_defs(defs)
        refresh_in = os.path.join(wd.path, "refresh.in")
        quit_in = os.path.join(wd.path, "quit.in")
        with open(refresh_in, "w") as f:
            f.write("(LOAD 'DEFS.LSP)\n(REFRESH)\n")
        with open(quit_in, "w") as f:
            f.write("(LOAD 'DEFS.LSP)\n(QUIT)\n")
        for r in range(args.runs * QUICK_RUNS):
            ta, rss_a, code_a, _ = run([tarvo], wd.path, refresh_in)
            tb, _, _, _ = run([tarvo], wd.path, quit_in)
            tc, rss_c, code_c, out_c = run([tarvo, "-c"], wd.path, None)
            if code_a != 10 or code_c != 0:
                print("  restart: exit codes %d and %d, left out" % (code_a, code_c), file=sys.stderr)
                break
            record("restart", "tarvo", max(ta - tb, 0.0) + tc, max(rss_a, rss_c))

    # Memory per value: the peak resident set of sessions that keep lists of
    # one and two million fixnums, and of an empty session and one that
    # LOADs forms making 400,000 new variables. The smallest peak of the runs.
    memory_rows = []
    if "memory" in workloads:
        peaks = {}
        progs = {}
        for k in (1000, 2000):
            progs["list%d" % k] = os.path.join(wd.path, "list%d.in" % k)
            make_list_program(progs["list%d" % k], k)
        variables = 400000
        make_variables_file(os.path.join(wd.path, "vars.lsp"), variables)
        progs["vars"] = os.path.join(wd.path, "vars.in")
        with open(progs["vars"], "w") as f:
            f.write("(LOAD 'VARS.LSP)\n(QUIT)\n")
        progs["empty"] = os.path.join(wd.path, "quit.in")
        with open(progs["empty"], "w") as f:
            f.write("(QUIT)\n")
        for r in range(args.runs):
            for name, prog in progs.items():
                t, rss, code, out = run([tarvo], wd.path, prog)
                if code != 0 or "Error" in out:
                    print("  memory: %s failed" % name, file=sys.stderr)
                    continue
                peaks[name] = min(peaks.get(name, rss), rss)
        if len(peaks) == len(progs):
            per_node = (peaks["list2000"] - peaks["list1000"]) * 1024.0 / 1e6
            per_var = (peaks["vars"] - peaks["empty"]) * 1024.0 / variables
            memory_rows.append("| memory per list node | %.1f bytes | (peak RSS of 2M-fixnum list - 1M) / 1M |"
                               % per_node)
            memory_rows.append("| memory per variable | %.0f bytes | (peak RSS of LOAD of %d SETQ forms"
                               " - empty session) / %d |" % (per_var, variables, variables))

    # The table.
    systems = ["tarvo"] + peers
    lines = []
    # The speed targets are set against PicoLisp, so its ratio has a column of its own.
    lines.append("| workload | " + " | ".join(systems) + " | fastest interpreting peer / tarvo | picolisp / tarvo |")
    lines.append("|---|" + "---|" * len(systems) + "---|---|")
    for w in [w for w in workloads if w != "memory"]:
        cells = []
        med = {}
        for s in systems:
            rs = results.get((w, s))
            if not rs:
                cells.append("n/a")
                continue
            t = statistics.median(x[0] for x in rs)
            m = max(x[1] for x in rs)
            med[s] = (t, m)
            cells.append("%.3f s, %.1f MB" % (t, m / 1024.0))
        ratio = "n/a"
        interp = [med[s][0] for s in peers if s in med and not PEERS[s][2]]
        if "tarvo" in med and interp:
            ratio = "%.2f (%s)" % (min(interp) / med["tarvo"][0],
                                   [s for s in peers if s in med and med[s][0] == min(interp)][0])
        if w == "load" and "tarvo" in med:
            ratio = "%.1f MB/s of source" % (results[("load", "size")] / med["tarvo"][0] / 1e6)
        if w == "restart" and "tarvo" in med:
            ratio = "%.1f ms (REFRESH + -c start)" % (med["tarvo"][0] * 1000)
        against_pico = "n/a"
        if "tarvo" in med and "picolisp" in med:
            against_pico = "%.2f" % (med["picolisp"][0] / med["tarvo"][0])
        lines.append("| %s | %s | %s | %s |" % (w, " | ".join(cells), ratio, against_pico))
    if memory_rows:
        lines.append("")
        lines.append("| memory | tarvo | method |")
        lines.append("|---|---|---|")
        lines.extend(memory_rows)
    table = "\n".join(lines)
    print(table)
    if args.write:
        cpu = ""
        try:
            with open("/proc/cpuinfo") as f:
                cpu = next((l.split(":", 1)[1].strip() for l in f if l.startswith("model name")), "")
        except OSError:
            pass
        with open(os.path.join(HERE, "RESULTS.md"), "w") as f:
            f.write("# Benchmark results\n\n")
            f.write("Run on %s UTC, %s, %d cores (%s), %d rounds; median wall time and peak resident memory.\n\n"
                    % (datetime.datetime.utcnow().strftime("%Y-%m-%d %H:%M"), platform.platform(), os.cpu_count(), cpu, args.runs))
            f.write(table + "\n\n")
            f.write(open(os.path.join(HERE, "NOTES.md")).read() if os.path.exists(os.path.join(HERE, "NOTES.md")) else "")
    shutil.rmtree(wd.path, ignore_errors=True)


if __name__ == "__main__":
    main()
