#!/usr/bin/env bash
# Builds the programs a session needs (not the tests) and starts a session
# in the working folder run/, which holds tarvo.lib; the fonts are taken
# from build/fonts and temp is made when it is first needed.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== the packages the build needs"
./scripts/deps.sh --session
if [ ! -f build/CMakeCache.txt ]; then
  echo "== configuring build/"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_TESTS=OFF >/dev/null
fi
echo "== building tarvo, tarvo-session, glyphset, xkeyb and the fonts"
cmake --build build -j "$(nproc)" --target tarvo tarvo-session glyphset xkeyb fonts
mkdir -p run
[ -f run/tarvo.lib ] || cp workdir/tarvo.lib run/tarvo.lib
echo "== starting the session in run/"
cd run
exec ../build/tarvo-session
