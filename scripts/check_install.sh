#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed
# programs in a user's folder that holds only the user's own file, with a
# temporary home: the session must run there, with the installed tarvo.lib
# and fonts, and write nothing anywhere but in that folder. Prints what it
# finds; exits non-zero on the first surprise.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tmp=$(mktemp -d /tmp/tarvo-install-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
echo "== installed files"
(cd "$tmp/prefix" && find . -type f | sort)
for p in tarvo tarvo-session glyphset xkeyb tarvo-fontview; do test -x "$tmp/prefix/bin/$p"; done
test -f "$tmp/prefix/share/tarvo/tarvo.lib"
test -f "$tmp/prefix/share/tarvo/fonts/CP850.fnt"
for m in tarvo tarvo-session glyphset tarvo-fontview; do
  man -l "$tmp/prefix/share/man/man1/$m.1" >/dev/null
done
grep -q "$tmp/prefix/share/doc/tarvo" "$tmp/prefix/share/man/man1/tarvo.1"

home=$tmp/home mine=$tmp/mine
mkdir -p "$home" "$mine"
printf '(DEFUN TWICE (X) (* 2 X))\r\n' > "$mine/MINE.LSP"
# Runs an installed program in the user's folder with the forms on standard input.
session() {
  local program=$1 forms=$2
  (cd "$mine" && printf '%s' "$forms" |
     env -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" GLYPHSET_DEVICE="$tmp/adapter.bin" \
       "$tmp/prefix/bin/$program") | tr -d '\r'
}
expect() { printf '%s\n' "$1" | grep -q -- "$2" || { echo "missing: $2"; exit 1; }; }

for program in tarvo-session tarvo; do
  echo "== $program in a folder holding MINE.LSP"
  out=$(session "$program" $'(LOAD \'MINE.LSP)\n(TWICE 21)\n(NOT NIL)\n(QUIT)\n')
  printf '%s\n' "$out"
  expect "$out" 'MINE.LSP Loaded'
  expect "$out" '\]> 42'
  expect "$out" '\]> T'  # NOT comes from the installed tarvo.lib
  if printf '%s' "$out" | grep -q 'tarvo-session:'; then echo "the launcher spoke"; exit 1; fi
done
test "$(ls -A "$mine")" = MINE.LSP
test -z "$(ls -A "$home")"

echo "== LOAD-FONT with the installed fonts; temp is made then"
head -c 8192 /dev/zero > "$tmp/adapter.bin"
out=$(session tarvo-session $'(LOAD \'MINE.LSP)\n(LOAD-FONT \'CP850)\n(TWICE 4)\n')
printf '%s\n' "$out"
expect "$out" '\]> 8'
cmp -s -n 2048 -i 2048:0 "$tmp/adapter.bin" "$tmp/prefix/share/tarvo/fonts/CP850.fnt"
test -d "$mine/temp"
test ! -e "$mine/fonts"
test -z "$(ls -A "$home")"
echo "== files in the folder"
(cd "$mine" && find . | sort)

echo "== the folder's own tarvo.lib comes first"
printf '(SETQ OWN (QUOTE LIB))\r\n' > "$mine/tarvo.lib"
out=$(session tarvo-session $'OWN\n(NOT NIL)\n')
expect "$out" '> LIB'
expect "$out" 'Undefined function NOT'

echo "== versions"
"$tmp/prefix/bin/tarvo" --version
"$tmp/prefix/bin/tarvo-session" --version
echo "install check passed"
