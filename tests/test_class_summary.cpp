// The class summary: printed by names or IDs, on screen one student at a time, its end menu,
// and the way back into it after a roster change during F5.
#include <string>
#include <vector>

#include "gradebook/class_summary.h"
#include "gradebook/progress_report.h"
#include "support/screen_compare.h"
#include "support/sequence_random.h"
#include "test_reports_fixture.h"

namespace tally::testing {
namespace {

using ClassSummary = ReportsTest;

const std::string kEnd = "\r\n";
std::string line(const std::string& text) { return text + kEnd; }
// The text may not be longer than the width: the subtraction is unsigned and would wrap to a huge
// count of blanks.
std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

// The literals are split because A is a hex digit: written together, the escape would take it in
// as part of the number. The last byte, 0x12, is the 18 typed at the spacing question.
const std::string kSpacing18 = "\x1B" "A" "\x12";

const std::string kHeading =
    line("PD.\x0E" "3  SUMMARY  ALGEBRA.\x14 FALL REPORTS") +
    line("Dana Brooks" + std::string(27, ' ') + "TERM 1") +
    line("      STUDENT       AVERAGE Homewo Tests  Lab wo  CONDUCT");

// No student has a Lab work average, so the other two weights carry the overall one: LEE gets (70
// * 50 + 0 * 30) / 80 = 43.75, shown as 44. The vector must hold three labels, names or IDs.
std::string rows(const std::string& before_each, const std::vector<std::string>& who) {
  return before_each + line("  1 " + padded(who[0], 15) + "    85     85     85       --      ") +
         before_each + line("  2 " + padded(who[1], 15) + "    44     70      0       --      INC") +
         before_each + line("  3 " + padded(who[2], 15) + "    98    100     95       --      S");
}

// LEE is left out of the class average, which comes from unrounded values: (85 + 98.125) / 2 =
// 91.5625, printed as 91.56. The first line resets the line spacing before the rest is printed.
const std::string kFoot =
    line("\x1B" "2") + kEnd +
    line("    CLASS AVERAGE =  91.56   INC AND W/D NOT INCLUDED") + kEnd +
    line(" GRADE DISTRIBUTION                                    -P = PROGRESS REPORTS") +
    line("  A        B        C        D        F    INC-W/D     INC  = INCOMPLETE") +
    line("  1        1        0        0        0        1       W/D = WITHDRAWN") + kEnd +
    line(" CATEGORY WEIGHTS ARE LISTED BELOW") +
    line(padded("Homework", 30) + "50.000%") + line(padded("Tests", 30) + "30.000%") +
    line(padded("Lab work", 30) + "20.000%") + kEnd + kEnd + kEnd + "\x0C\r\n";

// LEE is incomplete; F5, then the summary from the report menu.
const std::string kLeeIncomplete = "$ NIN@*";

TEST_F(ClassSummary, PrintedByNamesWithASpacingNumber) {
  f5(kLeeIncomplete + "#18\rN");
  EXPECT_EQ(printed(), kHeading + rows(kSpacing18, {"ADAMS JOHN", "LEE", "MOORE, ANN"}) + kFoot);
  EXPECT_EQ(hc.text_at(20, 47, 27), "SEE <A>GAIN OR ANOTHER COPY");
  EXPECT_EQ(hc.text_at(22, 47, 22), "<*> PRINT PROGRESS RPT");
}

TEST_F(ClassSummary, PrintedByIdsWithoutSpacing) {
  f5(kLeeIncomplete + "@I");
  // No spacing code precedes the rows, but kFoot still expects the reset after them.
  EXPECT_EQ(printed(), kHeading + rows("", {"101", "102", "103"}) + kFoot);
}

// The spacing question never hands on 13 (a carriage return to the printer): it asks for 12,
// so every row gets spacing 12 and none 14.
TEST_F(ClassSummary, ASpacingOfThirteenIsSentAsTwelve) {
  f5(kLeeIncomplete + "#13\rN");
  const std::string text = printed();
  EXPECT_EQ(text.find("\x1B" "A" "\x0E"), std::string::npos);
  std::size_t rows_spaced = 0;
  // Stepping on by one from each hit counts all spacing commands of 12 in the text; three means
  // one per student and none elsewhere.
  for (std::size_t at = text.find("\x1B" "A" "\x0C"); at != std::string::npos;
       at = text.find("\x1B" "A" "\x0C", at + 1))
    ++rows_spaced;
  EXPECT_EQ(rows_spaced, 3u);
}

TEST_F(ClassSummary, WeightsOfOneCategoryOverflowAndEqualWeightsAreSaidSo) {
  ClassRecord& r = record();
  r.category_count = 1;
  // A weight has room for two digits before the point. With one category it is 100, so the leading
  // percent sign marks a number too wide for its field, and the trailing one is the unit.
  EXPECT_NE(class_summary_text(*gb, true, {}).find(
                kEnd + padded("Homework", 30) + "%100.000%" + kEnd + kEnd + "\x0C"),
            std::string::npos);
  r.grading_option = 2;
  const std::string equally = kEnd + "ALL GRADES ARE WEIGHTED EQUALLY." + kEnd + "\x0C";
  EXPECT_NE(class_summary_text(*gb, true, {}).find(equally), std::string::npos);
}

TEST_F(ClassSummary, NoDivisionByZeroWithoutCountedStudentsOrWeights) {
  ClassRecord& r = record();
  // Withdrawn and incomplete students are left out of the class average, and "INC-P" counts as
  // incomplete despite its suffix, so no student is left to divide by. The zero weights below do
  // the same to the sum of weights.
  for (int s = 1; s <= 3; ++s) r.students[s].conduct = s == 1 ? "W/D" : "INC-P";
  for (int k = 1; k <= 3; ++k) r.categories[k].weight = 0;
  const std::string text = class_summary_text(*gb, true, {});
  EXPECT_NE(text.find("    CLASS AVERAGE =  0   INC AND W/D NOT INCLUDED"), std::string::npos);
  EXPECT_NE(text.find(padded("Tests", 30) + " 0.000%"), std::string::npos);
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

// Codes of a damaged `sets` reach the printer as the other listings send them: held to 0-255.
TEST_F(ClassSummary, PrinterCodesOutsideAByteAreHeldToItInBothReports) {
  Settings& settings = gb->run.settings;
  // 300 and 256 become 255 and -4 becomes 0, so the expected bytes are 0xFF and NUL.
  settings.printer_heading_on = 300;
  settings.printer_heading_off = -4;
  settings.printer_form_feed = 256;
  const std::string summary = class_summary_text(*gb, true, {});
  EXPECT_EQ(summary.substr(0, 4), "PD.\xFF");
  // The length is given because the text holds a NUL, at which a plain literal would end: 8 + 1 +
  // 5 = 14 characters.
  EXPECT_NE(summary.find(std::string("ALGEBRA.\0 FALL", 14)), std::string::npos);
  EXPECT_EQ(summary.substr(summary.size() - 3), "\xFF\r\n");
  const std::string reports = progress_reports_text(*gb, true);
  EXPECT_EQ(reports.substr(0, 1), "\xFF");
  EXPECT_NE(reports.find(std::string("Springfield\0  FALL", 18)), std::string::npos);
  EXPECT_EQ(reports.substr(reports.size() - 3), "\xFF\r\n");
}

TEST_F(ClassSummary, WideAveragesGetNoBlanksBeforeThem) {
  ClassRecord& r = record();
  // A number wider than its column is printed whole, not cut, and a negative category average such
  // as -5 prints as "--".
  r.category_average[1][kOverallSlot] = 1234567;
  r.category_average[1][1] = -5;
  EXPECT_NE(class_summary_text(*gb, true, {}).find("  1 ADAMS JOHN      1234567       --"),
            std::string::npos);
}

TEST_F(ClassSummary, NoConductColumnWithoutAConductEntry) {
  // An empty conduct and a bare "-P" both count as no entry, so the heading line ends right after
  // the last category.
  for (int s = 1; s <= 3; ++s) record().students[s].conduct = s == 1 ? "" : "-P";
  EXPECT_FALSE(any_conduct_entry(record()));
  EXPECT_NE(class_summary_text(*gb, true, {}).find("Lab wo" + kEnd), std::string::npos);
  record().students[2].conduct = "1";
  EXPECT_TRUE(any_conduct_entry(record()));
}

TEST_F(ClassSummary, OnScreenOneStudentAtATimeUnderTheHeading) {
  f5(kLeeIncomplete + "S");
  // the averages at columns 25, 30, 35 and 40, then 7 blanks and the conduct
  EXPECT_EQ(hc.row(4), padded("  1 ADAMS JOHN", 24) + " 85   85   85    --" + std::string(37, ' '));
  EXPECT_EQ(hc.row(5), std::string(80, ' '));
  EXPECT_EQ(hc.text_at(3, 14, 39), std::string(10, ' ') + " AVG Home Test Lab    CONDUCT");
  EXPECT_EQ(attr(3, 25), make_attr(kHint, kWindowBg));
  EXPECT_EQ(hc.text_at(1, 14, 46), std::string(11, ' ') + " <?> TO SEE ALL GRADES   <*> TO END");
  EXPECT_EQ(hc.text_at(2, 14, 38), "      ALGEBRA.3 Term 1. FALL REPORTS  ");
  EXPECT_EQ(hc.console.char_at(1, 1), 201);

  // One further key moves on one student; after the third student it leads to the end menu
  // instead.
  f5(kLeeIncomplete + "Sx");
  EXPECT_EQ(hc.row(5).substr(0, 53), padded("  2 LEE", 24) + " 44   70   0     --       INC");
  f5(kLeeIncomplete + "Sxx");
  EXPECT_EQ(hc.row(6).substr(0, 51), padded("  3 MOORE, ANN", 24) + " 98   100  95    --       S");
  f5(kLeeIncomplete + "Sxxx");
  EXPECT_EQ(hc.text_at(20, 47, 27), "SEE <A>GAIN OR ANOTHER COPY");
  EXPECT_EQ(printed(), "");
}

TEST_F(ClassSummary, OnScreenStarEndsAndQuestionMarkShowsTheGrades) {
  f5(kLeeIncomplete + "S*");
  EXPECT_EQ(hc.text_at(20, 47, 27), "SEE <A>GAIN OR ANOTHER COPY");
  f5(kLeeIncomplete + "S?");
  EXPECT_NE(hc.screen().find("Grades for ALGEBRA."), std::string::npos);
  // Student 1 is not drawn again on the fresh frame, but student 2 keeps the row it would have
  // had, so row 4 stays blank above it.
  f5(kLeeIncomplete + "S?x");  // the frame again, and the next student
  EXPECT_EQ(hc.row(4), std::string(80, ' '));
  EXPECT_EQ(hc.row(5).substr(0, 7), "  2 LEE");
  EXPECT_EQ(hc.row(25), std::string(80, ' '));  // the frame clears the key legend
}

TEST_F(ClassSummary, LaterStudentsScrollTheRowsUp) {
  ClassRecord& r = record();
  r.student_count = 23;
  for (int s = 4; s <= 23; ++s) r.students[s].name = "S" + std::to_string(s);
  // S shows student 1 and the 22 keys lead to student 23. Rows 4 to 24 hold 21 students, so 23 -
  // 21 = 2 have scrolled off and row 4 starts with number 3.
  f5("#S" + std::string(22, 'x'));  // the 23rd student is shown
  EXPECT_EQ(hc.row(24).substr(0, 7), " 23 S23");
  EXPECT_EQ(hc.row(23).substr(0, 7), " 22 S22");
  EXPECT_EQ(hc.row(4).substr(0, 6), "  3 MO");  // students 1 and 2 went under the heading
  EXPECT_EQ(hc.text_at(3, 14, 15), "           AVG ");
}

TEST_F(ClassSummary, EndMenuAgainOrBackToTheReportMenuWithLetters) {
  f5("#S*");
  EXPECT_EQ(hc.text_at(24, 65, 15), " <Ctrl+End>END ");
  EXPECT_EQ(hc.console.char_at(18, 45), 201);
  f5("#S*A");
  EXPECT_EQ(hc.text_at(16, 35, 8), "<S>CREEN");
  // Overwritten so that the "B" found afterwards shows the letters were worked out again.
  record().letter_grade[1] = "?";
  f5("#S**");
  EXPECT_EQ(hc.text_at(19, 30, 17), "<#> PRINT SUMMARY");
  EXPECT_EQ(record().letter_grade[1], "B");
}

TEST_F(ClassSummary, ARosterChangeDuringF5GoesStraightToTheSummary) {
  gb->random = std::make_unique<SequenceRandom>(std::vector<double>{0.5});
  press(function_key(5));
  // F6 pressed during F5 opens the roster change, and the three typed lines add a fourth student.
  // No key picks the summary afterwards: its question must appear by itself.
  press(function_key(6));
  type("NEW\r9\r104\r");
  run_from(&main_menu);
  EXPECT_EQ(gb->open_class.current_operation, kOperationReports);
  EXPECT_EQ(hc.text_at(16, 35, 8), "<S>CREEN");
  EXPECT_EQ(record().category_average[4][1], 0);    // averaged with the newcomer
  EXPECT_EQ(record().category_average[4][3], -1);
  EXPECT_EQ(record().letter_grade[4], "");         // without letters
}

TEST_F(ClassSummary, WholeScreens) {
  f5(kLeeIncomplete + "Sxx");
  EXPECT_TRUE(screen_matches(hc.console.cells(), "class_summary_on_screen"));
  f5(kLeeIncomplete + "Sxxx");
  EXPECT_TRUE(screen_matches(hc.console.cells(), "class_summary_end_menu"));
}

}  // namespace
}  // namespace tally::testing
