#!/usr/bin/env bash
# CI: builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and warnings as
# errors into build-test/, runs every test, then the fuzz targets of the file readers
# (scripts/fuzz.sh). Both always run and both are reported; the last line printed is ctest's
# summary. Exits non-zero when the build, a test or a fuzz target failed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
export JOBS=$jobs

tests_summary="build-test: the build FAILED, no test ran"
tests_ok=0
if cmake -S . -B build-test -DTALLY_SANITIZE=ON -DTALLY_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
     >/dev/null && cmake --build build-test -j "$jobs"; then
  ctest --test-dir build-test --output-on-failure -j "$jobs" 2>&1 | tee build-test/ctest.log
  [ "${PIPESTATUS[0]}" -eq 0 ] && tests_ok=1
  tests_summary=$(grep -E '^[0-9]+% tests passed' build-test/ctest.log | tail -n 1)
  [ -n "$tests_summary" ] || tests_summary="build-test: ctest gave no summary"
fi

fuzz_ok=0
bash scripts/fuzz.sh && fuzz_ok=1

echo "== fuzz targets: $([ "$fuzz_ok" -eq 1 ] && echo passed || echo FAILED)"
echo "== tests:"
echo "$tests_summary"
[ "$tests_ok" -eq 1 ] && [ "$fuzz_ok" -eq 1 ]
