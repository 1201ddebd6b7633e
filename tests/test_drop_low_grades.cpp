// F9: dropping the lowest grade, raising the grades below a score, the score's refusals and
// the two ways the operation ends.
#include <string>
#include <vector>

#include "gradebook/drop_low_grades.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

const Key kF9 = function_key(9);

// One student's grades in assignments 1.. of category "1", and one grade of category "2"
// after them that must never change.
ClassRecord record_of(const std::vector<std::string>& grades) {
  ClassRecord record;
  record.grading_option = 1;
  record.category_count = 2;
  record.student_count = 1;
  // Students and assignments are numbered from 1, so j is raised before each use. Three grades
  // fill assignments 1 to 3, the guard grade of category "2" becomes number 4, and
  // assignment_count ends at 4.
  int j = 0;
  for (const std::string& grade : grades) {
    record.assignments[++j] = {"graded", "1"};
    record.grades[1][j] = grade;
  }
  record.assignments[++j] = {"other category", "2"};
  record.grades[1][j] = "5";
  record.assignment_count = j;
  return record;
}

std::vector<std::string> grades_of(const ClassRecord& record) {
  std::vector<std::string> grades;
  // Stops before the last assignment, which is the guard added by record_of; with a count of 4
  // this returns grades 1 to 3.
  for (int j = 1; j < record.assignment_count; ++j) grades.push_back(record.grades[1][j]);
  EXPECT_EQ(record.grades[1][record.assignment_count], "5") << "another category changed";
  return grades;
}

using Grades = std::vector<std::string>;

// The cases together fix the choice: "nw" is passed over, "m-" counts as 0 when missing_drops is
// set and is passed over otherwise, and blanks around either mark make no difference. The lowest
// remaining grade below 999 becomes "nw". For 85, m-, 70 that is the 70 without the flag and the
// m- with it.
TEST(DropLowestGrades, DropsOneGradePerStudent) {
  struct Case {
    Grades before;
    bool missing_drops;
    Grades after;
  };
  const std::vector<Case> cases = {
      {{"85", "m-", "70"}, false, {"85", "m-", "nw"}},
      {{"85", "m-", "70"}, true, {"85", "nw", "70"}},
      {{"85", " m-", "m- "}, false, {"nw", " m-", "m- "}},
      {{"70", "80", "70"}, true, {"nw", "80", "70"}},      // the lower-numbered of equals
      {{"999", "1000"}, true, {"999", "1000"}},            // 999 and above never
      {{"999", "998.5"}, true, {"999", "nw"}},
      {{"50", "", "0"}, true, {"50", "nw", "0"}},          // empty is worth 0, and comes first
      {{"nw", " nw", "nw "}, true, {"nw", " nw", "nw "}},  // only "nw": all kept
      {{"60", "-3"}, true, {"60", "nw"}},
      {{}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.before) + (c.missing_drops ? " Y" : " N"));
    ClassRecord record = record_of(c.before);
    drop_lowest_grades(record, "1", c.missing_drops);
    EXPECT_EQ(grades_of(record), c.after);
  }
}

// A grade below the score is replaced by the score's own text, an empty grade counts as below 60,
// and "nw" is left alone. "m-" is raised only when missing_raised is set, and then it is worth 0:
// with score "0" it stays, because 0 is not below 0.
TEST(RaiseGradesBelow, RaisesToTheScoreAsTyped) {
  struct Case {
    Grades before;
    std::string score;
    bool missing_raised;
    Grades after;
  };
  const std::vector<Case> cases = {
      {{"50", "m-", "nw", "70", "", "59.9"}, "60", true, {"60", "60", "nw", "70", "60", "60"}},
      {{"50", " m-", "m- ", " nw"}, "60", false, {"60", " m-", "m- ", " nw"}},
      {{"7", "7.5", "8"}, "7.5", true, {"7.5", "7.5", "8"}},
      {{"50", "m-"}, "0", true, {"50", "m-"}},  // nothing is below 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.before) + " " + c.score);
    ClassRecord record = record_of(c.before);
    raise_grades_below(record, "1", c.score, c.missing_raised);
    EXPECT_EQ(grades_of(record), c.after);
  }
}

// The accepted texts have one to three digits before the point and, if there is a point, one to
// three after it. Signs, blanks, commas and quotes are refused.
TEST(ScoreText, OnlyANumberAGradesFileCanHold) {
  for (const char* text : {"60", "0", "999", "7.5", "100.25", "0.125"}) {
    EXPECT_TRUE(is_score_text(text)) << text;
  }
  // The forty nines are far beyond any 64-bit integer, so the check must refuse them without
  // relying on a conversion that fits.
  const std::vector<std::string> refused = {"",   "1000", "7,5",    "\"7,5\"", "abc",
                                            ".5", "5.",   "-5",     "+5",      "1.2345",
                                            "6 0", "60%", std::string(40, '9')};
  for (const std::string& text : refused) {
    EXPECT_FALSE(is_score_text(text)) << text;
  }
}

// ALGEBRA with category 1 graded 85, m-, 70 for ADAMS and only "nw" for BAKER.
const std::string kDropMain =
    " 1 , 2 , 2 , 4 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    "\r\n"
    "ADAMS, JOHN\r\n 9 \r\n20411\r\n\r\nKQW\r\n"
    "BAKER, MARIA\r\n 10 \r\n20417\r\nA\r\nTRB\r\n"
    " 1 \r\nHomework\r\n 1 \r\nTests\r\n";
// Each assignment is its title, its category number and one grade line per student in roll order:
// ADAMS first, then BAKER. "Test 1" is assignment 4 in category 2 and must survive every operation
// on category 1.
const std::string kDropGrades =
    "Quiz 1\r\n1\r\n85\r\nnw\r\n"
    "Quiz 2\r\n1\r\nm-\r\nnw\r\n"
    "Quiz 3\r\n1\r\n70\r\nnw\r\n"
    "Test 1\r\n2\r\n40\r\n50\r\n";

class DropLowGrades : public GradebookTest {
 protected:
  void SetUp() override {
    dir.write("B/ALGEBRA.31", kDropMain);
    dir.write("B/ALGEBRA.31G", kDropGrades);
    // The class files are in place before the class is opened. ALongTitleIsCutAtColumnEighty
    // rewrites one after this call and still expects its new title on the screen, so the content
    // counts as it is when run() starts.
    open_class(1);
  }
  // Returns the three quizzes, assignments 1 to 3; assignment 4 belongs to category 2 and is
  // checked on its own.
  Grades category_one(int student) const {
    const ClassRecord& record = gb->open_class.record;
    return {record.grades[student][1], record.grades[student][2], record.grades[student][3]};
  }
  bool at_main_menu() const { return hc.text_at(5, 24, 29) == " CHOOSE ANY OF THE FOLLOWING "; }
};

TEST_F(DropLowGrades, DropTheLowestThenTheMainMenu) {
  press(kF9);
  type("1");  // the category
  // run() returns when the typed keys are used up, which leaves the screen standing at the choice
  // for the checks below.
  run();
  EXPECT_EQ(hc.text_at(6, 14, 8), "Homework") << "at column 18 - INT(8 / 2)";
  EXPECT_EQ(hc.text_at(5, 30, 25), "1. DROP THE LOWEST GRADE.");
  EXPECT_EQ(hc.text_at(8, 30, 35), "2. CHANGE ALL GRADES BELOW A SCORE.");

  // The operation is entered from its beginning, so every answer is typed anew. The final "n"
  // keeps "m-" from being dropped, which is why ADAMS loses the 70.
  type("1x1n");  // the category again; a key but "1" or "2" is passed over
  run_from(&drop_low_grades);
  EXPECT_EQ(category_one(1), (Grades{"85", "m-", "nw"}));
  EXPECT_EQ(category_one(2), (Grades{"nw", "nw", "nw"}));
  EXPECT_EQ(gb->open_class.record.grades[1][4], "40");
  EXPECT_TRUE(at_main_menu());
}

TEST_F(DropLowGrades, ALongTitleIsCutAtColumnEighty) {
  std::string main = kDropMain;
  const std::string long_title = "Homework" + std::string(100, '-');  // a hand-edited file
  // The title becomes 8 + 100 = 108 characters. Centred by the same rule it would start at 18 - 54
  // = -36, so the start is held at column 1 and only 80 characters fit the row.
  main.replace(main.find("Homework"), 8, long_title);
  dir.write("B/ALGEBRA.31", main);
  press(kF9);
  type("1");
  run();
  EXPECT_EQ(hc.row(6), long_title.substr(0, 80)) << "from column 1";
  EXPECT_EQ(hc.row(7), std::string(80, ' ')) << "nothing wrapped into the next row";
}

TEST_F(DropLowGrades, AnyAnswerButNLetsTheMissingMarkDrop) {
  press(kF9);
  type("11");
  run();
  EXPECT_EQ(hc.text_at(10, 35, 13), "REPLACE (m-)?");
  // With "m-" allowed to drop it is worth 0 and lies below 70, so it goes and the 70 stays.
  type("11Y");
  run_from(&drop_low_grades);
  EXPECT_EQ(category_one(1), (Grades{"85", "nw", "70"}));
  EXPECT_TRUE(at_main_menu());
}

TEST_F(DropLowGrades, ChangeBelowAScoreRefusesWhatIsNoNumber) {
  press(kF9);
  type("12");
  // Five refused entries, one beep each: letters, a comma, a quoted comma, forty digits and an
  // empty line. The prompt must still be standing after the last one.
  type("abc\r7,5\r\"7,5\"\r" + std::string(40, '9') + "\r\r");
  run();
  EXPECT_EQ(hc.backend.beeps(), 5);
  EXPECT_EQ(hc.text_at(10, 30, 18), "ENTER LOWEST GRADE");
  EXPECT_EQ(category_one(1), (Grades{"85", "m-", "70"})) << "nothing changed";

  // The blanks around 75 are accepted and not stored: the grades become "75". The "y" lets "m-" be
  // raised along with the 70.
  type("12 75 \ry");
  run_from(&drop_low_grades);
  EXPECT_EQ(category_one(1), (Grades{"85", "75", "75"}));
  EXPECT_EQ(category_one(2), (Grades{"nw", "nw", "nw"}));
  EXPECT_TRUE(at_main_menu()) << "resume_current_operation, from the main menu";
}

TEST_F(DropLowGrades, ChangeBelowAScoreGoesBackToTheViewItCameFrom) {
  press(function_key(3));
  type("1S");  // the category screen of Homework
  press(kF9);
  // The keys are category 1, choice 2, score 60 and N for the missing mark. Nothing is changed by
  // them, so the test is about where the operation ends: on the category screen F9 was pressed
  // from, not the main menu.
  type("1260\rN");
  run();
  EXPECT_EQ(category_one(1), (Grades{"85", "m-", "70"})) << "no grade below 60 but m-";
  EXPECT_EQ(hc.text_at(1, 26, 8), "Homework");
  EXPECT_EQ(hc.text_at(16, 2, 14), "   STUDENT    ");
}

}  // namespace
}  // namespace tally::testing
