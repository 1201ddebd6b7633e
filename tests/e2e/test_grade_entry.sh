#!/usr/bin/env bash
# Grade entry on a real terminal: F2, a new assignment, a grade for every student by quick
# key, mark and digits, "*", the finishing screen, then F10: the grades file on the data
# drive holds the new assignment byte for byte and the main file counts one more. Prints the
# bytes the terminal was sent for one grade stored and for one digit typed.
source "$TALLY_SOURCE/tests/e2e/lib.sh"

e2e_dir
disk=$E2E_DIR
e2e_small_disk "$disk"
printf ' 1 \r\nALGEBRA.3\r\n1\r\n' > "$disk/B/filename"
main_tail() {
  printf '%s\r\n' '' \
    'ADAMS, JOHN' ' 9 ' '20411' '' 'KQW' 'BAKER, MARIA' ' 10 ' '20417' 'A' 'TRB' \
    'CHEN, WEI' ' 9 ' '20433' '' 'PLM' 'DIAZ, ANA' ' 10 ' '20450' '' 'ZRT' \
    ' .6 ' 'Homework' ' .4 ' 'Tests'
}
{ printf ' 3 , 2 , 4 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n'; main_tail; } \
  > "$disk/B/ALGEBRA.31"
printf '%s\r\n' 'Homework 1  09-05' '1' '95' 'm-' '88' '70' \
  'Test 1, chapter 2' '2' '88' 'nw' '91' '65' > "$disk/B/ALGEBRA.31G"
cp "$disk/B/ALGEBRA.31G" "$disk/grades-before"

fail() { echo "FAIL: $*"; e2e_screen gb; exit 1; }

# sent_for SESSION KEYS...: the bytes the program sends to the terminal for the keys.
log="$disk/terminal-bytes"
sent_for() {
  local session=$1 before after i; shift
  : > "$log"
  e2e_tmux pipe-pane -o -t "$session" "cat >> '$log'"
  sleep 0.3
  before=$(stat -c %s "$log")
  e2e_keys "$session" "$@"
  for ((i = 0; i < 30; i++)); do
    sleep 0.1
    after=$(stat -c %s "$log")
    [ "$after" -gt "$before" ] && break
  done
  sleep 0.3
  after=$(stat -c %s "$log")
  e2e_tmux pipe-pane -t "$session"
  echo $((after - before))
}

e2e_start gb "$disk" "$TALLY_BIN/gradebook"
e2e_open_class gb 1

e2e_keys gb F2
e2e_wait_for gb "SELECT CATEGORY"
e2e_keys gb -l 1
e2e_wait_for gb "Enter assignment # 3 name and date"
e2e_keys gb -l "Quiz 1  09-12"
e2e_keys gb Enter
e2e_wait_for gb "<A>LPHABETICAL ENTRY"
e2e_keys gb -l a
e2e_wait_for gb "Enter grades for Quiz 1  09-12"
e2e_wait_for gb "1 ADAMS, JOHN"

# ADAMS by quick key: the grade echoed and BAKER's line shown.
stored=$(sent_for gb -l k)
e2e_wait_for gb "2 BAKER, MARIA"
e2e_keys gb -l -          # BAKER: missing
e2e_wait_for gb "3 CHEN, WEI"
digit=$(sent_for gb -l 9)
e2e_keys gb -l 2
e2e_keys gb Space         # CHEN: 92
e2e_wait_for gb "4 DIAZ, ANA"
e2e_keys gb -l +          # DIAZ: not counted
e2e_wait_for gb "CHECK FOR ERRORS <~>"
e2e_keys gb -l '*'
e2e_wait_for gb "STUDENTS MISSING Quiz 1  09-12"
e2e_wait_for gb "CLASS AVERAGE =  88.5"
e2e_wait_for gb "A =  1 , B =  1 , C =  0 , D =  0 , F =  0 , MISSING:  2"
e2e_keys gb -l x
e2e_wait_for gb "SELECT CATEGORY"

e2e_keys gb F10
e2e_wait_for gb "BACKUP COPY? Y/N"
e2e_keys gb -l N
e2e_wait_for gb "ENTER NUMBER OF CLASS"

{ cat "$disk/grades-before"; printf '%s\r\n' 'Quiz 1  09-12' '1' '85' 'm-' '92' 'nw'; } \
  > "$disk/grades-expected"
cmp "$disk/grades-expected" "$disk/B/ALGEBRA.31G" || fail "the grades file is not as expected"
{ printf ' 3 , 2 , 4 , 3 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n'; main_tail; } \
  > "$disk/main-expected"
cmp "$disk/main-expected" "$disk/B/ALGEBRA.31" || fail "the main file is not as expected"

echo "one grade stored (quick key, echo and the next line): $stored bytes sent"
echo "one digit typed: $digit bytes sent"
[ "$stored" -gt 0 ] && [ "$stored" -lt 200 ] || fail "one grade stored sent $stored bytes"
[ "$digit" -gt 0 ] && [ "$digit" -lt 40 ] || fail "one digit sent $digit bytes"

e2e_keys gb -l Q
e2e_keys gb Enter
code=$(e2e_wait_exit gb)
[ "$code" = 0 ] || fail "the gradebook ended with exit code $code"
echo "PASS"
