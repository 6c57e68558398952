#!/usr/bin/env bash
# One command: build tarvo as released, install the peers, run every workload
# on all of them in one run and write bench/RESULTS.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./bench/install-peers.sh
# Measured as released for speed: an optimised build of its own.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_ONLY_CORE=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target tarvo
exec python3 bench/bench.py --tarvo build-bench/tarvo --write "$@"
