#!/usr/bin/env bash
# Builds the suite and starts the main menu (qv) on the demo disk in demo-disk/. The demo disk
# is made from demo/ the first time; later runs add only files that are missing, so classes a
# teacher has changed or added there are never replaced.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Only the programs are built: the demo must not wait for, or fail on, the tests.
configure=(cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DTALLY_TESTS=OFF
           -DTALLY_BENCHMARKS=OFF)
# A build folder keeps the generator it was made with; choose one only for a new folder.
if [ ! -f "$root/build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  configure+=(-G Ninja)
fi
"${configure[@]}"
cmake --build "$root/build" -j "${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}"

# copy_missing SRC DST: copies what SRC holds into DST, leaving every name DST already has
# (in any letter case, since the suite matches file names that way); folders are merged.
copy_missing() {
  local src=$1 dst=$2 entry name existing
  mkdir -p "$dst"
  for entry in "$src"/*; do
    [ -e "$entry" ] || continue
    name=${entry##*/}
    existing=$(find "$dst" -mindepth 1 -maxdepth 1 -iname "$name" -print -quit)
    if [ -d "$entry" ]; then
      copy_missing "$entry" "${existing:-$dst/$name}"
    elif [ -z "$existing" ]; then
      cp "$entry" "$dst/$name"
    fi
  done
}
copy_missing "$root/demo" "$root/demo-disk"

cd "$root/demo-disk"
exec "$root/build/bin/qv"
