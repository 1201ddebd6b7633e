// Setup's student-list menu: the class list display, deleting a student, and the sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/student_list_menu.h"
#include "setup/student_list_menu_sort.h"
#include "test_setup_student_list_fixture.h"

namespace tally::testing {
namespace {

using setup::SortOrder;

using StudentListMenu = SetupScreens;

TEST_F(StudentListMenu, ShowsItsChoicesAndIgnoresOtherKeys) {
  // "0", "7", "a" and Enter are passed over and "1" is the first key acted on. The keys then run
  // out while the class list waits.
  type("07a\r1");
  EXPECT_EQ(run_from(&setup::student_list_menu), kExitInputEnded);
  // The menu turns this on in the shared setup object, where it stays on after the screen has
  // ended.
  EXPECT_TRUE(setup->recovery.escape_allowed);
  EXPECT_EQ(text_at(23, 45, 13), "PRESS ANY KEY");  // "1" showed the class list
  const std::vector<std::pair<int, std::string>> lines = {
      {6, "1.     See class list."},         {8, "2.     Alphabetize class list."},
      {10, "3.     Delete a student."},        {12, "4.     Add a student."},
      {14, "5.     Save and return here."},    {16, "6.     Save and go to main menu."}};
  type(" ");  // the key that ends the class list
  EXPECT_EQ(run_from(&setup::student_list_menu), kExitInputEnded);
  for (const auto& [r, text] : lines) EXPECT_EQ(text_at(r, 25, text.size()), text);
}

TEST_F(StudentListMenu, ClassListShowsNumberNameGradeAndIdInColumns) {
  set_roster({"ADAMS, JOHN", "A NAME OF TWENTY CH"});
  record().students[1].id = "20411-LONGER-ID";
  record().students[2].grade_level = 10;
  record().students[2].name = "ABCDEFGHIJKLMNOPQRST";
  // The 20-letter name shows only A to Q, 17 letters, with a blank before the grade. Since a grade
  // below 10 gets an extra blank, the last digit of both grades stands in column 27 and the IDs
  // line up.
  run_out_of_keys(setup::show_class_list);
  // A blank below 10, the number, ". ", the name in 18 columns, a blank below grade 10, the
  // grade, a blank and 10 characters of the ID.
  EXPECT_EQ(row(4).substr(0, 40), "  1 . ADAMS, JOHN         9  20411-LONG ");
  EXPECT_EQ(row(5).substr(0, 40), "  2 . ABCDEFGHIJKLMNOPQ  10  ID2        ");
  EXPECT_EQ(attr(23, 45), make_attr(kSetupSecondHighlight, kSetupBg));
  // Only what is shown is cut.
  EXPECT_EQ(record().students[2].name, "ABCDEFGHIJKLMNOPQRST");
}

// A page has two columns: 1 to 20 in rows 4 to 23 on the left and 21 to 42 in rows 1 to 22 on the
// right. The offset 39 into a row is screen column 40, where the right column starts.
TEST_F(StudentListMenu, ClassListPagesAfterFortyTwo) {
  std::vector<std::string> many;
  for (int s = 1; s <= 45; ++s) many.push_back("S" + std::to_string(s));
  set_roster(many);
  run_out_of_keys(setup::show_class_list);  // waiting after the first page
  EXPECT_EQ(row(23).substr(0, 8), " 20 . S2");
  EXPECT_EQ(row(1).substr(39, 9), " 21 . S21");
  EXPECT_EQ(row(22).substr(39, 9), " 42 . S42");
  EXPECT_EQ(text_at(23, 45, 13), "PRESS ANY KEY");
  type(" ");
  run_out_of_keys(setup::show_class_list);  // the whole list again, then 43 to 45
  // 43 to 45 each came in at row 24 and scrolled up one row.
  EXPECT_EQ(row(21).substr(0, 9), " 43 . S43");
  // Three students are left for the second page. 43 is moved up three times, from row 24 to 21,
  // and 45 only once, to row 23.
  EXPECT_EQ(row(23).substr(0, 9), " 45 . S45");
  EXPECT_EQ(text_at(23, 45, 13), "PRESS ANY KEY");
}

TEST_F(StudentListMenu, AFullPageWaitsForAKeyEvenWhenItEndsTheList) {
  for (const int count : {42, 84}) {
    std::vector<std::string> many;
    for (int s = 1; s <= count; ++s) many.push_back("S" + std::to_string(s));
    set_roster(many);
    // One key for each full page: 1 for 42 students, 2 for 84. The list needs one more key after
    // its last student, even when that student also filled a page.
    const std::string page_keys(static_cast<std::size_t>(count / 42), ' ');
    type(page_keys);
    run_out_of_keys(setup::show_class_list);  // still waiting: the key after the last student
    EXPECT_EQ(text_at(23, 45, 13), "PRESS ANY KEY") << count;
    type(page_keys + " ");
    setup::show_class_list(*setup);
    // With count / 42 + 1 keys the list returns and has read them all, so it asks neither more nor
    // fewer times.
    EXPECT_EQ(hc.backend.keys_left(), 0U) << count;
  }
}

TEST_F(StudentListMenu, DeletingStudentTwoOfFourMovesTheOthersWithTheirGrades) {
  set_roster({"ADAMS", "BAKER", "CLARK", "DAVIS"});
  record().assignment_count = 3;
  for (int s = 1; s <= 4; ++s) {
    // Each grade names its owner and assignment: 31 is student 3, assignment 1. After the deletion
    // 31 has to be in row 2 and 43 in row 3.
    for (int a = 1; a <= 3; ++a) record().grades[s][a] = std::to_string(10 * s + a);
  }
  record().students[3].conduct = "B";
  record().student_comment[3] = "Good work";
  // "N" declines the list, "2" and Enter choose BAKER, and "Y" confirms.
  type("N2\rY");
  setup::delete_a_student(*setup);
  EXPECT_EQ(names(), (std::vector<std::string>{"ADAMS", "CLARK", "DAVIS"}));
  EXPECT_EQ(record().students[2], (Student{"CLARK", 9, "ID3", "B", "TAG"}));
  EXPECT_EQ(record().student_comment[2], "Good work");
  EXPECT_EQ(record().grades[2][1], "31");
  EXPECT_EQ(record().grades[3][3], "43");
  // The slot left free at the end is cleared, so DAVIS is not held twice.
  EXPECT_EQ(record().students[4], Student{});
  EXPECT_EQ(row(4).substr(0, 45), "                 Deleting BAKER Please wait. ");
  EXPECT_EQ(attr(1, 20), make_attr(kSetupText, kSetupBorder));
}

TEST_F(StudentListMenu, DeleteFindsAStudentByTheFirstThreeCharactersOfTheName) {
  // SMITH A and SMITH B share their first three letters; the earlier one in the roster is taken,
  // so "SMI" deletes number 3. SMYTHE differs in the third letter and is passed over.
  const std::vector<std::string> roster = {"ADAMS", "SMYTHE", "SMITH A", "SMITH B", "LI"};
  struct Case {
    std::string entry;
    int deleted;  // 0: "Student not in this class"
  };
  // Three characters of the entry against three of the name, each whole when shorter.
  const std::vector<Case> cases = {
      {"SMI", 3}, {"smi", 3}, {"SMITHERS", 3}, {"SM", 0},  {"S", 0},
      {"LI", 5},  {"li", 5},  {"LIN", 0},      {"4", 4},   {"1.4", 1},
      {"4.6", 5}, {"0.6", 0}, {"5.4", 0},  // the value is checked, then rounded
  };
  // The range is checked before rounding: 4.6 lies within 1 to 5 and deletes student 5, while 0.6
  // and 5.4 are refused although they would round to 1 and 5.
  for (const Case& c : cases) {
    set_roster(roster);
    // The confirming "y" is scripted only where a student is found. Without a match no
    // confirmation is read, and a spare key would be taken as the first answer of the next case.
    type("N" + c.entry + (c.deleted > 0 ? "\ry" : "\r"));
    setup::delete_a_student(*setup);
    std::vector<std::string> left = roster;
    if (c.deleted > 0) left.erase(left.begin() + (c.deleted - 1));
    EXPECT_EQ(names(), left) << c.entry;
  }
}

TEST_F(StudentListMenu, StudentNotInThisClass) {
  // In a class of four, 0, 5 and -1 are just outside the numbers, and the other entries match no
  // name. Each refusal pauses once, which gives the 6 below.
  for (const std::string entry : {"ZZZ", "0", "5", "-1", "", "#"}) {
    set_roster({"ADAMS", "BAKER", "CLARK", "DAVIS"});
    type("N" + entry + "\r");
    setup::delete_a_student(*setup);
    EXPECT_EQ(record().student_count, 4) << entry;
    EXPECT_EQ(row(18).substr(0, 34), "        Student not in this class ") << entry;
  }
  EXPECT_EQ(pauses, 6);
}

TEST_F(StudentListMenu, DeleteAsksFirstAndCanShowTheList) {
  set_roster({"ADAMS", "BAKER"});
  // "Y" shows the list and the blank ends it, after which the list question is asked again and
  // takes "N". The last "N" refuses the deletion, so BAKER stays.
  type("Y N2\rN");
  setup::delete_a_student(*setup);
  EXPECT_EQ(record().student_count, 2);
  EXPECT_EQ(text_at(15, 25, 26), " 2 BAKER     DELETE?   Y/N");
  EXPECT_EQ(attr(15, 40), make_attr(kSetupHighlight, kSetupBg));
  EXPECT_EQ(text_at(7, 31, 14), "Delete Student");
  EXPECT_EQ(text_at(10, 21, 32), "Do you want to see the list? Y/N");
}

TEST_F(StudentListMenu, TheLastOfAHundredStudentsCanBeDeleted) {
  std::vector<std::string> many;
  for (int s = 1; s <= kMaxStudents; ++s) many.push_back("S" + std::to_string(s));
  set_roster(many);
  // Student 100 fills the last place, so there is no later student to move down; the deletion only
  // has to shorten the list.
  type("N100\rY");
  setup::delete_a_student(*setup);
  EXPECT_EQ(record().student_count, 99);
  EXPECT_EQ(record().students[99].name, "S99");
}

TEST_F(StudentListMenu, StandardOrderComparesCharacterCodes) {
  set_roster({"ADAMS", "adams", "ALLEN", "."});
  int passes = 0;
  setup::sort_roster(record(), SortOrder::kStandard, [&](int pass) { passes = pass; });
  // The codes are 46 for ".", 65 for "A" and 97 for "a", so a lower-case name comes after all the
  // capital ones, ALLEN included.
  EXPECT_EQ(names(), (std::vector<std::string>{".", "ADAMS", "ALLEN", "adams"}));
  // The callback keeps the last pass number reported, which for four students is 4.
  EXPECT_EQ(passes, 4);
}

TEST_F(StudentListMenu, GradeGroupOrderPutsTheHighestFirstAndNamesWithinIt) {
  set_roster({"SMITH", "ADAMS", "BROWN", "ALLEN"});
  const std::vector<float> levels = {9, 10, 9, 8};
  for (int s = 1; s <= 4; ++s) record().students[s].grade_level = levels[s - 1];
  setup::sort_roster(record(), SortOrder::kGradeGroup, [](int) {});
  // Level 10 comes first, then the two students of level 9 by name, then level 8. Names count only
  // between equal levels, so ALLEN is last.
  EXPECT_EQ(names(), (std::vector<std::string>{"ADAMS", "BROWN", "SMITH", "ALLEN"}));
  EXPECT_EQ(record().students[1].grade_level, 10);
}

TEST_F(StudentListMenu, SortMovesEveryFieldAndLeavesEmptyNamesInPlace) {
  set_roster({"CLARK", "ADAMS", ""});
  record().assignment_count = 2;
  record().grades[1][1] = "91";
  record().grades[1][2] = "m-";
  record().students[1].conduct = "A";
  record().student_comment[1] = "Fine";
  setup::sort_roster(record(), SortOrder::kStandard, [](int) {});
  // An empty name would sort before ADAMS, but it stays in place 3. CLARK moves from 1 to 2 and
  // must bring grades, conduct and comment along, or they would pass to ADAMS.
  EXPECT_EQ(names(), (std::vector<std::string>{"ADAMS", "CLARK", ""}));
  EXPECT_EQ(record().students[2], (Student{"CLARK", 9, "ID1", "A", "TAG"}));
  EXPECT_EQ(record().grades[2][1], "91");
  EXPECT_EQ(record().grades[2][2], "m-");
  EXPECT_EQ(record().student_comment[2], "Fine");
}

TEST_F(StudentListMenu, AlphabetizeScreensShowEachPass) {
  set_roster({"SMITH", "ADAMS", "BROWN"});
  record().students[3].grade_level = 12;
  // "g" sorts by grade group: BROWN with 12 leads, and the two students with 9 follow by name.
  // Enter alone, further down, gives the standard order, starting from what this sort left.
  type("g");
  setup::alphabetize(*setup);
  EXPECT_EQ(names(), (std::vector<std::string>{"BROWN", "ADAMS", "SMITH"}));
  EXPECT_EQ(text_at(10, 25, 34), "PLEASE WAIT FOR CLASS COUNT BELOW.");
  EXPECT_EQ(attr(10, 25), make_attr(kSetupBg + 16, kSetupBorder));
  // The pass number is written over the same spot each time, so the last one, 3 for three
  // students, remains.
  EXPECT_EQ(text_at(15, 39, 3), " 3 ");
  type("\r");
  setup::alphabetize(*setup);
  EXPECT_EQ(names(), (std::vector<std::string>{"ADAMS", "BROWN", "SMITH"}));
}

}  // namespace
}  // namespace tally::testing
