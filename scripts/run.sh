#!/usr/bin/env bash
# Builds the interpreter and starts a session in the working folder run/,
# which holds tarvo.lib and the folders temp and fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" >/dev/null
mkdir -p run/temp run/fonts
[ -f run/tarvo.lib ] || cp workdir/tarvo.lib run/tarvo.lib
if [ -d build/fonts ]; then cp -n build/fonts/* run/fonts/ 2>/dev/null || true; fi
cd run
if [ -x ../build/tarvo-session ]; then
  exec ../build/tarvo-session
fi
exec ../build/tarvo
