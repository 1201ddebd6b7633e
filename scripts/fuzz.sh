#!/usr/bin/env bash
# Builds the file-reader fuzz targets with clang and libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for SECONDS (default 15) on a
# small seed corpus written here. Exits non-zero when a target crashes; the input that made
# it crash is left in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
out=build-fuzz
cxx=${CXX_FUZZ:-clang++}
command -v "$cxx" >/dev/null || { echo "fuzz.sh: $cxx not found" >&2; exit 1; }
mkdir -p "$out/artifacts"

# The readers and what they use; nothing here needs the screen.
sources=(common/number_text.cpp common/item_reader.cpp common/settings.cpp
         common/class_file.cpp common/class_directory.cpp common/teacher_file.cpp)
flags=(-std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -Wall -Wextra -Werror)

seed() {  # seed TARGET NAME BYTES...
  local dir="$out/corpus/$1"; mkdir -p "$dir"
  printf "$3" > "$dir/$2"
}
class_main=' 3 , 2 , 2 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n\r\nSmith, Anna\r\n 9 \r\n1001\r\nA\r\nKQX\r\nJones, Bob\r\n 10 \r\n1002\r\n\r\nMZA\r\n .5 \r\nTests\r\n .5           Daily\r\n'
class_grades='Quiz 1\r\n1\r\n85\r\n\r\nExtra\r\n3\r\n m-\r\n"92.5"\r\n'
seed fuzz_class_file gradebook "${class_main}\\0${class_grades}"
seed fuzz_class_file cut ' 1 , 1 , 3 , 1 , 0 , 0 , 0 , 90 , 80 , 70 , 60 \r\n \r\nA\r\n 9 \r\n1\r\n'
seed fuzz_class_directory setup ' 2 \r\nMATH.3,1\r\nHIST.5,2\r\n'
seed fuzz_class_directory gradebook ' 2 \r\nMATH.3\r\n1\r\nHIST.5\r\n2\r\n'
seed fuzz_teacher_file lines 'Lee, Ann\r\nOak School\r\n555-0100\r\n'
seed fuzz_settings lines ' 1 \r\n 15 \r\n 1 \r\n 11 \r\n 6 \r\n 27 \r\n 14 \r\n 20 \r\nA\r\nB:\r\nA\r\n2\r\n 12 \r\n'
seed fuzz_settings commas '1,15,1,11\r\n6,27,14,20,"A",B:\r\nA,2,1e1\r\n'

for target in fuzz_class_file fuzz_class_directory fuzz_teacher_file fuzz_settings; do
  echo "fuzz.sh: building $target"
  "$cxx" "${flags[@]}" "tests/fuzz/$target.cpp" "${sources[@]}" -o "$out/$target"
  echo "fuzz.sh: running $target for ${seconds}s (log in $out/$target.log)"
  if ! "$out/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" \
      "$out/corpus/$target" > "$out/$target.log" 2>&1; then
    tail -n 40 "$out/$target.log" >&2
    echo "fuzz.sh: $target failed; see $out/artifacts/ and $out/$target.log" >&2
    exit 1
  fi
done
echo "fuzz.sh: no crash"
