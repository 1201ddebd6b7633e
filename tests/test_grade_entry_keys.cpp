// The keys of a student line, the completion of a typed entry, and where the lines go.
#include <vector>

#include "gradebook/grade_entry.h"
#include "test_grade_entry_fixture.h"

namespace tally::testing {
namespace {

// ALGEBRA's assignment 1 corrected in alphabetical entry: the keys go to ADAMS's line.
struct KeyCase {
  std::vector<Key> keys;
  // ADAMS's grade in assignment 1, as put in the record before the keys and as found there
  // afterwards.
  std::string before, after;
};

// A new gradebook for each case keeps grades from carrying over. The run stops when the keys are
// used up, so digits not yet completed by Space, Enter or an arrow are not in the returned grade.
std::string grade_after(const KeyCase& c, int* beeps = nullptr) {
  OpenAlgebra t;
  t.record().grades[1][1] = c.before;
  t.type("1" "1\r" "A");
  for (const Key& key : c.keys) t.press(key);
  t.run_from(&grade_entry);
  if (beeps) *beeps = t.beeps();
  return t.record().grades[1][1];
}

TEST(GradeEntryKeys, EachKeyOnAStudentLine) {
  // With nothing typed, Space keeps a grade such as "85" and keeps "nw" in any case or padding,
  // but turns an empty, zero or negative grade into "m-". Down does the same on an empty line, and
  // Up completes a typed "4" before moving. After a fourth digit the first ones are forgotten:
  // "1234" then "5" and Space gives "5".
  const KeyCase cases[] = {
      // Quick keys, upper-cased first ("q" is "Q", "{" is "[").
      {{"Q"}, "", "10"}, {{"W"}, "", "20"}, {{"E"}, "", "30"}, {{"R"}, "", "40"},
      {{"T"}, "", "50"}, {{"Y"}, "", "60"}, {{"U"}, "", "70"}, {{"I"}, "", "80"},
      {{"O"}, "", "90"}, {{"P"}, "", "100"}, {{"["}, "", "110"}, {{"{"}, "", "110"},
      {{"A"}, "", "15"}, {{"S"}, "", "25"}, {{"D"}, "", "35"}, {{"F"}, "", "45"},
      {{"G"}, "", "55"}, {{"H"}, "", "65"}, {{"J"}, "", "75"}, {{"K"}, "95", "85"},
      {{"L"}, "", "95"}, {{";"}, "", "105"}, {{":"}, "", "105"}, {{"'"}, "", "115"},
      {{"\""}, "", "115"}, {{"q"}, "", "10"}, {{"k"}, "", "85"},
      // Marks.
      {{"-"}, "95", "m-"}, {{"_"}, "", "m-"}, {{"+"}, "95", "nw"}, {{"="}, "", "nw"},
      // Typed digits, completed by Space or Enter; Backspace and Delete take one back.
      {{"7", "8", " "}, "", "78"}, {{"7", "8", "\r"}, "95", "78"},
      {{"1", "0", "0", " "}, "", "100"}, {{"5", "\r"}, "", "5"}, {{"0", " "}, "95", "0"},
      {{"7", "\b", "8", " "}, "", "8"}, {{"7", "9", keys::kDelete, " "}, "", "7"},
      {{"\b", "6", " "}, "", "6"},
      // A fourth digit: "REDO", the grade stays and the digits are typed again.
      {{"1", "2", "3", "4"}, "95", "95"}, {{"1", "2", "3", "4", "5", " "}, "95", "5"},
      // Space or Enter with nothing typed.
      {{" "}, "85", "85"}, {{" "}, "", "m-"}, {{" "}, "0", "m-"}, {{"\r"}, "m-", "m-"},
      {{" "}, "nw", "nw"}, {{" "}, " nw", " nw"}, {{" "}, "nw ", "nw "}, {{" "}, "NW", "NW"},
      {{" "}, "-3", "m-"}, {{keys::kDown}, "", "m-"}, {{"4", keys::kUp}, "", "4"},
      // Keys that store nothing.
      {{"%"}, "95", "95"}, {{"X"}, "95", "95"}, {{","}, "95", "95"}, {{keys::kLeft}, "95", "95"},
      {{"7", "?"}, "95", "95"},
  };
  for (const KeyCase& c : cases) {
    std::string keys;
    // Extended keys are not printable, so the failure message shows a marker in their place.
    for (const Key& k : c.keys) keys += (is_extended(k) ? "<ext>" : k) + " ";
    EXPECT_EQ(grade_after(c), c.after) << "keys " << keys << "before '" << c.before << "'";
  }
}

// The same key can mean different things in the two modes. The arrows and "`" work only in
// alphabetical entry, while "<" and ">" and the letters of the bottom row, which step between
// students of one initial, are tested for entry by name. A trapped function key and an empty key
// are both ignored here.
TEST(GradeEntryKeys, TableOfKinds) {
  struct Case {
    Key key;
    // True for alphabetical entry, false for entry by name.
    bool alphabetical;
    EntryKeyKind kind;
  };
  using K = EntryKeyKind;
  const Case cases[] = {
      {"*", true, K::kFinish},          {"@", false, K::kAbort},
      {"^", true, K::kWhichStudent},    {"^", false, K::kWhichStudent},
      {"`", true, K::kWhichStudent},    {"`", false, K::kIgnored},
      {"?", false, K::kShowGrades},     {"/", true, K::kShowGrades},
      {keys::kUp, true, K::kUp},        {keys::kUp, false, K::kIgnored},
      {keys::kDown, true, K::kDown},    {keys::kDown, false, K::kIgnored},
      {"X", false, K::kNextSameInitial}, {"B", false, K::kNextSameInitial},
      {".", false, K::kNextSameInitial}, {">", false, K::kNextSameInitial},
      {"<", false, K::kPreviousSameInitial}, {",", false, K::kPreviousSameInitial},
      {function_key(3), true, K::kIgnored}, {"", true, K::kIgnored},
  };
  for (const Case& c : cases)
    EXPECT_EQ(entry_key(c.key, c.alphabetical).kind, c.kind) << c.key << " " << c.alphabetical;
}

TEST(GradeEntryLines, PlacesOfTheLinesOfAClassOf90) {
  struct Case {
    int line, row, col;
    bool scrolls, tone;
  };
  const Case cases[] = {
      {1, 5, 1, false, false},   {19, 23, 1, false, false}, {20, 5, 40, false, true},
      {38, 23, 40, false, false}, {39, 24, 1, true, true},  {57, 24, 1, true, false},
      {58, 5, 40, false, true},  {76, 23, 40, false, false}, {77, 24, 1, true, true},
      {90, 24, 1, true, false},
  };
  for (const Case& c : cases) {
    const LinePlace place = student_line_place(c.line);
    EXPECT_EQ(place.row, c.row) << c.line;
    EXPECT_EQ(place.col, c.col) << c.line;
    EXPECT_EQ(place.scrolls, c.scrolls) << c.line;
    EXPECT_EQ(student_line_sounds(c.line), c.tone) << c.line;
  }
}

// The name is cut to 24 characters and the grade to four, so "123456" shows as "1234". Short names
// are padded to keep the grades in one column. A number of three digits is not cut but pushes the
// rest one column to the right.
TEST(GradeEntryLines, LineText) {
  EXPECT_EQ(student_line_text(1, "ADAMS, JOHN", "95"), "  1 ADAMS, JOHN              95 ");
  EXPECT_EQ(student_line_text(12, "OKONKWO-BRATHWAITE, CHRISTOPHER", "m-"),
            " 12 OKONKWO-BRATHWAITE, CHRI m- ");
  EXPECT_EQ(student_line_text(100, "X", "123456"), " 100 X                        1234 ");
}

}  // namespace
}  // namespace tally::testing
