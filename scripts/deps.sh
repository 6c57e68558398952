#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian machine.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
packages="cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev console-data kbd zlib1g-dev libedit-dev clang-14 libclang-rt-14-dev strace"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update -q
  apt-get install -y -q $missing
fi
