#!/usr/bin/env bash
# Builds everything and runs every test: once as released, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure
# Fuzzing: each libFuzzer target for a minute, starting from the kept corpus.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVO_FUZZ=ON -DTARVO_ONLY_CORE=ON
cmake --build build-fuzz -j "$jobs" --target fuzz_session fuzz_image fuzz_script
./scripts/fuzz.sh 60
