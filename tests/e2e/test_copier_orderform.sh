#!/usr/bin/env bash
# The class copier and the order form on a real terminal, started from qv: qv "3" copies
# ALGEBRA to a new name, back at the class list "Q" returns to qv, and the gradebook then
# opens the copy; qv "4" prints one form per key and "*" returns to qv. A missing `sets`
# ends the order form with "Runtime error 53", readable on the restored terminal.
source "$(dirname "$0")/lib.sh"
: "${TALLY_SOURCE:?TALLY_SOURCE must name the repository}"
for program in qv QVCPYCLS orderform gradebook; do
  [ -x "$TALLY_BIN/$program" ] || { echo "SKIP: $program is not built"; exit 77; }
done

fail() { echo "FAIL: $*"; exit 1; }

e2e_dir
disk=$E2E_DIR
cp -R "$TALLY_SOURCE/demo/." "$disk/"
cp "$disk/B/ALGEBRA.31" "$disk/ALGEBRA.31.orig"
cp "$disk/B/ALGEBRA.31G" "$disk/ALGEBRA.31G.orig"
entries_before=$(head -n 1 "$disk/B/filename" | tr -dc '0-9')

# qv "3": the copier.
e2e_start suite "$disk" "$TALLY_BIN/qv"
e2e_wait_for suite "<3>  COPY A CLASS"
e2e_keys suite 3
e2e_wait_for suite "CLASS COPIER"
e2e_wait_for suite "Any key continues. <*> exit."
e2e_keys suite x
e2e_wait_for suite "ENTER NUMBER OF CLASS TO COPY"
e2e_wait_for suite "1 . PERIOD 3 ALGEBRA, TERM 1"
e2e_keys suite -l 1
e2e_keys suite Enter
e2e_wait_for suite "ENTER NEW CLASS NAME (8 LETTERS MAX.) - NO DECIMALS"
e2e_keys suite -l GEOMETRY
e2e_keys suite Enter
e2e_wait_for suite "ENTER CLASS PERIOD (One Number)."
e2e_keys suite -l 4
e2e_keys suite Enter
e2e_wait_for suite "ENTER TERM         (One Number)."
e2e_keys suite -l 2
e2e_keys suite Enter
e2e_wait_for suite "BACKUP COPY? Y/N"
e2e_keys suite -l N
e2e_wait_for suite "PERIOD 4 GEOMETRY, TERM 2"
e2e_screen suite | grep -qF "ENTER NUMBER OF CLASS TO COPY" || fail "not back at the class list"

cmp "$disk/B/ALGEBRA.31" "$disk/ALGEBRA.31.orig" || fail "the class copied was changed"
cmp "$disk/B/ALGEBRA.31G" "$disk/ALGEBRA.31G.orig" || fail "the grades copied were changed"
cmp "$disk/B/GEOMETRY.42" "$disk/B/ALGEBRA.31" || fail "the copy's main file differs"
cmp "$disk/B/GEOMETRY.42G" "$disk/B/ALGEBRA.31G" || fail "the copy's grades file differs"
entries_after=$(head -n 1 "$disk/B/filename" | tr -dc '0-9')
[ "$entries_after" = $((entries_before + 1)) ] ||
  fail "filename holds $entries_after entries, not $((entries_before + 1))"

e2e_keys suite -l Q
e2e_keys suite Enter
e2e_wait_for suite "<4>  PRINT AN ORDER FORM"

# The gradebook opens the copy.
e2e_keys suite 2
e2e_wait_for suite "ENTER PAGE TITLE, OR <ENTER>"
e2e_keys suite Enter
e2e_wait_for suite "ENTER NUMBER OF CLASS"
e2e_keys suite -l "$entries_after"
e2e_keys suite Enter
e2e_wait_for suite "GEOMETRY.4 2 SAVED  0"
e2e_wait_for suite "CHOOSE ANY OF THE FOLLOWING"
e2e_keys suite C-End
e2e_wait_for suite "TO END HIT <#>"
e2e_keys suite -l '#'
e2e_wait_for suite "<4>  PRINT AN ORDER FORM"

# qv "4": the order form; a key prints one form, "*" goes back to qv.
: >"$disk/LPT1"
e2e_keys suite 4
e2e_wait_for suite "Align the paper and press a key."
e2e_wait_for suite "<*> escape."
e2e_keys suite x
for ((i = 0; i < 50; i++)); do [ -s "$disk/LPT1" ] && break; sleep 0.1; done
e2e_wait_for suite "<*> escape."
one_form=$(wc -c <"$disk/LPT1")
[ "$one_form" -gt 0 ] || fail "no form was printed"
grep -qF "(Fold in)" "$disk/LPT1" || fail "the printed form has no (Fold in) rule"
e2e_keys suite x
printed() { wc -c <"$disk/LPT1"; }
for ((i = 0; i < 50; i++)); do [ "$(printed)" -gt "$one_form" ] && break; sleep 0.1; done
[ "$(printed)" = $((2 * one_form)) ] || fail "the second key did not print one more form"
e2e_keys suite '*'
e2e_wait_for suite "<1>  SET UP A CLASS OR A NEW TERM"
[ "$(printed)" = $((2 * one_form)) ] || fail "\"*\" printed something"
e2e_keys suite '*'
code=$(e2e_wait_exit suite) || fail "$code"
[ "$code" = 0 ] || fail "qv ended with exit code $code"
e2e_tmux kill-session -t suite

# Without `sets` the order form ends with its runtime error, on the restored terminal.
mv "$disk/sets" "$disk/sets.away"
cat >"$disk/run-orderform.sh" <<SCRIPT
"$TALLY_BIN/orderform"; code=\$?; stty -a >"$disk/stty-after.txt"; exit \$code
SCRIPT
e2e_start nosets "$disk" bash "$disk/run-orderform.sh"
code=$(e2e_wait_exit nosets) || fail "$code"
[ "$code" != 0 ] || fail "orderform ended with exit code 0 after a failure"
e2e_screen nosets | grep -qF "Runtime error 53" || fail "no runtime error shown"
grep -qw -- "-echo" "$disk/stty-after.txt" && fail "the terminal was left without echo"
grep -qw -- "-icanon" "$disk/stty-after.txt" && fail "the terminal was left in raw mode"
echo "PASS"
