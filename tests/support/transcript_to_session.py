#!/usr/bin/env python3
"""Rewrites transcript cases written as "--- input" plus "--- output" sections
into one "--- session" section that shows the screen as a terminal shows it.

usage: transcript_to_session.py PROGRAM WORKDIR FILE.t...

Each case is run once with its input fed a line at a time: a line is written
only when the program waits in ppoll for more, so the size of its output at
that moment is where the terminal echoes the line. The view is checked to
give back the case's exact input and output before the file is rewritten;
cases already in the session form are left as they are.
"""
import fcntl
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import time

PROMPTS = re.compile(rb"(?:\[-?[0-9]+\]> |\?\.\.> | \? > )+")
MARK = b"<<"
PPOLL = "271"  # x86-64


def unescape(body):
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i:i + 1]
        if c == b"\n":
            i += 1
            continue
        if c != b"\\" or i + 1 >= len(body):
            out += c
            i += 1
            continue
        e = body[i + 1:i + 2]
        i += 2
        if e == b"r":
            out += b"\r"
        elif e == b"n":
            out += b"\n"
        elif e == b"x" and i + 1 < len(body):
            out.append(int(body[i:i + 2], 16))
            i += 2
        else:
            out += e
    return bytes(out)


def to_crlf(s):
    return s.replace(b"\n", b"\r\n")


def parse_cases(lines):
    """Cases with their sections: (kind, escaped, arg, first line, end line, body)."""
    cases = []
    for n, line in enumerate(lines):
        if line.startswith(b"=== "):
            cases.append({"name": line[4:].decode(), "sections": [], "start": n})
        elif cases and line.startswith(b"--- "):
            words = line[4:].split(b" ", 1)
            kind = words[0].decode()
            arg = words[1].decode() if len(words) > 1 else ""
            escaped = kind.endswith("-escaped")
            cases[-1]["sections"].append(
                {"kind": kind[:-8] if escaped else kind, "escaped": escaped, "arg": arg, "first": n, "body": []})
        elif cases and cases[-1]["sections"]:
            cases[-1]["sections"][-1]["body"].append(line)
    for c in cases:
        for s in c["sections"]:
            s["end"] = s["first"] + 1 + len(s["body"])
    return cases


def section_bytes(s):
    text = b"\n".join(s["body"])
    if s["escaped"]:
        return unescape(text)
    return text


def case_input(s):
    if s["escaped"]:
        return section_bytes(s)
    return section_bytes(s) + b"\n" if s["body"] else b""


def case_output(s):
    return section_bytes(s) if s["escaped"] else to_crlf(section_bytes(s))


def strip_banner(out):
    start = out.find(b"  Tarvo Lisp 1.0")
    if start < 0 or (start != 0 and out[start - 2:start] != b"\r\n"):
        return None
    pos = start
    for _ in range(5):
        at = out.find(b"\r\n", pos)
        if at < 0:
            return None
        pos = at + 2
    return start, pos - start


def waiting_for_input(pid, pipe_fd):
    pending = struct.unpack("i", fcntl.ioctl(pipe_fd, termios.FIONREAD, b"\0\0\0\0"))[0]
    if pending:
        return False
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/syscall") as f:
                if f.read().split(" ", 1)[0] == PPOLL:
                    return True
        except OSError:
            pass
    return False


def run_fed(program, case, workdir, typed):
    """Runs the case; gives the whole output, the exit code and, for each
    typed line, the output size when it was read (None: never read)."""
    folder = tempfile.mkdtemp(prefix="tarvo-convert-")
    try:
        os.makedirs(os.path.join(folder, "temp"))
        os.makedirs(os.path.join(folder, "fonts"))
        args, env = [], dict(os.environ)
        for s in case["sections"]:
            if s["kind"] == "workdir":
                shutil.copytree(workdir, folder, dirs_exist_ok=True)
        for s in case["sections"]:
            if s["kind"] == "file":
                path = os.path.join(folder, s["arg"])
                os.makedirs(os.path.dirname(path), exist_ok=True)
                data = section_bytes(s) if s["escaped"] else (section_bytes(s) + b"\n" if s["body"] else b"")
                with open(path, "wb") as f:
                    f.write(data)
            elif s["kind"] == "copy":
                shutil.copy(os.path.join(os.path.dirname(workdir), s["arg"]), folder)
            elif s["kind"] == "args":
                args = s["arg"].split()
            elif s["kind"] == "env":
                name, value = s["arg"].replace("$DIR", folder).split("=", 1)
                env[name] = value
        out_path = os.path.join(folder, ".output")
        with open(out_path, "wb") as out:
            p = subprocess.Popen([program] + args, cwd=folder, env=env, stdin=subprocess.PIPE, stdout=out)
        fd = p.stdin.fileno()

        def wait():
            deadline = time.monotonic() + 30
            while p.poll() is None:
                if waiting_for_input(p.pid, fd):
                    return True
                if time.monotonic() > deadline:
                    p.kill()
                    raise RuntimeError("the program neither waits nor ends")
                time.sleep(0.001)
            return False

        offsets = []
        for line in typed:
            if not wait():
                offsets.append(None)
                continue
            offsets.append(os.path.getsize(out_path))
            os.write(fd, line)
        try:
            p.stdin.close()
        except BrokenPipeError:
            pass
        code = p.wait(timeout=60)
        with open(out_path, "rb") as f:
            return f.read(), code, offsets
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def split_view_line(raw, escaped):
    """(output part, typed text or None) of one view line, still escaped."""
    if raw.startswith(b"| "):
        return raw[2:], None
    i = 0
    while i + 1 < len(raw):
        if escaped and raw[i:i + 1] == b"\\":
            i += 2
            continue
        if raw[i:i + 2] == MARK:
            return raw[:i], raw[i + 2:]
        i += 1
    m = PROMPTS.match(raw)
    if m and m.end() < len(raw):
        return raw[:m.end()], raw[m.end():]
    return raw, None


def view_to_session(view, escaped, unended):
    """The input and output a view stands for (the runner's reading of it)."""
    text = (lambda b: unescape(b)) if escaped else (lambda b: b)
    lines = view.split(b"\n")
    typed_lines = [i for i, raw in enumerate(lines) if split_view_line(raw, escaped)[1] is not None]
    inp, out = b"", b""
    for i, raw in enumerate(lines):
        shown, typed = split_view_line(raw, escaped)
        out += text(shown)
        if typed is not None:
            inp += text(typed)
            if not (unended and i == typed_lines[-1]):
                inp += b"\n"
        elif i + 1 < len(lines):
            out += b"\r\n"
    return inp, out


def escape(b, escaped):
    if not escaped:
        return b
    out = bytearray()
    for c in b:
        if c == 0x5C:
            out += b"\\\\"
        elif c < 32 or c >= 127:
            out += b"\\x%02x" % c
        else:
            out.append(c)
    return bytes(out)


def make_view(out, typed, offsets, escaped):
    events = sorted(((len(out) if o is None else o), i) for i, o in enumerate(offsets))
    view, pos, line, last_typed = [], 0, b"", False

    def shown_line(s):
        e = escape(s, escaped)
        if e.startswith(b"| ") or MARK in e or split_view_line(e, escaped)[1] is not None:
            return b"| " + e
        return e

    def take(upto):
        nonlocal pos, line, last_typed
        while pos < upto:
            at = out.find(b"\r\n", pos, upto)
            if at < 0:
                line += out[pos:upto]
                pos = upto
                break
            view.append(shown_line(line + out[pos:at]))
            line, pos, last_typed = b"", at + 2, False
        if pos < upto:
            last_typed = False

    for offset, i in events:
        take(offset)
        shown = escape(line, escaped)
        said = escape(typed[i].rstrip(b"\n"), escaped)
        plain = shown + said
        if split_view_line(plain, escaped) == (shown, said) and MARK not in plain:
            view.append(plain)
        else:
            if shown.startswith(b"| ") or MARK in shown:
                raise RuntimeError("no way to show typed text after " + repr(shown))
            view.append(shown + MARK + said)
        line, last_typed = b"", True
    take(len(out))
    if line or not last_typed:
        view.append(shown_line(line))
    return b"\n".join(view)


def needs_escapes(data):
    return any(c < 32 or c >= 127 for c in data.replace(b"\r\n", b"").replace(b"\n", b""))


def convert_case(program, workdir, case):
    secs = {s["kind"]: s for s in case["sections"]}
    if "input" not in secs:
        return None
    outs = [s for s in case["sections"] if s["kind"] in ("output", "output-all")]
    if not outs:
        return None
    inp_sec, out_sec = secs["input"], outs[0]
    inp = case_input(inp_sec)
    expected = case_output(out_sec)
    typed = re.findall(rb"[^\n]*\n|[^\n]+$", inp)
    full, code, offsets = run_fed(program, case, workdir, typed)
    want_code = int(secs["exit"]["arg"]) if "exit" in secs else 0
    if code != want_code:
        raise RuntimeError(f"exit code {code}, expected {want_code}")
    restart = "args" in secs and secs["args"]["arg"].split()[:1] == ["-c"]
    if out_sec["kind"] == "output" and not restart:
        cut = strip_banner(full)
        if cut is None:
            raise RuntimeError("no banner")
        start, length = cut
        full = full[:start] + full[start + length:]
        offsets = [o if o is None or o <= start else o - length for o in offsets]
    if full != expected:
        raise RuntimeError("the case does not pass as it stands")
    unended = inp != b"" and not inp.endswith(b"\n")
    escaped = needs_escapes(full) or needs_escapes(inp)
    view = make_view(full, typed, offsets, escaped)
    if view_to_session(view, escaped, unended) != (inp, expected):
        raise RuntimeError("the view does not give the session back")
    head = b"--- session" + (b"-all" if out_sec["kind"] == "output-all" else b"") + (b"-escaped" if escaped else b"")
    new = [head] + view.split(b"\n")
    if unended:
        new.append(b"--- no-last-line-end")
    return inp_sec, out_sec, new


def convert_file(program, workdir, path):
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    edits = []
    for case in parse_cases(lines):
        try:
            done = convert_case(program, workdir, case)
        except RuntimeError as e:
            print(f"{path}: {case['name']}: {e}", file=sys.stderr)
            return False
        if done:
            edits.append(done)
    # From the end, so that earlier line numbers stay right.
    for inp_sec, out_sec, new in reversed(edits):
        first, second = sorted((inp_sec, out_sec), key=lambda s: s["first"])
        lines[second["first"]:second["end"]] = []
        lines[first["first"]:first["end"]] = new
    with open(path, "wb") as f:
        f.write(b"\n".join(lines) + b"\n")
    print(f"{path}: {len(edits)} cases rewritten")
    return True


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, workdir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    ok = all([convert_file(program, workdir, p) for p in sys.argv[3:]])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
