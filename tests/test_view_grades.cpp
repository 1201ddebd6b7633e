// F3: the shown-average rule, the grade change, the letter search, the category screen and
// the category sheets on the printer byte for byte.
#include <optional>
#include <string>
#include <vector>

#include "gradebook/listing_text.h"
#include "gradebook/view_grades.h"
#include "support/screen_compare.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

// Tests the grade view in two layers. The early tests call its rules directly, on plain strings or
// on records built in memory. Those on the ViewGrades fixture play the program itself with keys
// queued by press and type, then read the screen, the open class or the printer output. Keys must
// be queued before the run or run_from that uses them. run_from goes on at a chosen screen with
// the class that run left open, so the current student, the category and changed grades carry over
// within a test.
const Key kF3 = function_key(3);

// ALGEBRA with three categories (option 1) and three students. Category 2, "Tests", holds
// assignments 2 and 3 and the extra credit 4 (code 5 = 3 + 2).
const std::string kScienceMain =
    " 1 , 3 , 3 , 5 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    "\r\n"
    "ADAMS, JOHN\r\n 9 \r\n20411\r\n\r\nKQW\r\n"
    "BAKER, MARIA\r\n 10 \r\n20417\r\nA\r\nTRB\r\n"
    "BROWN, LEE\r\n 11 \r\n20420\r\n\r\nXYZ\r\n"
    " 1 \r\nHomework\r\n 1 \r\nTests\r\n 1 \r\nProjects\r\n";
// Each assignment is a title, a category code and one grade per student in list order, so "Test 2"
// gives ADAMS 90, BAKER "m-" and BROWN 60. An empty line is an empty grade and must stay, or later
// lines would shift.
const std::string kScienceGrades =
    "Homework 1\r\n1\r\n95\r\nm-\r\n70\r\n"
    "Test 1\r\n2\r\n80\r\n85\r\nnw\r\n"
    "Test 2\r\n2\r\n90\r\nm-\r\n60\r\n"
    "Extra 2. Tests, bonus\r\n5\r\n6\r\n\r\n3\r\n"
    "Project A\r\n3\r\n88\r\n92\r\n75\r\n";

class ViewGrades : public GradebookTest {
 protected:
  void SetUp() override {
    // The class is read only when run plays the keys, so a test may still overwrite these files
    // after SetUp, as the ones without students and with 40 assignments do.
    dir.write("B/ALGEBRA.31", kScienceMain);
    dir.write("B/ALGEBRA.31G", kScienceGrades);
    open_class(1);
  }
  ClassRecord& record() { return gb->open_class.record; }
  std::string printed() const { return dir.read("LPT1"); }
};

// A record of one student in a class of three categories; category 2 gets the grades.
ClassRecord record_with(int option, const std::vector<std::string>& ordinary,
                        const std::string& extra) {
  ClassRecord record;
  record.grading_option = option;
  record.category_count = 3;
  record.student_count = 1;
  int j = 0;
  for (const std::string& grade : ordinary) {
    // Students and assignments count from 1, so j is raised before its first use and ends as the
    // assignment count.
    record.assignments[++j] = {"graded", "2"};
    record.grades[1][j] = grade;
  }
  // This 10 shows up if another category leaks into the average: 80 and 90 would then give 180 / 3
  // = 60 instead of 85.
  record.assignments[++j] = {"other category", "1"};
  record.grades[1][j] = "10";
  if (!extra.empty()) {
    // Code 5 is extra credit for category 2, being the 3 categories plus 2; the leading blank must
    // not keep it from being recognised.
    record.assignments[++j] = {"Extra", " 5"};
    record.grades[1][j] = extra;
  }
  record.assignment_count = j;
  return record;
}

TEST(ShownCategoryAverage, FollowsTheViewsOwnRule) {
  struct Case {
    int option;
    std::vector<std::string> grades;
    std::string extra;
    int shown;
  };
  // Rounding comes last, after the extra points are added: 84.4 + .1 is 84.5 and shows 85, while
  // rounding first would leave 84. Options matter only for "m-", which either drops out of the
  // divisor or counts as a zero in it.
  const std::vector<Case> cases = {
      {1, {"80", "90"}, "", 85},
      {1, {"80", "90", "m-"}, "", 85},   // options 1 and 3 leave "m-" out
      {3, {"80", "90", " m-"}, "", 85},
      {2, {"80", "90", "m-"}, "", 57},   // options 2 and 4 count it as 0: 170 / 3
      {4, {"80", "90", "m- "}, "", 57},
      {2, {"80", " nw", "nw"}, "", 80},  // "nw" never counts
      {1, {"80", "xnw"}, "", 80},        // a mark at the second character is a mark
      {1, {"80", ""}, "", 40},           // an empty grade counts as 0 here, unlike the averages pass
      {1, {"80", "0"}, "", 40},
      {1, {"80", "90"}, "6", 91},        // extra credit after the average is formed
      {1, {"m-", "nw"}, "4", 4},         // nothing counted: 0 plus the points
      {1, {}, "", 0},
      {1, {"84", "85"}, "", 85},         // 84.5 rounds up: INT(x + 0.5)
      {1, {"84", "84", "85"}, "", 84},
      {1, {"84.4"}, ".1", 85},           // 84.5 with the point
      {1, {"-3", "1"}, "", -1},          // INT(-1 + .5) = -1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.grades) + " extra " + c.extra);
    const ClassRecord record = record_with(c.option, c.grades, c.extra);
    EXPECT_EQ(shown_category_average(record, 1, 2), c.shown);
  }
}

TEST(ShownCategoryAverage, CategoryTakesItsOwnAndItsExtraCredit) {
  ClassRecord record = record_with(1, {"80"}, "6");
  // Assignment 2 lies between the two and belongs to category 1, so the list has to skip it and
  // still pick up the extra credit after it.
  EXPECT_EQ(assignments_of_category(record, 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(assignments_of_category(record, 1), (std::vector<int>{2}));
  EXPECT_TRUE(assignments_of_category(record, 3).empty());
}

TEST(ChangedGrade, StoresTheMarkOrTheNumberWithItsBlank) {
  struct Case {
    std::string typed;
    std::optional<std::string> stored;
  };
  // Only the first three characters make the grade: "12n" still holds its n and is " nw", but
  // "123n" is " 123" and "95.5" loses its fraction. The limits apply to the whole entry, so "1000"
  // becomes " m-" and not " 100". An empty entry gives no value, which leaves the old grade alone.
  const std::vector<Case> cases = {
      {"-1", " m-"},    {"1000", " m-"},  {"1e4", " m-"},  {"999", " 999"},
      {"no", " nw"},    {"N", " nw"},     {"12n", " nw"},  {"123n", " 123"},
      {"95.5", " 95"},  {"9.5", " 9.5"},  {"0", " 0"},     {"word", " 0"},
      {" 88", " 88"},   {"100", " 100"},  {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(changed_grade(c.typed), c.stored);
  }
}

TEST(TypedAssignmentNumber, OnlyAWholeNumberInRange) {
  struct Case {
    std::string typed;
    std::optional<int> number;
  };
  // The limit is 5 here. "2.0" and "1e1" are refused for their form, whatever their value, and the
  // eleven-digit entry must not overflow into the valid range.
  const std::vector<Case> cases = {
      {"3", 3},  {" 5 ", 5},  {"1", 1},  {"0", std::nullopt},  {"6", std::nullopt},
      {"2.5", std::nullopt},  {"2.0", std::nullopt},  {"x", std::nullopt},
      {"", std::nullopt},  {"-1", std::nullopt},  {"1e1", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(typed_assignment_number(c.typed, 5), c.number);
  }
}

TEST(LetterSearch, GoesOnFromItsPointerAndWrapsAround) {
  ClassRecord record;
  const std::vector<std::string> names = {"BAKER", "ADAMS", "BROWN", "", "bell"};
  record.student_count = static_cast<int>(names.size());
  for (int i = 1; i <= record.student_count; ++i) record.students[i].name = names[i - 1];

  // The pointer is both the starting place and the result: the search begins with the student
  // after it, so from BAKER at 1 the first B found is BROWN at 3. The empty name must be passed
  // over.
  int pointer = 1;
  EXPECT_EQ(next_student_with_initial(record, 'B', pointer), 3);
  EXPECT_EQ(next_student_with_initial(record, 'B', pointer), 5) << "either case";
  EXPECT_EQ(next_student_with_initial(record, 'B', pointer), 1) << "round past the last";
  EXPECT_EQ(next_student_with_initial(record, 'A', pointer), 2);
  EXPECT_EQ(next_student_with_initial(record, 'Z', pointer), 0);
  EXPECT_EQ(pointer, 2) << "a search that finds nobody goes once round";
}

TEST_F(ViewGrades, CategoryScreenWithItsStudentLine) {
  press(kF3);
  type("22");  // here the "2" of the print-or-screen question shows the screen
  run();
  EXPECT_TRUE(screen_matches(hc.console.cells(), "view_grades_category"));
  // The same question can also send the category to the printer, so an empty LPT1 shows that the
  // screen was chosen.
  EXPECT_EQ(printed(), "");
}

TEST_F(ViewGrades, StartScreenTakesOnlyACategoryNumberAsTyped) {
  press(kF3);
  // None of these keys is a category of this class, which has 1 to 3; they are dropped without a
  // beep, unlike a wrong assignment number.
  type("0 4x");
  run();
  EXPECT_EQ(hc.text_at(3, 30, 23), "VIEW, PRINT, OR CHANGE.");
  EXPECT_EQ(hc.text_at(8, 30, 9), " 2 . Test");
  EXPECT_EQ(hc.backend.beeps(), 0);
  type("3");
  run_from(&view_grades);
  EXPECT_EQ(hc.text_at(12, 37, 8), "HIT <@>.");
  EXPECT_EQ(gb->open_class.view_grades.category, 3);
}

TEST_F(ViewGrades, SteppingWrapsAndTheLetterSearchFindsTheNext) {
  press(kF3);
  type("2S");
  run();
  const auto shown_name = [&] { return hc.text_at(17, 7, 6); };
  EXPECT_EQ(shown_name(), "BROWN,") << "the current student 0 wraps to the last";
  struct Case {
    std::string keys;  // typed on one category screen, from ADAMS on
    std::string name;
  };
  const std::vector<Case> cases = {
      {">", "BAKER,"},   {".", "BAKER,"},  {" ", "BAKER,"},   {"!", "BAKER,"},
      {"<", "BROWN,"},   {",", "BROWN,"},  {">>>", "ADAMS,"}, {"b", "BAKER,"},
      {"bb", "BROWN,"},  {"bbb", "BAKER,"}, {"Q", "ADAMS,"},  {"a", "ADAMS,"},
      {"bba", "ADAMS,"}, {"x", "ADAMS,"},  // a letter nobody's name starts with
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // The case before may have left the class on another student, so each one is put back on
    // ADAMS.
    gb->open_class.current_student = 1;
    type(c.keys);
    run_from(&category_screen);
    EXPECT_EQ(shown_name(), c.name);
  }
}

TEST_F(ViewGrades, ChangingAGradeShowsTheNewAverageAtOnce) {
  press(kF3);
  type("2S>");     // ADAMS: 80, 90 and 6 extra points: 91
  type("*2\r100\r");
  run();
  // The new average follows from this grade: (100 + 90) / 2 = 95, plus 6 extra points, is 101.
  EXPECT_EQ(record().grades[1][2], " 100");
  EXPECT_EQ(hc.row(17), left_aligned("  1 . ADAMS,  100  90   6    101 ", 80));
  EXPECT_EQ(hc.row(19).substr(44), std::string(36, ' ')) << "the panel is gone";
}

TEST_F(ViewGrades, GradeChangeRefusesAWrongNumberAndKeepsTheGradeOnEnter) {
  press(kF3);
  type("2S>");
  type("*1.5\r0\r6\rabc\r\r1\r\r");  // four numbers refused, then Enter alone at NEW GRADE
  run();
  EXPECT_EQ(hc.backend.beeps(), 5);
  // The stored "95" still has no leading blank. A grade typed anew would have gained one, so this
  // shows the field was not written again.
  EXPECT_EQ(record().grades[1][1], "95");

  // The number is checked against all five assignments of the class, not against the category on
  // screen; 5 is "Project A" in category 3.
  type("*5\rno\r*3\r-1\r");  // not in the category shown: changed all the same
  run_from(&category_screen);
  EXPECT_EQ(record().grades[1][5], " nw");
  EXPECT_EQ(record().grades[1][3], " m-");
  EXPECT_EQ(hc.text_at(17, 14, 12), "  80  m-   6");
}

TEST_F(ViewGrades, QuestionMarkShowsTheStudentGradeScreen) {
  press(kF3);
  type("2S>?");
  run();
  // Period 3 and Term 1 are the two digits that end the file name ALGEBRA.31.
  const std::string heading = "Grades for ALGEBRA., Period 3, Term 1";
  EXPECT_EQ(hc.text_at(7, 1, heading.size()), heading);

  type("x");  // back to a cleared screen; the next key draws the student line only
  run_from(&category_screen);
  type("?x");
  run_from(&category_screen);
  EXPECT_EQ(hc.console.char_at(1, 1), 201) << "the title logo";
  for (int row : {7, 16, 17, 21}) EXPECT_EQ(hc.row(row), std::string(80, ' ')) << row;
  type("?x>");
  run_from(&category_screen);
  EXPECT_EQ(hc.text_at(17, 1, 13), "  2 . BAKER, ");
  EXPECT_EQ(hc.row(16), std::string(80, ' '));
}

TEST_F(ViewGrades, ResumeCodeThreeComesBackToTheChosenCategory) {
  press(kF3);
  type("3S");
  run();
  press(keys::kEsc);
  run_from(&category_screen);
  // No category is typed again after this, so the 3 chosen earlier has to come from what the open
  // class remembers.
  gb->open_class.current_operation = kOperationViewGrades;
  run_from(&resume_current_operation);
  EXPECT_EQ(hc.text_at(1, 26, 8), "Projects");
  EXPECT_EQ(hc.text_at(16, 2, 18), "   STUDENT     5  ");
}

TEST_F(ViewGrades, AClassWithoutStudentsShowsNoStudentLine) {
  dir.write("B/ALGEBRA.31",
            " 1 , 1 , 0 , 0 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n\r\n 1 \r\nHomework\r\n");
  press(kF3);
  // Stepping, changing a grade, the grade screen and the letter search each need a student; with
  // none, every one must leave the screen as it is.
  type("1S>*?a");
  run();
  EXPECT_EQ(hc.row(17), std::string(80, ' '));
  EXPECT_EQ(hc.text_at(21, 5, 29), "ENTER FIRST LETTER OF NAME OR");
}

TEST_F(ViewGrades, ManyAssignmentsAreClippedAtColumnEighty) {
  std::string grades;
  for (int j = 1; j <= 40; ++j) {
    grades += "Quiz " + std::to_string(j) + "\r\n1\r\n77\r\n78\r\n79\r\n";
  }
  std::string main = kScienceMain;
  // The first " 5 ," in the file is the assignment count, which must agree with the 40 assignments
  // written to the grades file.
  main.replace(main.find(" 5 ,"), 4, " 40 ,");
  const std::string long_title = "Homework" + std::string(70, '-');  // a hand-edited file
  main.replace(main.find("Homework"), 8, long_title);
  dir.write("B/ALGEBRA.31", main);
  dir.write("B/ALGEBRA.31G", grades);
  press(kF3);
  type("1S");
  run();
  EXPECT_EQ(hc.text_at(15, 54, 9), "36Quiz 36");
  EXPECT_EQ(hc.row(16).substr(0, 20), "    STUDENT     1   ");
  EXPECT_EQ(hc.text_at(17, 1, 14), "  3 . BROWN,  ");
  // Grades take four columns each from column 14, so grade 17 would fill 78 to 81 and loses its
  // last digit.
  EXPECT_EQ(hc.row(17).substr(73), "  79  7") << "grade 17 cut after column 80";
  EXPECT_EQ(hc.row(18), std::string(80, ' ')) << "nothing wrapped into the next row";
  // The title starts at column 26, which leaves room for 55 of its 78 characters.
  EXPECT_EQ(hc.row(1).substr(13), blanks(12) + long_title.substr(0, 55)) << "the title row";
  EXPECT_EQ(hc.row(2).substr(13), std::string(67, ' ')) << "the title did not wrap";
}

// The sheet of category 2 for the test `sets` (heading on 14, escape 27, spacing command
// "A", reset "2", form feed 12), teacher Dana Brooks, page title today's date.
const std::string kTestsSheet =
    "\x0e" "3  ALGEBRA.  Tests  TERM 1\r\n"
    "Dana Brooks   03-15-2024\r\n"
    "      2   3   4  Avg\r\n"
    "@  1   80  90   6   91 \r\n"
    "@  2   85  m-       85 \r\n"
    "@  3   nw  60   3   63 \r\n"
    "\x1b" "2\r\n"
    " 2 Test 1\r\n"
    " 3 Test 2\r\n"
    "\x0c\r\n";

// The sheet with the spacing command in place of each "@".
std::string with_spacing(std::string sheet, const std::string& command) {
  for (auto at = sheet.find('@'); at != std::string::npos; at = sheet.find('@', at)) {
    sheet.replace(at, 1, command);
    // Moving past the inserted command keeps the search from looking inside it.
    at += command.size();
  }
  return sheet;
}

TEST_F(ViewGrades, OneCategorySheetByteForByte) {
  press(kF3);
  type("2@x");
  run();
  // ADAMS has (80 + 90) / 2 + 6 = 91. For BAKER "m-" is left out under option 1, giving 85, and
  // for BROWN "nw" is, giving 60 + 3 = 63.
  EXPECT_EQ(printed(), with_spacing(kTestsSheet, "") + "\r\n");
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
}

TEST_F(ViewGrades, SpacingCodeEighteenBeforeEachStudentLine) {
  press(kF3);
  type("2#18\rx");
  run();
  // The typed 18 is sent as the single byte 0x12 after escape and "A", not as two digits.
  EXPECT_EQ(printed(), with_spacing(kTestsSheet, "\x1b" "A\x12") + "\r\n");
  // A typed spacing lasts for this one job; left set, it would spread to the next printout.
  EXPECT_FALSE(gb->open_class.print_job.spacing.custom);
}

TEST_F(ViewGrades, AllHigherCategoriesFromTheFirstOfThree) {
  press(kF3);
  type("1@a");
  run();
  const std::string homework =
      "\x0e" "3  ALGEBRA.  Homework  TERM 1\r\nDana Brooks   03-15-2024\r\n"
      "      1  Avg\r\n  1   95   95 \r\n  2   m-    0 \r\n  3   70   70 \r\n"
      "\x1b" "2\r\n 1 Homework 1\r\n\x0c\r\n";
  const std::string projects =
      "\x0e" "3  ALGEBRA.  Projects  TERM 1\r\nDana Brooks   03-15-2024\r\n"
      "      5  Avg\r\n  1   88   88 \r\n  2   92   92 \r\n  3   75   75 \r\n"
      "\x1b" "2\r\n 5 Project A\r\n\x0c\r\n";
  // Sheets follow in category order, each with its own form feed, and the closing empty line comes
  // once, after the last. BAKER's homework average is 0 because the only grade there is "m-", so
  // nothing counts.
  EXPECT_EQ(printed(), homework + with_spacing(kTestsSheet, "") + projects + "\r\n");
}

}  // namespace
}  // namespace tally::testing
