#!/usr/bin/env bash
# tallyprint and tallyexport as built, in a start directory made from demo/: a printed job
# becomes a PDF, --lp without lp says so, and a class goes out as CSV (a damaged one does not).
set -euo pipefail
: "${TALLY_BIN:?TALLY_BIN must name the folder of the built programs}"
: "${TALLY_SOURCE:?TALLY_SOURCE must name the repository}"
for program in tallyprint tallyexport; do
  [ -x "$TALLY_BIN/$program" ] || { echo "SKIP: $program is not built"; exit 77; }
done
command -v pdftotext >/dev/null || { echo "FAIL: pdftotext (poppler-utils) is not installed"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d /tmp/tally-e2e-print.XXXXXX)
trap 'rm -rf "$dir"' EXIT
cp -r "$TALLY_SOURCE/demo/." "$dir/"
cd "$dir"

# A category sheet's heading in double width, a grade line, the form feed.
printf '\0163  ALGEBRA  Homework  TERM 1\r\n 1 95  90   93\r\n\014\r\n' >LPT1
out=$("$TALLY_BIN/tallyprint") || fail "tallyprint ended with $?"
[ "$out" = "LPT1.pdf: 1 page" ] || fail "tallyprint said: $out"
pdftotext -layout LPT1.pdf - | grep -q "ALGEBRA" || fail "the heading is not in the PDF"
pdftotext -layout LPT1.pdf - | grep -q " 1 95" || fail "the grade line is not in the PDF"

code=0
err=$(PATH=/nonexistent "$TALLY_BIN/tallyprint" --lp 2>&1 >/dev/null) || code=$?
[ "$code" = 1 ] || fail "tallyprint --lp without lp ended with $code"
case "$err" in *"lp is not installed"*) ;; *) fail "tallyprint --lp without lp said: $err" ;; esac

"$TALLY_BIN/tallyexport" -d B ALGEBRA.31 >class.csv || fail "tallyexport ended with $?"
[ "$(wc -l <class.csv)" = 11 ] || fail "the CSV of 10 students has $(wc -l <class.csv) lines"
head -n 2 class.csv | tail -n 1 | grep -q '^"ADAMS, JOHN",9,20411,' || fail "first row: $(sed -n 2p class.csv)"

head -c 120 B/ALGEBRA.31 >cut && mv cut B/ALGEBRA.31
code=0
"$TALLY_BIN/tallyexport" -d B ALGEBRA.31 >cut.csv 2>err.txt || code=$?
[ "$code" = 1 ] || fail "tallyexport of a cut class ended with $code"
[ ! -s cut.csv ] || fail "tallyexport of a cut class wrote: $(cat cut.csv)"
grep -q "ALGEBRA.31 is damaged" err.txt || fail "tallyexport of a cut class said: $(cat err.txt)"
echo "PASS"
