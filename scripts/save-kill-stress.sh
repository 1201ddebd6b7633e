#!/usr/bin/env bash
# Kills real saves of a class with SIGKILL at random moments, KILLS times (default 1000),
# and after each kill finishes the interrupted saves and checks that the class loads with
# all five files from one save. Prints the kills, the torn sets found and the temporary
# files left behind. Not part of every test run: it takes about a minute.
#
#   scripts/save-kill-stress.sh [KILLS] [--per-file]
#
# --per-file saves the files one by one instead of as one set, and finishes nothing after a
# kill: saving as the programs did before sets, for comparison.
# BUILD_DIR (default build) is the build folder the tool is built in.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
per_file=${2:-}
build=${BUILD_DIR:-build}
save_flags=() check_flags=()
if [[ $per_file == --per-file ]]; then
  save_flags=(--per-file) check_flags=(--no-finish)
elif [[ -n $per_file ]]; then
  echo "usage: $0 [KILLS] [--per-file]" >&2; exit 2
fi

[[ -f $build/CMakeCache.txt ]] || cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target tool_save_loop >/dev/null
tool=$build/tests/tools/save_loop

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/B"
"$tool" save "$work" --passes 1

hidden() { find "$work" \( -name '.*.tmp' -o -name '.*.set' \) "$@"; }
torn=0 unreadable=0 unfinished=0 among_renames=0 left_after=0 left_max=0 last_pass=1
for ((kill = 1; kill <= kills; kill++)); do
  "$tool" save "$work" "${save_flags[@]}" &
  saver=$!
  sleep "$(printf '0.%03d' $((RANDOM % 40 + 1)))"  # 1 to 40 ms: a pass takes a few
  kill -KILL "$saver"
  wait "$saver" 2>/dev/null || true

  report=$("$tool" check "$work" "${check_flags[@]}" || true)
  read -r _ pass _ temps _ markers verdict <<< "$report"
  case $verdict in
    whole) ;;
    torn) torn=$((torn + 1)) ;;
    *) unreadable=$((unreadable + 1)) ;;
  esac
  ((temps + markers > left_after)) && unfinished=$((unfinished + 1))
  ((markers > 0)) && among_renames=$((among_renames + 1))
  left_after=$(hidden | wc -l)
  ((left_after > left_max)) && left_max=$left_after
  [[ $pass =~ ^[0-9]+$ && $pass -gt 0 ]] && last_pass=$pass
done

left_bytes=$(hidden -printf '%s\n' | awk '{ total += $1 } END { print total + 0 }')
if [[ -n $per_file ]]; then
  echo "save-kill-stress: saving file by file, nothing finished after a kill"
else
  echo "save-kill-stress: saving one set at a time"
fi
echo "save-kill-stress: kills $kills, saves completed $((last_pass - 1))"
echo "save-kill-stress: kills that left files of a save behind $unfinished" \
     "(a set among its renames $among_renames)"
echo "save-kill-stress: torn sets $torn, unreadable classes $unreadable"
echo "save-kill-stress: leftover temporary files $left_after ($left_bytes bytes)," \
     "at most $left_max after a check"
((torn == 0 && unreadable == 0))
