#!/usr/bin/env bash
# The gradebook on a real terminal: a grade changed on the category screen (F3), the lowest
# grades dropped (F9) and the printed class roll (F1). Each change is saved with F10 and the
# grades file compared byte for byte; the roll is compared with the bytes the printer got.
source "$TALLY_SOURCE/tests/e2e/lib.sh"

e2e_dir
disk=$E2E_DIR
e2e_small_disk "$disk"
printf ' 1 \r\nALGEBRA.3\r\n1\r\n' > "$disk/B/filename"
printf '%s\r\n' ' 3 , 2 , 2 , 3 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 ' '' \
  'ADAMS, JOHN' ' 9 ' '20411' '' 'KQW' 'BAKER, MARIA' ' 10 ' '20417' 'A' 'TRB' \
  ' .6 ' 'Homework' ' .4 ' 'Tests' > "$disk/B/ALGEBRA.31"
printf '%s\r\n' 'Homework 1  09-05' '1' '95' 'm-' 'Test 1, chapter 2' '2' '88' 'nw' \
  'Homework 2' '1' '80' '70' > "$disk/B/ALGEBRA.31G"

grades_file_is() {
  local expected=$1
  printf '%s\r\n' "${@:2}" > "$disk/expected"
  cmp "$disk/expected" "$disk/B/ALGEBRA.31G" || {
    echo "FAIL: $expected: the grades file is"; cat -A "$disk/B/ALGEBRA.31G"; exit 1; }
}

open_algebra() {
  e2e_keys gb -l 1
  e2e_keys gb Enter
  e2e_wait_for gb "CHOOSE ANY OF THE FOLLOWING"
}

save_class() {
  e2e_keys gb F10
  e2e_wait_for gb "BACKUP COPY? Y/N"
  e2e_keys gb -l N
  e2e_wait_for gb "ENTER NUMBER OF CLASS"
}

e2e_start gb "$disk" "$TALLY_BIN/gradebook"
e2e_wait_for gb "ENTER PAGE TITLE, OR <ENTER>"
e2e_keys gb Enter
e2e_wait_for gb "ENTER NUMBER OF CLASS"
open_algebra

# F3, Homework on the screen, ADAMS, assignment 1 becomes 100.
e2e_keys gb F3
e2e_wait_for gb "VIEW, PRINT, OR CHANGE."
e2e_keys gb -l 1
e2e_wait_for gb "<S>CREEN"
e2e_keys gb -l S
e2e_wait_for gb "2 . BAKER,"
e2e_keys gb -l '>'
e2e_wait_for gb "1 . ADAMS,   95  80     88"
e2e_keys gb -l '*'
e2e_wait_for gb "CHANGE WHICH GRADE"
e2e_keys gb -l 1
e2e_keys gb Enter
e2e_wait_for gb "NEW GRADE"
e2e_keys gb -l 100
e2e_keys gb Enter
e2e_wait_for gb "1 . ADAMS,  100  80     90"
save_class
grades_file_is "after the grade change" 'Homework 1  09-05' '1' ' 100' 'm-' \
  'Test 1, chapter 2' '2' '88' 'nw' 'Homework 2' '1' '80' '70'

# F9, Homework, drop the lowest grade, "m-" not dropped.
open_algebra
e2e_keys gb F9
e2e_wait_for gb "CATEGORY TO DROP OR CHANGE"
e2e_keys gb -l 1
e2e_wait_for gb "1. DROP THE LOWEST GRADE."
e2e_keys gb -l 1
e2e_wait_for gb "REPLACE (m-)?"
e2e_keys gb -l N
e2e_wait_for gb "CHOOSE ANY OF THE FOLLOWING"
save_class
grades_file_is "after dropping the lowest grades" 'Homework 1  09-05' '1' '100' 'm-' \
  'Test 1, chapter 2' '2' '88' 'nw' 'Homework 2' '1' 'nw' 'nw'

# F1, the roll on the printer.
open_algebra
printf 'earlier report\r\n' > "$disk/LPT1"
e2e_keys gb F1
e2e_wait_for gb "HIT <@>."
e2e_keys gb -l @
e2e_wait_for gb "CHOOSE ANY OF THE FOLLOWING"
title=$(date +%m-%d-%Y)
{
  printf 'earlier report\r\n'
  printf '\0163  \016ALGEBRA.     Dana Brooks\r\n'
  printf '\016%s%*s TERM  1\024\r\n' "$title" $((30 - ${#title})) ''
  printf '\r\n      Name              Grade Student No.\r\n'
  printf '  1 ADAMS, JOHN             9 20411\r\n'
  printf '  2 BAKER, MARIA           10 20417\r\n'
  printf '\0332\r\n\014\r\n'
} > "$disk/expected_roll"
cmp "$disk/expected_roll" "$disk/LPT1" || {
  echo "FAIL: the printer got"; cat -A "$disk/LPT1"; exit 1; }

save_class
e2e_keys gb -l Q
e2e_keys gb Enter
code=$(e2e_wait_exit gb)
[ "$code" = 0 ] || { echo "FAIL: the gradebook ended with exit code $code"; exit 1; }
echo "PASS"
