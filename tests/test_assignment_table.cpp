// F4: the table of assignments with their averages and distributions, and renaming.
#include "support/screen_compare.h"
#include "test_grade_entry_fixture.h"

namespace tally::testing {
namespace {

using AssignmentTable = OpenAlgebraTest;

// Enters through the main menu with F4, so the key's path to the table is covered together with
// the layout and colours of the finished screen.
TEST_F(AssignmentTable, WholeScreen) {
  press(function_key(4));
  run_from(&main_menu);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "assignment_table"));
}

// The fixture already holds two assignments, so the added ones are numbers 3 to 8 in screen rows 7
// to 12. Codes that name no category leave the category column blank, and long names are cut at
// the column's width.
TEST_F(AssignmentTable, RowsShowAverageAndDistribution) {
  record().student_count = 2;
  add_assignment("All missing", "2", {"m-", "nw"});
  add_assignment("Extra 1. Homework, ", " 3", {"5", "3"});
  add_assignment("Damaged zero", "0", {"70", "65"});
  add_assignment("Damaged high", "99", {"85", "100"});
  add_assignment("Damaged text", "abc", {"", ""});
  add_assignment("A name longer than twenty-five characters", "1", {"90", "80"});
  run_from(&assignment_table);
  struct Row {
    int row;
    std::string text;
  };
  const Row rows[] = {
      {5, " 1 Home Homework 1  09-05"},  {6, " 2 Test Test 1, chapter 2"},
      {7, " 3 Test All missing"},            {8, " 4  Extra 1. Homework, "},
      {9, " 5  Damaged zero"},           {10, " 6  Damaged high"},
      {11, " 7  Damaged text"},          {12, " 8 Home A name longer than twenty "},
  };
  for (const Row& r : rows) EXPECT_EQ(hc.text_at(r.row, 1, r.text.size()), r.text) << r.row;
  EXPECT_EQ(attr(5, 4), make_attr(kHint, kWindowBg));
  //                         AVERAGE at 40; A B C D F M at 50, 55, ... 75
  EXPECT_EQ(hc.row(5).substr(39), " 95        1    0    0    0    0    1    ");
  // Both kinds of marker are counted under M, and with no grade left the average shows 0.
  EXPECT_EQ(hc.row(7).substr(39), " 0         0    0    0    0    0    2    ");
  // The average is (5 + 3) / 2 = 4, with both grades under F.
  EXPECT_EQ(hc.row(8).substr(39), " 4         0    0    0    0    2    0    ");
  // The average is (90 + 80) / 2 = 85, with one A and one B.
  EXPECT_EQ(hc.row(12).substr(39), " 85        1    1    0    0    0    0    ");
}

TEST_F(AssignmentTable, FortyFiveAssignmentsTakeThreePages) {
  // Starts at 3 because the fixture brings assignments 1 and 2.
  for (int a = 3; a <= 45; ++a) add_assignment("Quiz " + std::to_string(a), "1", {"80", "90"});
  run_from(&assignment_table);  // waits after row 19
  EXPECT_EQ(hc.text_at(23, 1, 16), " 19 Home Quiz 19");
  EXPECT_EQ(hc.text_at(24, 1, 4), "    ");
  // Each run builds the table from its beginning, so the typed keys must cover the pauses from the
  // first one on: one blank reaches the second page, and two blanks reach the third.
  type(" ");
  run_from(&assignment_table);
  EXPECT_EQ(hc.text_at(1, 1, 17), "     ASSIGNMENT  ");
  // Later pages have their heading in row 1 and assignments from row 2. Page two holds 20 to 40 in
  // rows 2 to 22, page three 41 to 45 in rows 2 to 6.
  EXPECT_EQ(hc.text_at(2, 1, 4), " 20 ");
  EXPECT_EQ(hc.text_at(22, 1, 4), " 40 ");
  type("  ");
  run_from(&assignment_table);
  EXPECT_EQ(hc.text_at(2, 1, 4), " 41 ");
  EXPECT_EQ(hc.text_at(6, 1, 4), " 45 ");
  EXPECT_EQ(hc.text_at(7, 1, 4), "    ");
  EXPECT_EQ(hc.text_at(1, 22, 37), "<C>HANGE/<D>ELETE ASSIGNMENT or <ESC>");
  EXPECT_EQ(hc.row(25).substr(0, 11), "1PRNT 2GRAD");
}

// The pause comes after rows 19 and 40 also when that row is the last: the next page then
// holds the heading alone.
TEST(AssignmentTablePages, APageEndsAfterRows19And40EvenWhenNothingFollows) {
  for (int count : {19, 40}) {
    // A fresh class for each count, which is why this test does not use the fixture form.
    OpenAlgebra t;
    for (int a = 3; a <= count; ++a) t.add_assignment("Quiz", "1", {"80", "90"});
    const int pauses = count == 19 ? 1 : 2;
    // One blank fewer than there are pauses leaves the table waiting at its last pause, where the
    // prompt must not yet be shown.
    t.type(std::string(pauses - 1, ' '));
    t.run_from(&assignment_table);
    EXPECT_EQ(t.hc.text_at(1, 22, 8), "        ") << count;  // waiting after the last row
    t.type(std::string(pauses, ' '));
    t.run_from(&assignment_table);
    EXPECT_EQ(t.hc.text_at(1, 1, 15), "     ASSIGNMENT") << count;
    EXPECT_EQ(t.hc.text_at(2, 1, 4), "    ") << count;
    EXPECT_EQ(t.hc.text_at(1, 22, 37), "<C>HANGE/<D>ELETE ASSIGNMENT or <ESC>") << count;
  }
}

// With two assignments in the record, 0, 3, x and -1 are refused with one beep each, and 2 is
// taken. The lower-case c works as the command too.
TEST_F(AssignmentTable, RenameReadsTheNumberUntilItNamesAnAssignment) {
  const int before = beeps();
  type("c0\r3\rx\r-1\r2\rUnit test 2\r");
  run_from(&assignment_table);
  EXPECT_EQ(beeps() - before, 4);
  EXPECT_EQ(record().assignments[2].name, "Unit test 2");
  EXPECT_EQ(record().assignments[1].name, "Homework 1  09-05");
  EXPECT_EQ(hc.text_at(6, 1, 15), " 2 Test Unit te");  // the table built again
  EXPECT_EQ(hc.text_at(21, 47, 26), std::string(26, ' '));  // the panel is gone
}

// The first return ends the number and the second is the empty name, which replaces the old name
// instead of keeping it.
TEST_F(AssignmentTable, RenameWithAnEmptyLineLeavesNoName) {
  type("C1\r\r");
  run_from(&assignment_table);
  EXPECT_EQ(record().assignments[1].name, "");
}

// The keys end after the number, so the run stops while the panel waits for the name, with the
// cursor two rows below the prompt in the same column.
TEST_F(AssignmentTable, RenamePromptAndPanel) {
  type("C1\r");
  run_from(&assignment_table);
  EXPECT_EQ(hc.text_at(1, 22, 43), "   CHANGE WHICH ASSIGNMENT   1             ");
  EXPECT_EQ(hc.text_at(21, 47, 26), "Enter NEW Assignment name ");
  EXPECT_EQ(hc.console.char_at(18, 45), 201);
  EXPECT_EQ(hc.console.row(), 23);
  EXPECT_EQ(hc.console.col(), 47);
}

TEST_F(AssignmentTable, DeleteAsksWhichAndOtherKeysAreReadAgain) {
  const int before = beeps();
  // Z is ignored without a beep; D then asks for a number, and nothing is deleted until one is
  // given.
  type("ZD");
  run_from(&assignment_table);
  EXPECT_EQ(beeps() - before, 0);
  EXPECT_EQ(record().assignment_count, 2);
  EXPECT_EQ(hc.text_at(1, 19, 31), "ASSIGNMENT # TO DELETE OR <ESC>");
}

TEST_F(AssignmentTable, FunctionKeyCountsThePendingAssignmentAndEscLeaves) {
  add_assignment("Just entered", "1", {"70", "60"});
  record().assignment_count = 2;  // pending: typed a moment ago, not yet counted
  press(function_key(4));
  // The third assignment is stored but lies beyond the count of 2. F4 raises the count before the
  // table is built, so the assignment appears in row 7.
  run_from(&main_menu);
  EXPECT_EQ(record().assignment_count, 3);
  EXPECT_EQ(hc.text_at(7, 1, 16), " 3 Home Just ent");
  press(keys::kEsc);
  run_from(&assignment_table);
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
}

}  // namespace
}  // namespace tally::testing
