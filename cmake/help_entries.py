#!/usr/bin/env python3
"""Makes the C++ table of HELP from the manual's operator page and tarvo.lib.

usage: help_entries.py OPERATORS.md TARVO.LIB MANUAL_INDEX OUT.cpp

An entry of the page is a level-3 heading made only of code spans (the
operators it describes) and the text below it up to the next heading. Its
example is its own fenced block, or else the first exchange of its section's
session blocks whose typed form calls one of its operators. An entry without
an example, or with a table, stops the build.
"""
import re
import sys

CODE_SPAN = re.compile(r"(`+)(.+?)\1")
LINK = re.compile(r"\[([^\]]*)\]\([^)]*\)")
PROMPT = re.compile(r"^(\[-?\d+\]> |\?\.\.> | \? > )")
DEFINITION = re.compile(r"^\s*\((?:DEFUN|DEFMACRO)\s+([^\s()]+)", re.IGNORECASE)


def plain(text):
    """Markdown inline text as it reads on a terminal."""
    out = []
    pos = 0
    for m in CODE_SPAN.finditer(text):
        out.append(LINK.sub(r"\1", text[pos:m.start()]).replace("**", ""))
        code = m.group(2)
        if len(m.group(1)) > 1:
            code = code.strip()
        out.append(code)
        pos = m.end()
    out.append(LINK.sub(r"\1", text[pos:]).replace("**", ""))
    return "".join(out)


def entry_names(heading):
    """The operators a heading names, or None when it is no entry."""
    rest = CODE_SPAN.sub("", heading)
    if not CODE_SPAN.search(heading) or re.sub(r"\band\b|,", "", rest).strip():
        return None
    return [m.group(2) for m in CODE_SPAN.finditer(heading)]


def logical_lines(body, where):
    """Paragraphs and list items, one line each; items keep their "- "."""
    lines = []
    current = None
    for raw in body:
        if raw.startswith("|"):
            sys.exit(f"{where}: a table cannot be shown by HELP; write a list")
        if not raw.strip():
            current = None
        elif raw.startswith("- "):
            current = len(lines)
            lines.append(raw)
        elif current is not None:
            lines[current] += " " + raw.strip()
        else:
            current = len(lines)
            lines.append(raw.strip())
    return [plain(line) for line in lines]


def exchanges(block):
    """A session block cut into typed lines, each with what followed it."""
    found = []
    for line in block:
        m = PROMPT.match(line)
        if m and len(line) > m.end():
            found.append([line])
        elif found:
            found[-1].append(line)
    for e in found:
        while len(e) > 1 and not e[-1].strip():
            e.pop()
    return found


def calls(typed, names, anywhere):
    for n in names:
        pattern = re.escape("(" + n) + r"[\s)]"
        if re.match(pattern, typed) if not anywhere else re.search(pattern, typed):
            return True
    return False


def pick_example(entry, sessions):
    if entry["block"] is not None:
        return entry["block"]
    for anywhere in (False, True):
        for block in sessions:
            for e in exchanges(block):
                typed = PROMPT.sub("", e[0], count=1)
                if calls(typed, entry["names"], anywhere):
                    return e
    return None


def parse(page):
    entries = []
    groups = []  # (group, [session blocks])
    entry = None
    fence = None
    with open(page, encoding="utf-8") as f:
        for number, line in enumerate(f.read().split("\n"), 1):
            if fence is not None:
                if line.startswith("```"):
                    if fence["kind"] == "session" and groups:
                        groups[-1][1].append(fence["lines"])
                    if entry is not None and entry["block"] is None:
                        entry["block"] = fence["lines"]
                    fence = None
                else:
                    fence["lines"].append(line)
                continue
            if line.startswith("```"):
                fence = {"kind": line[3:].strip(), "lines": []}
            elif line.startswith("## "):
                groups.append((plain(line[3:]).strip(), []))
                entry = None
            elif line.startswith("### "):
                names = entry_names(line[4:])
                entry = None
                if names is not None:
                    if not groups:
                        sys.exit(f"{page}:{number}: an entry before the first section")
                    entry = {"names": names, "group": len(groups) - 1, "body": [], "block": None,
                             "where": f"{page}:{number}"}
                    entries.append(entry)
            elif line.startswith("#"):
                entry = None
            elif entry is not None:
                entry["body"].append(line)
    return entries, groups


def cxx(s):
    out = ['"']
    for b in s.encode("utf-8"):
        c = chr(b)
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif 32 <= b < 127:
            out.append(c)
        else:
            out.append('\\%03o' % b)
    out.append('"')
    return "".join(out)


def main():
    page, library, manual, target = sys.argv[1:5]
    entries, groups = parse(page)
    with open(library, encoding="latin-1") as f:
        functions = sorted({m.group(1).upper() for m in map(DEFINITION.match, f) if m
                            and not m.group(1).startswith("%")})
    out = ["// Made by cmake/help_entries.py from the manual's operator page and tarvo.lib.",
           '#include "builtins/help.h"', "", "namespace tarvo {", "",
           "constexpr help_entry help_entries[] = {"]
    for e in entries:
        example = pick_example(e, groups[e["group"]][1])
        if example is None:
            sys.exit(f"{e['where']}: no example: give the entry a block, or call it in the section's session")
        text = "\n".join(logical_lines(e["body"], e["where"]))
        out.append("    {%s, %s,\n     %s,\n     %s}," % (
            cxx(" ".join(e["names"])), cxx(groups[e["group"]][0]), cxx(text), cxx("\n".join(example))))
    out += ["};", "const size_t help_entry_count = std::size(help_entries);", "",
            "constexpr std::string_view library_functions[] = {"]
    out += ["    %s," % cxx(n) for n in functions]
    out += ["};", "const size_t library_function_count = std::size(library_functions);", "",
            "constexpr std::string_view manual_in_sources = %s;" % cxx(manual), "", "}  // namespace tarvo", ""]
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


main()
