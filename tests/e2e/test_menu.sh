#!/usr/bin/env bash
# qv on a real terminal, in a start directory made from demo/: the menu, the hand-over to the
# gradebook and back, a missing `sets`, and leaving with exit code 0 and the terminal restored.
# Runs once for each terminal type.
source "$(dirname "$0")/lib.sh"
: "${TALLY_SOURCE:?TALLY_SOURCE must name the repository}"
[ -x "$TALLY_BIN/qv" ] || { echo "SKIP: qv is not built"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }

# Starts qv in $E2E_DIR through a wrapper that records the terminal modes after qv has ended.
start_qv() {
  cat >"$E2E_DIR/run-qv.sh" <<EOF
"$TALLY_BIN/qv"; code=\$?; stty -a >"$E2E_DIR/stty-after.txt"; exit \$code
EOF
  e2e_start "$1" "$E2E_DIR" bash "$E2E_DIR/run-qv.sh"
}

expect_clean_exit() {
  local code
  code=$(e2e_wait_exit "$1") || fail "$code"
  [ "$code" = 0 ] || fail "qv ended with exit code $code"
  [ -s "$E2E_DIR/stty-after.txt" ] || fail "no terminal modes were recorded after qv"
  grep -qw -- "-icanon" "$E2E_DIR/stty-after.txt" && fail "the terminal was left in raw mode"
  grep -qw -- "-echo" "$E2E_DIR/stty-after.txt" && fail "the terminal was left without echo"
  return 0
}

run_with_term() {
  E2E_TERM=$1
  echo "--- TERM=$E2E_TERM"

  # The menu, keys it ignores, the gradebook and back, leaving.
  e2e_dir
  cp -R "$TALLY_SOURCE/demo/." "$E2E_DIR/"
  start_qv menu
  e2e_wait_for menu "TALLYMER MAIN MENU"
  e2e_wait_for menu "<1>  SET UP A CLASS OR A NEW TERM"
  e2e_wait_for menu "<*>  LEAVE TO THE OPERATING SYSTEM"
  e2e_keys menu x F1 M-1 Up
  e2e_keys menu 2
  if [ -x "$TALLY_BIN/gradebook" ]; then
    e2e_wait_for menu "ENTER PAGE TITLE, OR <ENTER>"
    e2e_keys menu '*' Enter
    e2e_wait_for menu "<1>  SET UP A CLASS OR A NEW TERM"
  else
    e2e_wait_for menu "SORRY, THE GRADEBOOK IS NOT INSTALLED"
    e2e_screen menu | grep -qF "<1>  SET UP A CLASS OR A NEW TERM" || fail "the menu went away"
  fi
  e2e_keys menu '*'
  expect_clean_exit menu
  e2e_tmux kill-session -t menu
  rm -rf "$E2E_DIR"

  # A missing `sets` shows the recovery screen; with the file back, "*" reads it again.
  e2e_dir
  cp -R "$TALLY_SOURCE/demo/." "$E2E_DIR/"
  mv "$E2E_DIR/sets" "$E2E_DIR/sets.away"
  start_qv nosets
  e2e_wait_for nosets "FILE NOT FOUND IN DRIVE"
  e2e_wait_for nosets "INSERT DATA DISK AND ENTER DRIVE (A-G)"
  mv "$E2E_DIR/sets.away" "$E2E_DIR/sets"
  e2e_keys nosets '*'
  e2e_wait_for nosets "<1>  SET UP A CLASS OR A NEW TERM"
  e2e_keys nosets '*'
  expect_clean_exit nosets
  e2e_tmux kill-session -t nosets
  rm -rf "$E2E_DIR"
}

run_with_term tmux-256color
run_with_term screen
echo "PASS"
