#!/usr/bin/env bash
# setup on a real terminal, in a start directory made from demo/: qv's choice 1 starts it,
# the class list of the demo disk, the teacher information written to `personal`, a new term
# of a class refused when it is in use, and "5" back to qv; "@" ends setup with exit code 0.
source "$(dirname "$0")/lib.sh"
: "${TALLY_SOURCE:?TALLY_SOURCE must name the repository}"
[ -x "$TALLY_BIN/setup" ] || { echo "SKIP: setup is not built"; exit 77; }
[ -x "$TALLY_BIN/qv" ] || { echo "SKIP: qv is not built"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }

e2e_dir
cp -R "$TALLY_SOURCE/demo/." "$E2E_DIR/"
e2e_start suite "$E2E_DIR" "$TALLY_BIN/qv"
e2e_wait_for suite "<1>  SET UP A CLASS OR A NEW TERM"
e2e_keys suite 1
e2e_wait_for suite "1.  Initialize a new class"
e2e_wait_for suite "<*> ESCAPE (LOAD QV)   <@> QUIT (TO DOS)"

# The class list of the demo disk; "*" goes back to the menu.
e2e_keys suite 2
e2e_wait_for suite "CLASSES ON DISK."
e2e_wait_for suite " 1 . PERIOD 3 ALGEBRA., TERM 1"
e2e_wait_for suite " 2 . PERIOD 5 HISTORY., TERM 1"
e2e_keys suite 9 Enter
e2e_wait_for suite "ILLEGAL ENTRY."
e2e_keys suite '*' Enter
e2e_wait_for suite "1.  Initialize a new class"

# A new term already in the directory is refused; Enter corrects the class in place.
e2e_keys suite 2
e2e_wait_for suite "ENTER NUMBER OF CLASS"
e2e_keys suite 1 Enter
e2e_wait_for suite "Enter new term, or <Enter> if you are correcting."
e2e_keys suite 1
e2e_wait_for suite "THAT CLASS/TERM HAS ALREADY BEEN USED - RE-ENTER"
e2e_keys suite Enter
e2e_wait_for suite "ARE GRADE MINIMUM VALUES CORRECT? Y/N"
e2e_keys suite n
e2e_wait_for suite "<ENTER> ONLY FOR ERROR"
e2e_keys suite Enter
e2e_wait_for suite "Enter new term, or <Enter> if you are correcting."

# The new-term screen has no escape: start again from qv.
e2e_tmux kill-session -t suite
e2e_start suite "$E2E_DIR" "$TALLY_BIN/qv"
e2e_wait_for suite "<1>  SET UP A CLASS OR A NEW TERM"
e2e_keys suite 1
e2e_wait_for suite "1.  Initialize a new class"

# Teacher information: the phone typed with a "(" keeps the old one, the school is replaced.
e2e_keys suite 4
e2e_wait_for suite "Lincoln High School, Springfield"
e2e_keys suite n
e2e_wait_for suite "Enter teacher's name (first, last.)"
e2e_keys suite Enter
e2e_wait_for suite "Enter complete school name."
e2e_keys suite -l "Riverside Middle"
e2e_keys suite Enter
e2e_wait_for suite "Enter phone number."
e2e_keys suite -l "(555) 555-0100"
e2e_keys suite Enter
e2e_wait_for suite "If this is correct, insert DATA disk and HIT <ENTER>. <*> escape"
e2e_keys suite Enter
e2e_wait_for suite "1.  Initialize a new class"
expected=$(printf 'Dana Brooks\r\nRiverside Middle\r\n555-0142\r\n')
[ "$(cat "$E2E_DIR/B/personal")" = "$expected" ] || fail "personal holds: $(cat -A "$E2E_DIR/B/personal")"

# "5" hands back to qv, which ends with "*".
e2e_keys suite 5
e2e_wait_for suite "<1>  SET UP A CLASS OR A NEW TERM"
e2e_keys suite '*'
code=$(e2e_wait_exit suite) || fail "$code"
[ "$code" = 0 ] || fail "qv ended with exit code $code"
e2e_tmux kill-session -t suite

# setup started on its own ends with "@".
e2e_start alone "$E2E_DIR" "$TALLY_BIN/setup"
e2e_wait_for alone "1.  Initialize a new class"
e2e_keys alone @
code=$(e2e_wait_exit alone) || fail "$code"
[ "$code" = 0 ] || fail "setup ended with exit code $code"
echo "PASS"
