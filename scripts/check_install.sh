#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts a session with the
# installed launcher from an empty folder, with a temporary home: the
# launcher must prepare the working folder in the data directory and run the
# session there. Prints what it finds; exits non-zero on the first surprise.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tmp=$(mktemp -d /tmp/tarvo-install-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
echo "== installed files"
(cd "$tmp/prefix" && find . -type f | sort)
for p in tarvo tarvo-session glyphset xkeyb; do test -x "$tmp/prefix/bin/$p"; done
test -f "$tmp/prefix/share/tarvo/tarvo.lib"
for m in tarvo tarvo-session glyphset; do
  man -l "$tmp/prefix/share/man/man1/$m.1" >/dev/null
done

mkdir -p "$tmp/home" "$tmp/empty"
echo "== session from an empty folder"
out=$(cd "$tmp/empty" && printf '(PRINT (+ 1 2))\n(QUIT)\n' |
      env -u XDG_DATA_HOME HOME="$tmp/home" "$tmp/prefix/bin/tarvo-session")
printf '%s\n' "$out" | tr -d '\r'
work="$tmp/home/.local/share/tarvo"
printf '%s' "$out" | grep -q "tarvo-session: working in $work"
printf '%s' "$out" | grep -q '\]> 3'
test -d "$work/temp" && test -d "$work/fonts" && test -f "$work/tarvo.lib"
echo "== prepared folder"
(cd "$work" && find . | sort)
test -z "$(ls -A "$tmp/empty")"

echo "== the user's tarvo.lib is kept"
echo '(SETQ MINE 1)' > "$work/tarvo.lib"
(cd "$tmp/empty" && printf '(PRINT MINE)\n' |
  env -u XDG_DATA_HOME HOME="$tmp/home" "$tmp/prefix/bin/tarvo-session") | tr -d '\r' | grep -q '\]> 1'
grep -q MINE "$work/tarvo.lib"

echo "== versions"
"$tmp/prefix/bin/tarvo" --version
"$tmp/prefix/bin/tarvo-session" --version
echo "install check passed"
