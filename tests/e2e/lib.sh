# Shared steps of the end-to-end tests: run a real binary in a detached tmux session at
# 80x25 and read its screen. Source this file; TALLY_BIN names the folder of the binaries.
set -euo pipefail

command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
: "${TALLY_BIN:?TALLY_BIN must name the folder of the built programs}"

E2E_SOCKET="tally-e2e-$$"
E2E_TERM="${E2E_TERM:-tmux-256color}"
e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }
e2e_cleanup() { e2e_tmux kill-server 2>/dev/null || true; [ -n "${E2E_DIR:-}" ] && rm -rf "$E2E_DIR"; }
trap e2e_cleanup EXIT

# e2e_dir: makes a fresh start directory in $E2E_DIR.
e2e_dir() { E2E_DIR=$(mktemp -d /tmp/tally-e2e.XXXXXX); }

# e2e_small_disk DIR: the start directory of the gradebook tests: `sets` (white on blue,
# program drive A, data drive B), the drives A and B, and the teacher file on B. The tests
# write their own classes.
e2e_small_disk() {
  local disk=$1
  mkdir -p "$disk/A" "$disk/B"
  printf ' 1 \r\n 15 \r\n 0 \r\n 14 \r\n 3 \r\n 27 \r\n 14 \r\n 20 \r\nA\r\nB\r\nA\r\n2\r\n 12 \r\n' \
    > "$disk/sets"
  printf '%s\r\n' 'Dana Brooks' 'Lincoln High School, Springfield' '555-0142' > "$disk/B/personal"
}

# e2e_open_class SESSION NUMBER: from the gradebook's first screen to the main menu of the
# class of that number.
e2e_open_class() {
  local session=$1 number=$2
  e2e_wait_for "$session" "ENTER PAGE TITLE, OR <ENTER>"
  e2e_keys "$session" Enter
  e2e_wait_for "$session" "ENTER NUMBER OF CLASS"
  e2e_keys "$session" -l "$number"
  e2e_keys "$session" Enter
  e2e_wait_for "$session" "CHOOSE ANY OF THE FOLLOWING"
}

# e2e_start SESSION DIR COMMAND...: starts the command in DIR in an 80x25 window.
e2e_start() {
  local session=$1 dir=$2; shift 2
  e2e_tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
    "env TERM=$E2E_TERM $*; echo EXITED-\$?; sleep 600"
  e2e_tmux set-option -t "$session" -g status off >/dev/null
  # Keep the server when a test kills its last session: a session started right after would
  # otherwise race the exiting server ("server exited unexpectedly").
  e2e_tmux set-option -s exit-empty off >/dev/null
  e2e_tmux resize-window -t "$session" -x 80 -y 25 2>/dev/null || true
}

# e2e_keys SESSION KEYS...: tmux send-keys (key names such as Enter, F1, C-End; or -l text).
e2e_keys() { local session=$1; shift; e2e_tmux send-keys -t "$session" "$@"; }

# e2e_screen SESSION: prints the 25 rows of the pane.
e2e_screen() { e2e_tmux capture-pane -p -t "$1"; }

# e2e_wait_for SESSION TEXT [SECONDS]: waits until TEXT is on the screen, else fails.
e2e_wait_for() {
  local session=$1 text=$2 limit=${3:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    if e2e_screen "$session" | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: '$text' did not appear on the screen within ${limit}s. The screen was:"
  e2e_screen "$session"
  return 1
}

# e2e_wait_exit SESSION [SECONDS]: waits until the program has ended; prints its exit code.
e2e_wait_exit() {
  local session=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    local code
    code=$(e2e_screen "$session" | grep -o 'EXITED-[0-9]*' | head -n 1 || true)
    if [ -n "$code" ]; then echo "${code#EXITED-}"; return 0; fi
    sleep 0.1
  done
  echo "FAIL: the program did not end within ${limit}s"; e2e_screen "$session"; return 1
}
