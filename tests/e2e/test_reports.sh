#!/usr/bin/env bash
# F5 and F6 on a real terminal: conduct for two students, one progress report printed twice,
# the conduct saved; then a student added and saved. The printer file and the class files
# must hold, byte for byte, what the reports and the save write.
source "$TALLY_SOURCE/tests/e2e/lib.sh"

e2e_dir
disk=$E2E_DIR
e2e_small_disk "$disk"
printf ' 1 \r\nALGEBRA.3\r\n1\r\n' > "$disk/B/filename"
printf '%s\r\n' ' 3 , 2 , 2 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 ' '' \
  'ADAMS, JOHN' ' 9 ' '20411' '' 'KQW' 'BAKER, MARIA' ' 10 ' '20417' 'A' 'TRB' \
  ' .6 ' 'Homework' ' .4 ' 'Tests' > "$disk/B/ALGEBRA.31"
printf '%s\r\n' 'Homework 1  09-05' '1' '95' 'm-' 'Test 1, chapter 2' '2' '88' 'nw' \
  > "$disk/B/ALGEBRA.31G"

expect_file() {  # expect_file FILE EXPECTED-BYTES-FILE WHAT
  cmp "$2" "$1" || {
    echo "FAIL: $3 differs from what was expected:"; od -c "$1" | head -40; exit 1; }
}

e2e_start gb "$disk" "$TALLY_BIN/gradebook"
e2e_wait_for gb "ENTER PAGE TITLE, OR <ENTER>"
e2e_keys gb -l FALL
e2e_keys gb Enter
e2e_wait_for gb "ENTER NUMBER OF CLASS"
e2e_keys gb -l 1
e2e_keys gb Enter
e2e_wait_for gb "CHOOSE ANY OF THE FOLLOWING"

# F5, "$": ADAMS excellent with a report and a comment, BAKER satisfactory without one.
e2e_keys gb F5
e2e_wait_for gb "<\$> CHANGE CONDUCT GRADE AND COMMENTS ON PROGRESS REPORTS"
e2e_keys gb -l '$'
e2e_wait_for gb "ADAMS, JOHN"
e2e_keys gb -l E
e2e_wait_for gb "PRINTED PROGRESS REPORT?"
e2e_keys gb -l Y
e2e_wait_for gb "ENTER COMMENTS   -  ERROR? <E>."
e2e_keys gb -l "Fine work"
e2e_keys gb Enter
e2e_wait_for gb "BAKER, MARIA"
e2e_keys gb -l S
e2e_wait_for gb "PRINTED PROGRESS REPORT?"
e2e_keys gb -l N
e2e_wait_for gb "EVEN WITH THE PRINT HEAD AND HIT <#>"
e2e_keys gb -l '#'
e2e_wait_for gb "ANOTHER COPY <1>"
e2e_keys gb -l 1
for ((i = 0; i < 100; i++)); do
  [ "$(grep -c 'has earned' "$disk/LPT1" 2>/dev/null || true)" = 2 ] && break
  sleep 0.1
done

rule=$(printf '\xcd%.0s' $(seq 80))
{
  printf '\x0e    Lincoln High School, Springfield\x14  FALL\r\n\r\n'
  printf 'JOHN ADAMS, has earned the following grades in ALGEBRA.3.\r\n\r\n\r\n\r\n\r\n'
  printf '%-39s AVERAGE  95.00 X  0.600 =  57.00\r\n 95\r\n' Homework
  printf '%-39s AVERAGE  88.00 X  0.400 =  35.20\r\n 88\r\n' Tests
  printf '\r\n\r\n\r\n\r\n\r\n\r\n'
  printf 'CONDUCT EXCELLENT        %14sOVERALL GRADE . . . . . . .  92.2 A\r\n' ''
  printf 'Fine work\r\n\r\n\r\n\r\n'
  printf '%45sDana Brooks,  Teacher\r\n' ''
  printf "Parent's Signature ________________________  Phone: 555-0142\r\n"
  printf '%s\r\n\x0c\r\n' "$rule"
} > "$E2E_DIR/report"
cat "$E2E_DIR/report" "$E2E_DIR/report" > "$E2E_DIR/printed"
expect_file "$disk/LPT1" "$E2E_DIR/printed" "the printer file"

# "3" saves as F10 does.
e2e_keys gb -l 3
e2e_wait_for gb "BACKUP COPY? Y/N"
e2e_keys gb -l N
e2e_wait_for gb "ENTER NUMBER OF CLASS"
printf '%s\r\n' ' 3 , 2 , 2 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 ' '' \
  'ADAMS, JOHN' ' 9 ' '20411' 'E-P' 'KQW' 'BAKER, MARIA' ' 10 ' '20417' 'S' 'TRB' \
  ' .6 ' 'Homework' ' .4 ' 'Tests' > "$E2E_DIR/main"
expect_file "$disk/B/ALGEBRA.31" "$E2E_DIR/main" "the main file after the reports"

# F6 adds a student; F10 "N" saves him with "nw" in both assignments.
e2e_keys gb -l 1
e2e_keys gb Enter
e2e_wait_for gb "CHOOSE ANY OF THE FOLLOWING"
e2e_keys gb F6
e2e_wait_for gb "ADD STUDENT. (last name first)"
e2e_keys gb -l "COLE ANN"
e2e_keys gb Enter
e2e_wait_for gb "GRADE (NUMERIC)"
e2e_keys gb -l 9
e2e_keys gb Enter
e2e_wait_for gb "ID OR PHONE NUMBER."
e2e_keys gb -l 555-0199
e2e_keys gb Enter
e2e_wait_for gb "CHOOSE ANY OF THE FOLLOWING"
e2e_keys gb F10
e2e_wait_for gb "BACKUP COPY? Y/N"
e2e_keys gb -l N
e2e_wait_for gb "ENTER NUMBER OF CLASS"

tag=$(tr -d '\r' < "$disk/B/ALGEBRA.31" | sed -n 17p)
[[ "$tag" =~ ^[A-Z]{3}$ ]] || { echo "FAIL: the new student's tag is '$tag'"; exit 1; }
printf '%s\r\n' ' 3 , 2 , 3 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 ' '' \
  'ADAMS, JOHN' ' 9 ' '20411' 'E-P' 'KQW' 'BAKER, MARIA' ' 10 ' '20417' 'S' 'TRB' \
  'COLE ANN' ' 9 ' '555-0199' '' "$tag" ' .6 ' 'Homework' ' .4 ' 'Tests' > "$E2E_DIR/main"
expect_file "$disk/B/ALGEBRA.31" "$E2E_DIR/main" "the main file after F6"
printf '%s\r\n' 'Homework 1  09-05' '1' '95' 'm-' 'nw' 'Test 1, chapter 2' '2' '88' 'nw' 'nw' \
  > "$E2E_DIR/grades"
expect_file "$disk/B/ALGEBRA.31G" "$E2E_DIR/grades" "the grades file after F6"

e2e_keys gb -l Q
e2e_keys gb Enter
code=$(e2e_wait_exit gb)
[ "$code" = 0 ] || { echo "FAIL: the gradebook ended with exit code $code"; exit 1; }
echo "PASS"
