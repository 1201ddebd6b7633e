// The student grade screen in its three modes, its hard copy and its pages.
#include "gradebook/averages.h"
#include "gradebook/student_grades.h"
#include "support/screen_compare.h"
#include "test_grade_entry_fixture.h"

namespace tally::testing {
namespace {

class StudentGrades : public OpenAlgebraTest {
 protected:
  // ALGEBRA with a third assignment, extra credit for Tests (code n + 2), being entered:
  // it is pending, not yet counted.
  void SetUp() override {
    add_assignment("Extra 2. Tests, bonus", "4", {"5", "m-"});
    record().assignment_count = 2;
  }
  std::string printed() const { return dir.read("LPT1"); }
};

TEST_F(StudentGrades, FromGradeEntryListsThePendingAssignment) {
  EXPECT_THROW(show_student_grades(*gb, 1, StudentGradesMode::kFromGradeEntry), InputEnded);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "student_grades_from_grade_entry"));
  EXPECT_EQ(hc.backend.tones(), 1);
}

TEST_F(StudentGrades, FromViewGradesStopsAtTheAssignmentCount) {
  EXPECT_THROW(show_student_grades(*gb, 1, StudentGradesMode::kFromViewGrades), InputEnded);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "student_grades_from_view_grades"));
}

TEST_F(StudentGrades, WithAveragesShowsThemAndTheExtraCredit) {
  record().assignment_count = 3;
  calculate_averages(record(), true);
  EXPECT_THROW(show_student_grades(*gb, 1, StudentGradesMode::kWithAverages), InputEnded);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "student_grades_with_averages"));
  EXPECT_EQ(hc.text_at(15, 1, 27), "Including Extra Credit.    ");
}

TEST_F(StudentGrades, UngradedCategoryShowsNotAssigned) {
  record().grades[1][2] = "nw";  // nobody has a grade above 0 in Tests
  calculate_averages(record(), false);
  record().grades[1][2] = "77";  // entered since the averages were computed
  EXPECT_THROW(show_student_grades(*gb, 1, StudentGradesMode::kFromViewGrades), InputEnded);
  EXPECT_EQ(hc.text_at(13, 1, 13), "Tests        ");
  EXPECT_EQ(hc.text_at(14, 1, 14), "NOT ASSIGNED  ");
  EXPECT_EQ(attr(14, 1), make_attr(kHint, kWindowBg));
}

TEST_F(StudentGrades, AnyKeyButStarReturnsAndNothingIsPrinted) {
  type("\r");
  show_student_grades(*gb, 2, StudentGradesMode::kFromViewGrades);
  EXPECT_EQ(hc.backend.keys_left(), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "LPT1"));
}

TEST_F(StudentGrades, HardCopySendsTheHeadingThenTheScreenRows) {
  type("*");
  EXPECT_THROW(show_student_grades(*gb, 1, StudentGradesMode::kFromGradeEntry), InputEnded);
  // Rows 7 (the heading) to 15 (the empty line above the rule at 16, the legend at 17).
  EXPECT_EQ(hc.text_at(17, 21, 44), " HIT <*> for Hard copy or ANY KEY to return.");
  std::string rows;
  for (int r = 7; r <= 15; ++r) rows += hc.row(r);
  EXPECT_EQ(printed(), std::string(80, '-') + "\r\n" +
                           "            Grades for ALGEBRA., Period 3, Term 1, as of 03-15-2024\r\n" +
                           rows);
  EXPECT_EQ(hc.row(18), std::string(80, '\xCD'));  // the rule once more
}

TEST_F(StudentGrades, ANumberOutsideTheClassShowsNothing) {
  for (int student : {0, -1, 3, 101}) {
    show_student_grades(*gb, student, StudentGradesMode::kWithAverages);
    EXPECT_EQ(hc.backend.tones(), 0);
  }
}

TEST_F(StudentGrades, DamagedCodesAreListedNowhere) {
  record().assignment_count = 3;
  record().assignments[3].category = "99";
  EXPECT_THROW(show_student_grades(*gb, 1, StudentGradesMode::kFromViewGrades), InputEnded);
  EXPECT_EQ(hc.text_at(12, 1, 4), "95  ");
  EXPECT_EQ(hc.text_at(14, 1, 4), "88  ");
}

// Seven categories of many grades need more rows than a screen has: they are shown in pages
// of at most 12 rows from row 11, the legend never below row 24, and a hard copy prints only
// rows of the page shown.
TEST_F(StudentGrades, ManyRowsAreShownInPages) {
  record().category_count = 7;
  record().assignment_count = 0;
  for (int c = 1; c <= 7; ++c) {
    record().categories[c] = {1, "Category " + std::to_string(c)};
    for (int i = 0; i < 7; ++i) add_assignment("A", std::to_string(c), {"100", "90"});
  }
  calculate_averages(record(), true);
  type("*");
  type(" ");
  EXPECT_THROW(show_student_grades(*gb, 1, StudentGradesMode::kWithAverages), InputEnded);
  // Page 2: the heading again, then the rows 13 to 18 of the student's 18.
  EXPECT_EQ(hc.text_at(7, 1, 10), "Grades for");
  EXPECT_EQ(hc.text_at(11, 1, 10), "Category 7");
  EXPECT_EQ(hc.text_at(12, 1, 6), "100 10");
  EXPECT_EQ(hc.text_at(14, 1, 16), "    GRADE =  100");
  EXPECT_EQ(hc.text_at(16, 21, 44), " HIT <*> for Hard copy or ANY KEY to return.");
  // Page 1 was printed: its 12 body rows end at row 22, the rule at 23, the legend at 24.
  const std::string bytes = printed();
  const std::size_t heading = bytes.find("2024\r\n") + 6;
  EXPECT_EQ(bytes.size() - heading, 16u * 80u);  // rows 7 to 22
  EXPECT_EQ(bytes.substr(heading + 14 * 80, 10), "Category 6");
}

}  // namespace
}  // namespace tally::testing
