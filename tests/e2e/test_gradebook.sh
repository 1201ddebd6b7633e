#!/usr/bin/env bash
# The gradebook on a real terminal: choose a class, save it, choose it again, make a backup
# copy. What is written must be, byte for byte, what was loaded.
source "$TALLY_SOURCE/tests/e2e/lib.sh"

e2e_dir
disk=$E2E_DIR
e2e_small_disk "$disk"
mkdir -p "$disk/C" "$disk/loaded"
printf ' 2 \r\nALGEBRA.3\r\n1\r\nHISTORY.5\r\n2\r\n' > "$disk/B/filename"
printf '%s\r\n' ' 3 , 2 , 2 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 ' '' \
  'ADAMS, JOHN' ' 9 ' '20411' '' 'KQW' 'BAKER, MARIA' ' 10 ' '20417' 'A' 'TRB' \
  ' .6 ' 'Homework' ' .4 ' 'Tests' > "$disk/B/ALGEBRA.31"
printf '%s\r\n' 'Homework 1  09-05' '1' '95' 'm-' 'Test 1, chapter 2' '2' '88' 'nw' \
  > "$disk/B/ALGEBRA.31G"
cp "$disk/sets" "$disk/loaded/sets"
cp "$disk/B/"* "$disk/loaded/"

files=(ALGEBRA.31 ALGEBRA.31G personal filename sets)
same_as_loaded() {
  local drive=$1 f
  for f in "${files[@]}"; do
    cmp "$disk/loaded/$f" "$disk/$drive/$f" || { echo "FAIL: $drive/$f differs from what was loaded"; exit 1; }
  done
}

e2e_start gb "$disk" "$TALLY_BIN/gradebook"
e2e_wait_for gb "ENTER PAGE TITLE, OR <ENTER>"
e2e_keys gb Enter
e2e_wait_for gb "ENTER NUMBER OF CLASS"
e2e_keys gb -l 1
e2e_keys gb Enter
e2e_wait_for gb "ALGEBRA.3 1 SAVED  0"
e2e_wait_for gb "CHOOSE ANY OF THE FOLLOWING"

e2e_keys gb F10
e2e_wait_for gb "BACKUP COPY? Y/N"
e2e_keys gb -l N
e2e_wait_for gb "ENTER NUMBER OF CLASS"
if e2e_screen gb | grep -qF "ENTER PAGE TITLE"; then
  echo "FAIL: the page title was asked for again after the save"; exit 1
fi
same_as_loaded B

e2e_keys gb -l 1
e2e_keys gb Enter
e2e_wait_for gb "ALGEBRA.3 1 SAVED  0"
e2e_keys gb F10
e2e_wait_for gb "BACKUP COPY? Y/N"
e2e_keys gb -l Y
e2e_wait_for gb "INSERT BACKUP DISK AND ENTER DRIVE (A-G)"
e2e_keys gb -l c
e2e_wait_for gb "BACKUP COPY? Y/N"
e2e_keys gb -l N
e2e_wait_for gb "ENTER NUMBER OF CLASS"
same_as_loaded B
same_as_loaded C

e2e_keys gb -l Q
e2e_keys gb Enter
code=$(e2e_wait_exit gb)
[ "$code" = 0 ] || { echo "FAIL: the gradebook ended with exit code $code"; exit 1; }
echo "PASS"
