#!/usr/bin/env bash
# One command: build tarvo as released, install the peers, run every workload
# on all of them in one run and write bench/RESULTS.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./bench/install-peers.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tarvo
exec python3 bench/bench.py --write "$@"
