#!/usr/bin/env bash
# The real terminal backend, through key_echo in tmux: keys arrive as PC codes, PC characters
# show as their Unicode forms (in a locale without UTF-8 as the terminal's line-drawing pieces
# and ASCII), only changes are sent, a small window gets the size message, and a normal end, a
# hand-over, signals and crashes all leave the terminal as it was.
export LC_ALL=C.UTF-8
source "$TALLY_SOURCE/tests/e2e/lib.sh"
: "${TALLY_TOOLS:?TALLY_TOOLS must name the folder of the test tools}"
KEY_ECHO="$TALLY_TOOLS/key_echo"
[ -x "$KEY_ECHO" ] || { echo "FAIL: $KEY_ECHO was not built"; exit 1; }
e2e_dir

fail() { echo "FAIL ($E2E_TERM): $*"; [ -n "${SESSION:-}" ] && e2e_screen "$SESSION"; exit 1; }

# Runs a command, then writes its exit code and the terminal's line modes to the result file.
cat > "$E2E_DIR/run.sh" <<'SCRIPT'
result=$1; shift
"$@"
rc=$?
modes=$(stty -a | tr ' ;' '\n\n' | grep -x -e '-\?icanon' -e '-\?echo' | tr '\n' ' ')
echo "RC=$rc MODES=$modes" > "$result"
SCRIPT

RUNS=0
# start_echo [COMMAND...]: key_echo (or the command) in a fresh session $SESSION.
start_echo() {
  RUNS=$((RUNS + 1))
  SESSION="echo$RUNS"
  RESULT="$E2E_DIR/result$RUNS"
  e2e_start "$SESSION" "$E2E_DIR" bash "$E2E_DIR/run.sh" "$RESULT" "${@:-$KEY_ECHO}"
}
started() { e2e_wait_for "$SESSION" "KEYS <0>" || exit 1; }
echo_pid() { e2e_screen "$SESSION" | grep -o 'PID [0-9]*' | head -n 1 | cut -d' ' -f2; }
pane_modes() { e2e_tmux display-message -p -t "$SESSION" '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}'; }

# wait_result EXPECTED_RC_PATTERN: the program ended with that code and the terminal is back
# in line mode with echo, out of the alternate screen, cursor shown and cursor keys normal.
wait_result() {
  local i
  for ((i = 0; i < 100; i++)); do [ -s "$RESULT" ] && break; sleep 0.1; done
  [ -s "$RESULT" ] || fail "the program did not end"
  grep -Eq "^RC=($1) MODES=icanon echo $" "$RESULT" || fail "after the end: $(cat "$RESULT")"
  [ "$(pane_modes)" = "0 1 0" ] || fail "pane modes after the end: $(pane_modes)"
}

COUNT=0
# press CODE TMUX-KEYS...: the keys reach key_echo as the one PC key CODE.
press() {
  local code=$1; shift
  COUNT=$((COUNT + 1))
  e2e_keys "$SESSION" "$@"
  e2e_wait_for "$SESSION" "KEYS <$COUNT>" 5 || fail "no key arrived for $*"
  e2e_screen "$SESSION" | grep -qF "KEY <$code>" || fail "$* did not arrive as $code"
}
# ignored TMUX-KEYS...: the keys are dropped (the next plain key is the only one counted).
ignored() {
  e2e_keys "$SESSION" "$@"
  press 122 z
}

CONTROLS=0
# control KEY: one of key_echo's uncounted keys; waits until it is done.
control() {
  CONTROLS=$((CONTROLS + 1))
  e2e_keys "$SESSION" "$1"
  e2e_wait_for "$SESSION" "CONTROL <$CONTROLS> READY" || exit 1
}
# type_ahead KEY TMUX-KEYS...: the keys are typed while key_echo is busy after KEY.
type_ahead() {
  local key=$1; shift
  e2e_keys "$SESSION" "$key"
  e2e_wait_for "$SESSION" "BUSY" || exit 1
  e2e_keys "$SESSION" "$@"
  CONTROLS=$((CONTROLS + 1))
  e2e_wait_for "$SESSION" "CONTROL <$CONTROLS> READY" || exit 1
}

# the_keys: every key the suite reads, and some it must drop.
the_keys() {
  press "0;59" F1
  press "0;68" F10
  press "0;72" Up
  press "0;80" Down
  press "0;75" Left
  press "0;77" Right
  press "0;71" Home
  press "0;79" End
  press "0;83" DC
  press 27 Escape
  press "0;117" C-End
  press 8 BSpace
  press 13 Enter
  press 130 -l "é"
  press 201 -l "╔"
  ignored -l "€"
  ignored M-x
  ignored C-Right
  ignored S-F3
}

keys_and_characters() {
  start_echo
  started
  [ "$(pane_modes)" = "1 1 1" ] || fail "pane modes while running: $(pane_modes)"
  local screen
  screen=$(e2e_screen "$SESSION")
  grep -qF "╔════" <<<"$screen" || fail "no double-line box corner"
  grep -qF "╚════" <<<"$screen" && grep -qF "═╝" <<<"$screen" && grep -qF "═╗" <<<"$screen" ||
    fail "box corners missing"
  grep -qF "   0  ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼" <<<"$screen" || fail "control code glyphs"
  grep -qF " 160 áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐" <<<"$screen" || fail "characters 160-191"
  grep -qF " 192 └┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀" <<<"$screen" || fail "characters 192-223"

  COUNT=0
  CONTROLS=0
  the_keys
  control p  # the same keys again, now read by polling without waiting
  e2e_screen "$SESSION" | grep -qF "MODE <POLL>" || fail "not polling"
  the_keys

  # A one-cell change sends a few bytes, not the screen.
  local bytes="$E2E_DIR/bytes$RUNS" before after i
  press 97 a
  : > "$bytes"
  e2e_tmux pipe-pane -o -t "$SESSION" "cat >> '$bytes'"
  sleep 0.3
  before=$(stat -c %s "$bytes")
  press 97 a  # only the key count changes, by one digit
  for ((i = 0; i < 30; i++)); do
    sleep 0.1
    after=$(stat -c %s "$bytes")
    [ "$after" -gt "$before" ] && break
  done
  sleep 0.3
  after=$(stat -c %s "$bytes")
  echo "$E2E_TERM: one-cell change sent $((after - before)) bytes"
  [ $((after - before)) -gt 0 ] && [ $((after - before)) -lt 80 ] ||
    fail "a one-cell change sent $((after - before)) bytes"

  e2e_keys "$SESSION" q
  wait_result 0
}

# In a locale without UTF-8 no byte above 127 reaches the terminal: box pieces come as the
# terminal's line-drawing set, the other PC characters as ASCII stand-ins, and typed bytes
# above 127 are no keys.
plain_terminal() {
  start_echo env LC_ALL=C LANG=C "$KEY_ECHO"
  started
  local bytes="$E2E_DIR/plain$RUNS" rule high i
  rule=$(printf 'q%.0s' {1..36})
  : > "$bytes"
  e2e_tmux pipe-pane -o -t "$SESSION" "cat >> '$bytes'"
  CONTROLS=0
  control r  # gives the terminal up and takes it back: the whole screen is sent again
  for ((i = 0; i < 50; i++)); do
    grep -qF "m${rule}j" "$bytes" && grep -qF "READY" "$bytes" && break
    sleep 0.1
  done
  e2e_tmux pipe-pane -t "$SESSION"
  high=$(LC_ALL=C tr -d '\000-\177' < "$bytes" | wc -c)
  echo "$E2E_TERM without UTF-8: full screen sent $(stat -c %s "$bytes") bytes, $high above 127"
  [ "$high" -eq 0 ] || fail "$high bytes above 127 reached a terminal without UTF-8"
  grep -qF -- "$(tput -T "$E2E_TERM" smacs)" "$bytes" || fail "the line-drawing set was not used"
  grep -qF "l${rule}k" "$bytes" && grep -qF "m${rule}j" "$bytes" ||
    fail "the box corners and lines were not sent as line pieces"
  # tmux's own record of the screen: the box is in the line-drawing set (between SO and SI).
  e2e_tmux capture-pane -p -e -t "$SESSION" | sed -n 3p | grep -qF $'\x0e'"l${rule}k"$'\x0f' ||
    fail "the terminal did not take the box as line-drawing pieces"
  local screen
  screen=$(e2e_screen "$SESSION")
  grep -qF "   0  ??????*?o?????*><|!??-|^v><?-^v" <<<"$screen" || fail "control code stand-ins"
  grep -qF " 128 CueaaaaceeeiiiAAEaAooouuyOUcLYPf" <<<"$screen" || fail "characters 128-159"
  grep -qF " 224 asGpSsutF?Od?fe?=+><??/~o..?n2#" <<<"$screen" || fail "characters 224-255"

  COUNT=0
  press "0;59" F1
  press 27 Escape
  press 13 Enter
  press 97 a
  ignored -l "é"
  ignored -l "╔"
  e2e_keys "$SESSION" q
  wait_result 0
}

# A UTF-8 locale that is not installed here (a name from another machine) still gets UTF-8.
uninstalled_utf8_locale() {
  start_echo env -u LC_ALL -u LC_CTYPE LANG=xx_TALLY.UTF-8 "$KEY_ECHO"
  started
  e2e_screen "$SESSION" | grep -qF "╔════" || fail "no UTF-8 for an uninstalled UTF-8 locale"
  e2e_keys "$SESSION" q
  wait_result 0
}

colours() {
  start_echo
  started
  local coloured
  coloured=$(e2e_tmux capture-pane -p -e -t "$SESSION" | sed -n 4p)
  if [ "$E2E_TERM" = screen ]; then  # 8 colours: bright foregrounds in bold
    grep -Eq $'\e\\[([0-9;]*;)?1(;[0-9;]*)?m' <<<"$coloured" || fail "no bold for bright colours"
    ! grep -Eq $'\e\\[([0-9;]*;)?9[0-7](;[0-9;]*)?m' <<<"$coloured" || fail "bright colours on 8"
  else
    grep -Eq $'\e\\[([0-9;]*;)?94(;[0-9;]*)?m' <<<"$coloured" || fail "no bright blue"
  fi
  grep -Eq $'\e\\[([0-9;]*;)?5(;[0-9;]*)?m' <<<"$coloured" || fail "nothing blinks"
  e2e_keys "$SESSION" q
  wait_result 0
}

small_window() {
  start_echo
  started
  COUNT=0
  press "0;59" F1
  e2e_tmux resize-window -t "$SESSION" -x 60 -y 20
  e2e_wait_for "$SESSION" "needs a window of at least 80 columns" || exit 1
  e2e_keys "$SESSION" F2  # typed blind: dropped
  sleep 1
  e2e_tmux resize-window -t "$SESSION" -x 80 -y 25
  e2e_wait_for "$SESSION" "KEY ECHO" || exit 1
  e2e_screen "$SESSION" | grep -qF "KEY <0;59>" || fail "the screen did not come back whole"
  press "0;60" F2
  e2e_keys "$SESSION" q
  wait_result 0
}

typeahead_and_hand_over() {
  start_echo
  started
  COUNT=0
  CONTROLS=0
  type_ahead f a F3 Escape  # f drops all keys typed meanwhile
  press 122 z
  type_ahead t F1 a Escape Down b  # t drops only F1 and Esc (Esc and a letter would be Alt)
  COUNT=$((COUNT + 3))
  e2e_wait_for "$SESSION" "KEYS <$COUNT>" || exit 1
  e2e_screen "$SESSION" | grep -qF "KEY <98>" || fail "typed-ahead keys out of order"
  press 122 z
  type_ahead k a F1 b  # k empties the type-ahead while F1 is armed: F1 stays
  COUNT=$((COUNT + 1))
  e2e_wait_for "$SESSION" "KEYS <$COUNT>" || exit 1
  e2e_screen "$SESSION" | grep -qF "KEY <0;59>" || fail "an armed key typed ahead was lost"
  press 122 z

  control r  # gives the terminal up and takes it back
  e2e_screen "$SESSION" | grep -qF "KEY ECHO" && e2e_screen "$SESSION" | grep -qF "╚═══" ||
    fail "the screen did not come back whole"
  [ "$(pane_modes)" = "1 1 1" ] || fail "pane modes after taking the terminal back: $(pane_modes)"
  press "0;68" F10
  e2e_keys "$SESSION" x  # hands over to another program
  wait_result 7
}

# signal NAME RC: the signal ends key_echo and the terminal is restored.
signal() {
  start_echo
  started
  local pid
  pid=$(echo_pid)
  [ -n "$pid" ] || fail "no pid on the screen"
  kill "-$1" "$pid"
  wait_result "$2"
}

crash() {
  start_echo
  started
  e2e_keys "$SESSION" c
  wait_result "139|1"  # 1: the address sanitizer reports the crash after the restore
}

input_gone() {
  printf 'exec "%s" < /dev/null\n' "$KEY_ECHO" > "$E2E_DIR/no_input.sh"
  start_echo sh "$E2E_DIR/no_input.sh"
  wait_result 3
}

for E2E_TERM in tmux-256color screen; do
  keys_and_characters
  plain_terminal
  colours
  small_window
  typeahead_and_hand_over
  signal TERM 143
  signal HUP 129
  signal INT 130
  signal SEGV "139|1"  # 1: the address sanitizer reports the crash after the restore
  signal ABRT 134
  crash
  input_gone
done

uninstalled_utf8_locale

# refused TERM MESSAGE: key_echo ends at once with exit code 1 and the message.
refused() {
  local message rc=0
  message=$(TERM=$1 "$KEY_ECHO" 2>&1 </dev/null) || rc=$?
  [ "$rc" -eq 1 ] && grep -qF "$2" <<<"$message" ||
    { echo "FAIL: TERM=$1: exit code $rc, message: $message"; exit 1; }
}
refused tally-no-such-terminal '"tally-no-such-terminal" (TERM) is not known'
refused dumb '"dumb" (TERM) cannot place the cursor'

echo "PASS"
