#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each the same way every time: a fixed
# seed and a fixed number of runs, starting from the target's seeds and the inputs that once
# made it fail (tests/fuzz/seeds/<target>/, tests/fuzz/regressions/<target>/). New inputs the
# fuzzer finds go to build-fuzz/grown/<target>/, which is emptied first, so no run depends on
# an earlier one, and address randomisation is off (the fuzzer learns from compared values,
# pointers among them): a run passes or fails the same way every time.
# Exits non-zero when a target fails; the input that made it fail is kept in
# build-fuzz/artifacts/ (add it to the target's regressions once the fault is mended).
# FUZZ_RUNS scales the runs: it is the number for the class-file target, which is slow;
# the others get ten times as many. Default 40000 (about 25 s in all).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${FUZZ_RUNS:-40000}
jobs=${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
out=build-fuzz
cxx=${CXX_FUZZ:-clang++}
command -v "$cxx" >/dev/null || { echo "fuzz.sh: $cxx not found" >&2; exit 1; }

echo "fuzz.sh: building the fuzz targets into $out/fuzz"
cmake -S . -B "$out" -DTALLY_FUZZ=ON -DTALLY_WERROR=ON -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" -j "$jobs" --target fuzz_targets >/dev/null

rm -rf "$out/grown" "$out/artifacts"
mkdir -p "$out/artifacts"
targets=()
for source in tests/fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done

no_aslr=(setarch "$(uname -m)" -R)
if ! "${no_aslr[@]}" true 2>/dev/null; then
  echo "fuzz.sh: cannot turn address randomisation off here; runs may differ a little" >&2
  no_aslr=()
fi

# run TARGET: one bounded, seeded run; its output goes to build-fuzz/TARGET.log.
run() {
  local target=$1 target_runs=$((runs * 10)) inputs=()
  [ "$target" = fuzz_class_file ] && target_runs=$runs
  mkdir -p "$out/grown/$target"
  for folder in tests/fuzz/seeds/$target tests/fuzz/regressions/$target; do
    [ -d "$folder" ] && inputs+=("$folder")
  done
  "${no_aslr[@]}" "$out/fuzz/$target" -seed=1 -runs="$target_runs" -reload=0 -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" \
    "$out/grown/$target" "${inputs[@]}" > "$out/$target.log" 2>&1
}

# The targets run side by side; each is reported when all are done.
pids=()
for target in "${targets[@]}"; do
  run "$target" &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz.sh: $target passed ($(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$out/$target.log"))"
  else
    failed=$((failed + 1))
    tail -n 40 "$out/$target.log" >&2
    echo "fuzz.sh: $target FAILED; the input is in $out/artifacts/, the log in $out/$target.log" >&2
  fi
done
echo "fuzz.sh: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
