#!/usr/bin/env bash
# A new class made in setup on a real terminal, from qv's choice 1 to the save: its name,
# three students typed on the list screen, the letter minimums, three categories (one not
# counting), option 3 with weights 50/30/20, then "6". The files on the data drive must be,
# byte for byte, the setup layout of that class; the gradebook then lists the class, opens
# it, and its save (F10) writes it again in the gradebook's layout.
source "$(dirname "$0")/lib.sh"
: "${TALLY_SOURCE:?TALLY_SOURCE must name the repository}"
for program in qv setup gradebook; do
  [ -x "$TALLY_BIN/$program" ] || { echo "SKIP: $program is not built"; exit 77; }
done

fail() { echo "FAIL: $*"; exit 1; }
# expect_file FILE LINES...: FILE holds exactly the lines, each ended by CR LF.
expect_file() {
  local file=$1; shift
  cmp <(printf '%s\r\n' "$@") "$file" ||
    fail "$(basename "$file") holds: $(cat -A "$file")"
}

e2e_dir
cp -R "$TALLY_SOURCE/demo/." "$E2E_DIR/"
data=$E2E_DIR/B
e2e_start suite "$E2E_DIR" "$TALLY_BIN/qv"
e2e_wait_for suite "<1>  SET UP A CLASS OR A NEW TERM"
e2e_keys suite 1
e2e_wait_for suite "1.  Initialize a new class"

# The teacher information is held for the save.
e2e_keys suite 4
e2e_wait_for suite "Lincoln High School, Springfield"
e2e_keys suite n
e2e_wait_for suite "Enter teacher's name (first, last.)"
e2e_keys suite -l "Ana Ortiz"
e2e_keys suite Enter
e2e_wait_for suite "Enter complete school name."
e2e_keys suite -l "Hillcrest High"
e2e_keys suite Enter
e2e_wait_for suite "Enter phone number."
e2e_keys suite -l "555-0199"
e2e_keys suite Enter
e2e_wait_for suite "If this is correct, insert DATA disk and HIT <ENTER>. <*> escape"
e2e_keys suite Enter
e2e_wait_for suite "1.  Initialize a new class"

# A new class on the demo disk, which holds two classes.
e2e_keys suite 1
e2e_wait_for suite "If this is a NEW (FORMATTED) disk hit <&>. Otherwise hit <Enter>"
e2e_keys suite Enter
e2e_wait_for suite "ENTER CLASS NAME"
e2e_keys suite -l BIOLOGY
e2e_keys suite Enter
e2e_wait_for suite "ENTER PERIOD NUMBER (numeral)"
e2e_keys suite 4
e2e_wait_for suite "Enter term."
e2e_keys suite 1
e2e_wait_for suite "IS THE ABOVE CORRECT? Y/N"
e2e_keys suite y

# Three students on the list screen, one field after another; F1 "Y" ends the list. The
# list's editor empties the type-ahead before each key, so each key waits for the one before
# it to be shown (with the editor's "_" after it).
e2e_wait_for suite "BIOLOGY., PERIOD 4, TERM 1"
type_in_list() {
  local text=$1 i
  for ((i = 1; i <= ${#text}; i++)); do
    e2e_keys suite -l "${text:i-1:1}"
    e2e_wait_for suite "${text:0:i}_"
  done
  e2e_keys suite Enter
}
student() {
  local line=$1 name=$2 grade=$3 id=$4
  e2e_wait_for suite "$line >"
  type_in_list "$name"
  e2e_wait_for suite "Enter GRADE or GROUP student is in (numeric)."
  type_in_list "$grade"
  e2e_wait_for suite "Enter ID, phone number or book number (anything you wish.)"
  type_in_list "$id"
}
student 1 "PARK, MINA" 9 30201
student 2 "LEE, OWEN" 10 30202
student 3 "DIAZ, ROSA" 9 30203
e2e_wait_for suite "4 >"
e2e_keys suite F1
e2e_wait_for suite "DO YOU WANT TO END ENTRY OF NAMES? Y/N"
e2e_keys suite Y

# Letter minimums 90, 80, 70, 60.
e2e_wait_for suite "<ENTER> ONLY FOR ERROR"
for minimum in 90 80 70 60; do
  e2e_keys suite -l "$minimum"
  e2e_keys suite Enter
done
e2e_wait_for suite "WILL BE RECORDED AS 'F'."
e2e_keys suite Enter

# Three categories; Homework does not count.
category() {
  local number=$1 title=$2 counts=$3
  e2e_wait_for suite "ENTER TITLE FOR CATEGORY $number"
  e2e_keys suite -l "$title"
  e2e_keys suite Enter
  e2e_wait_for suite "Should this one count? Y/N"
  e2e_keys suite "$counts"
}
e2e_wait_for suite "You may enter up to seven grade catagories."
category 1 Tests Y
category 2 Quizzes Y
category 3 Homework N
e2e_wait_for suite "ENTER TITLE FOR CATEGORY 4"
e2e_keys suite Enter

# Option 3 on its screen (Space to the next), weights 50, 30 and 20.
e2e_wait_for suite "GRADING OPTION 1"
e2e_keys suite Space
e2e_wait_for suite "GRADING OPTION 2"
e2e_keys suite Space
e2e_wait_for suite "GRADING OPTION 3"
e2e_keys suite 3
e2e_wait_for suite "Are all categories are to be weighted equally? Y/N."
e2e_keys suite n
e2e_wait_for suite "Weights may be assigned as percents or relative numbers."
for weight in 50 30 20; do
  e2e_keys suite -l "$weight"
  e2e_keys suite Enter
done
e2e_wait_for suite "CHECK WEIGHTS ABOVE. <*> TO GO BACK"
e2e_keys suite Enter

# The student-list menu: "6" saves and goes to the setup menu.
e2e_wait_for suite "6.     Save and go to main menu."
e2e_keys suite 6
e2e_wait_for suite "1.  Initialize a new class"

expect_file "$data/filename" " 3 " "ALGEBRA.3,1" "HISTORY.5,1" "BIOLOGY.4,1"
expect_file "$data/BIOLOGY.41" \
  " 3 , 3 , 3 , 0 , 3 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 " " " \
  "PARK, MINA" " 9 " "30201" " " " " \
  "LEE, OWEN" " 10 " "30202" " " " " \
  "DIAZ, ROSA" " 9 " "30203" " " " " \
  " .5           Tests" " .3           Quizzes" " .2           Homework"
[ -e "$data/BIOLOGY.41g" ] && [ ! -s "$data/BIOLOGY.41g" ] ||
  fail "the grades file of a class without assignments is not there, or not empty"
cmp "$E2E_DIR/sets" "$data/sets" || fail "sets on the data drive differs from the program's"
expect_file "$data/personal" "Ana Ortiz" "Hillcrest High" "555-0199"

# The gradebook lists the new class, opens it, and F10 writes it in its own layout (it reads
# the conduct as a whole line, so setup's blank for an empty conduct stays).
e2e_keys suite 5
e2e_wait_for suite "<2>  ENTER GRADES (GRADEBOOK)"
e2e_keys suite 2
e2e_wait_for suite "ENTER PAGE TITLE, OR <ENTER>"
e2e_keys suite Enter
e2e_wait_for suite "ENTER NUMBER OF CLASS"
e2e_wait_for suite "BIOLOGY"
e2e_keys suite -l 3
e2e_keys suite Enter
e2e_wait_for suite "BIOLOGY.4 1 SAVED  0"
e2e_wait_for suite "CHOOSE ANY OF THE FOLLOWING"
e2e_keys suite F10
e2e_wait_for suite "BACKUP COPY? Y/N"
e2e_keys suite -l N
e2e_wait_for suite "ENTER NUMBER OF CLASS"

expect_file "$data/filename" " 3 " "ALGEBRA.3" "1" "HISTORY.5" "1" "BIOLOGY.4" "1"
expect_file "$data/BIOLOGY.41" \
  " 3 , 3 , 3 , 0 , 3 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 " "" \
  "PARK, MINA" " 9 " "30201" " " "" \
  "LEE, OWEN" " 10 " "30202" " " "" \
  "DIAZ, ROSA" " 9 " "30203" " " "" \
  " .5 " "Tests" " .3 " "Quizzes" " .2 " "Homework"
echo "PASS"
