#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, runs each fuzz
# target of the file readers for a short, bounded time, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build-test -DTALLY_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-test -j "$jobs"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
ctest --test-dir build-test --output-on-failure -j "$jobs"
