#!/usr/bin/env bash
# Installs what the build needs on a fresh Debian machine; with --session
# only what the programs need (scripts/run.sh), without the packages of the
# tests, the micro-benchmarks and the fuzzing build.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
packages="cmake ninja-build g++ python3 console-data kbd zlib1g-dev libedit-dev libpng-dev"
if [ "${1:-}" != --session ]; then
  packages="$packages libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev strace"
fi
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "== installing:$missing"
  apt-get update -q
  apt-get install -y -q $missing
fi
