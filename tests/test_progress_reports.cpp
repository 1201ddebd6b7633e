// F5: the report menu, conduct entry and the printed progress reports.
#include <string>
#include <vector>

#include "gradebook/progress_report.h"
#include "support/screen_compare.h"
#include "test_reports_fixture.h"

namespace tally::testing {
namespace {

using ProgressReports = ReportsTest;

// With 69 characters this is the longest comment that still gets three blank lines after it; from
// 70 on there are two.
const std::string kComment69 =
    "John works hard and helps others; his lab notes need more care. Thank";
const std::string kEnd = "\r\n";

std::string line(const std::string& text) { return text + kEnd; }
std::string blank_lines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += kEnd;
  return lines;
}
// The text must not be longer than the width: the subtraction is unsigned and would wrap to a huge
// count, which std::string refuses with an exception.
std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

// The school name has 32 characters, and 20 - 32 / 2 = 4 blanks stand before it. The two blank
// lines at the end are those of a class with three categories.
std::string report_heading(const std::string& has_earned) {
  return line("\x0E    Lincoln High School, Springfield\x14  FALL REPORTS") + kEnd +
         line(has_earned + " has earned the following grades in ALGEBRA.3.") + kEnd +
         blank_lines(2);
}
std::string report_foot() {
  return line(std::string(45, ' ') + "Dana Brooks,  Teacher") +
         line("Parent's Signature ________________________  Phone: 555-0142") +
         line(std::string(80, '\xCD'));
}

// These constants are built in the order they are written, so kEnd, kComment69 and the helpers'
// data must stay above them. Lab work has no grades and its weight drops out: (42.50 + 25.50) /
// (0.500 + 0.300) = 85. Three categories give four blank lines before the overall grade.
const std::string kAdamsReport =
    report_heading("JOHN ADAMS") +
    line(padded("Homework", 39) + " AVERAGE  85.00 X  0.500 =  42.50") + line(" 90 80") +
    line(padded("Tests", 39) + " AVERAGE  85.00 X  0.300 =  25.50") + line(" 85") +
    line(padded("Lab work", 39) + "Not yet assigned") + blank_lines(4) +
    line("CONDUCT EXCELLENT        " + std::string(14, ' ') + "OVERALL GRADE . . . . . . .  85 B") +
    line(kComment69) + blank_lines(3) + report_foot();

// "m-" leaves the homework average at 70, while "nw" counts as zero: (35.00 + 0.00) / 0.800 =
// 43.75. An incomplete prints no conduct text, so the line starts with the 14 blanks, and the
// missing comment still takes up an empty line.
const std::string kLeeReport =
    report_heading("LEE") +
    line(padded("Homework", 39) + " AVERAGE  70.00 X  0.500 =  35.00") + line(" 70 m-") +
    line(padded("Tests", 39) + " AVERAGE   0.00 X  0.300 =   0.00") + line(" nw") +
    line(padded("Lab work", 39) + "Not yet assigned") + blank_lines(4) +
    line(std::string(14, ' ') + "OVERALL GRADE . . . . . . .  43.75 F") + kEnd + blank_lines(3) +
    report_foot();

const std::string kFormFeed = "\x0C\r\n";

// ADAMS: excellent, a report with a comment of 69 characters; LEE: incomplete, a report
// without a comment; MOORE: "@" ends the entry. Then "#" prints.
const std::string kConductForTwoReports = "$EY" + kComment69 + "\rIY\r@#";

TEST_F(ProgressReports, TwoMarkedStudentsPrintByteForByte) {
  f5(kConductForTwoReports);
  // Students are counted from 1. The "-P" ending marks a student whose report is to be printed;
  // MOORE, reached but not graded, keeps a plain "S" and gets no report.
  EXPECT_EQ(record().students[1].conduct, "E-P");
  EXPECT_EQ(record().students[2].conduct, "INC-P");
  EXPECT_EQ(record().students[3].conduct, "S");
  // Two form feeds in a row: one follows the second report of the pair, the other closes the run.
  EXPECT_EQ(printed(), kAdamsReport + kLeeReport + kFormFeed + kFormFeed);
  EXPECT_EQ(hc.text_at(10, 30, 20), "    ANOTHER COPY <1>");
  EXPECT_EQ(hc.text_at(12, 34, 16), "SUMMARY      <2>");
  EXPECT_EQ(hc.text_at(14, 34, 16), "MENU         <3>");
}

TEST_F(ProgressReports, AnotherCopyPrintsTheSameReportsAgain) {
  f5(kConductForTwoReports + "1");
  const std::string run = kAdamsReport + kLeeReport + kFormFeed + kFormFeed;
  // The second copy repeats the closing ejects too, so the output is exactly the first run twice.
  EXPECT_EQ(printed(), run + run);
}

TEST_F(ProgressReports, TheWholeClassGetsReportsAndAPageEjectAfterEverySecond) {
  f5("*");
  const std::string text = printed();
  // The first 60 characters cover the heading, the empty line and "JOHN". The full text cannot be
  // compared, since this run prints without the comment and conduct that kAdamsReport contains.
  EXPECT_EQ(text.find(kAdamsReport.substr(0, 60)), 0u);
  // reports 1 and 2, a page eject, report 3, the final eject
  std::vector<std::size_t> ejects;
  // Searching on from at + 1 finds the next eject instead of the same one again.
  for (std::size_t at = text.find(kFormFeed); at != std::string::npos;
       at = text.find(kFormFeed, at + 1)) {
    ejects.push_back(at);
  }
  ASSERT_EQ(ejects.size(), 2u);
  EXPECT_LT(text.find("LEE has earned"), ejects[0]);
  // The name is split at its blank, not at the comma, so "MOORE, ANN" turns into "ANN MOORE," and
  // the comma stays with the surname.
  EXPECT_GT(text.find("ANN MOORE, has earned"), ejects[0]);
  EXPECT_EQ(ejects[1], text.size() - kFormFeed.size());
}

// The first blank divides the name, so all later words belong to the given name. Without a blank
// the whole text is the surname and the given name is empty.
TEST(ProgressReportNames, GivenNameFirstAndANameWithoutBlankWhole) {
  struct Case {
    std::string name, given, surname;
  };
  const std::vector<Case> cases = {
      {"SMITH JOHN", "JOHN", "SMITH"},
      {"SMITH JOHN PAUL", "JOHN PAUL", "SMITH"},
      {"SMITH", "", "SMITH"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const NameParts parts = split_name(c.name);
    EXPECT_EQ(parts.given, c.given) << c.name;
    EXPECT_EQ(parts.surname, c.surname) << c.name;
  }
}

// Checks the spacing that depends on how much a report holds. The rows sit on the edges of the
// steps: the category count changes the blank lines at 3, 5 and 7, the comment length at 70, 150
// and 230. The two are independent and share rows just to keep the table short.
TEST_F(ProgressReports, BlankLinesFollowTheCategoryCountAndTheCommentLength) {
  struct Case {
    int categories;
    int comment_length;
    int above, below, after_comment;
  };
  const std::vector<Case> cases = {
      {1, 0, 3, 6, 3},   {2, 69, 3, 6, 3},  {3, 70, 2, 4, 2},   {4, 149, 2, 4, 2},
      {5, 150, 0, 2, 1}, {6, 229, 0, 2, 1}, {7, 230, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ClassRecord& r = record();
    r.category_count = c.categories;
    r.grading_option = 1;
    for (int k = 1; k <= 7; ++k) {
      r.categories[k].title = "C" + std::to_string(k);
      // With -1 a category takes a single line without a line of grades under it, which the search
      // for the end of the last category below relies on.
      r.category_average[1][k] = -1;
    }
    // "[" is what conduct entry stores for a comment left empty, so length 0 is tested with that
    // mark and not with an empty string.
    r.student_comment[1] = c.comment_length == 0 ? "[" : std::string(c.comment_length, 'x');
    const std::string text = progress_report_text(*gb, 1);

    // The second line end belongs to the fixed empty line under the sentence, so it is not counted
    // among the blank lines above the categories.
    const std::string has_earned = "has earned the following grades in ALGEBRA.3." + kEnd + kEnd;
    const std::size_t first = text.find(has_earned) + has_earned.size();
    // A blank line is two bytes, CR and LF: for one category, 3 blank lines put the first category
    // 6 bytes further on.
    EXPECT_EQ(text.find_first_not_of("\r\n", first), first + 2 * c.above) << c.categories;
    const std::size_t last_category = text.find("C" + std::to_string(c.categories));
    const std::size_t below_start = text.find(kEnd, last_category) + 2;
    // The 14 are the blanks in front of OVERALL GRADE, as this student has no conduct text. For
    // three categories the distance is 2 * 4 + 14 = 22.
    EXPECT_EQ(text.find("OVERALL GRADE") - below_start, 2u * c.below + 14) << c.categories;
    // Steps past the line with the overall grade, so this position is where the comment's line
    // begins; the next search finds where that line ends. A comment of 70 characters then has 2
    // blank lines, or 4 bytes, before the teacher's name.
    const std::size_t comment_end = text.find(kEnd, text.find("OVERALL GRADE") + 20) + 2;
    const std::size_t comment_line_end = text.find(kEnd, comment_end) + 2;
    EXPECT_EQ(text.find(std::string(45, ' ') + "Dana"), comment_line_end + 2 * c.after_comment)
        << c.comment_length;
  }
}

// Half of 44 is 22, more than the 20 available, so the count of blanks would be negative and has
// to be taken as none. The 46 characters compared are the name and the control byte on either side
// of it.
TEST_F(ProgressReports, AHeadingTooLongForTheLineGetsNoBlanksInFront) {
  gb->open_class.teacher.school_name = std::string(44, 'S');
  const std::string text = progress_report_text(*gb, 1);
  EXPECT_EQ(text.substr(0, 46), "\x0E" + std::string(44, 'S') + "\x14");
  gb->open_class.teacher.school_name = std::string(39, 'S');  // 20 - 19 = 1 blank
  EXPECT_EQ(progress_report_text(*gb, 1).substr(0, 2), "\x0E ");
}

// What follows the first letter, such as "-P", does not change the text. The fixed width of 25
// keeps OVERALL GRADE in the same column for every text; a withdrawn student or an empty conduct
// prints nothing in that place.
TEST_F(ProgressReports, ConductTextsAreTwentyFiveCharactersByTheFirstLetter) {
  struct Case {
    std::string conduct, text;
  };
  const std::vector<Case> cases = {
      {"S-P", "CONDUCT SATISFACTORY     "}, {"U", "CONDUCT UNSATISFACTORY   "},
      {"E", "CONDUCT EXCELLENT        "},   {"N-P", "CONDUCT NEEDS IMPROVEMENT"},
      {"W/D-P", ""},                        {"", ""},
  };
  f5("@");  // the averages and letters of F5
  for (const Case& c : cases) {
    record().students[1].conduct = c.conduct;
    const std::string text = progress_report_text(*gb, 1);
    const std::size_t at = text.find(std::string(14, ' ') + "OVERALL GRADE");
    // Including the two bytes before the text shows that it starts its line. For an empty text
    // just the line end is compared, so nothing may stand before the 14 blanks.
    EXPECT_EQ(text.substr(at - c.text.size() - 2, c.text.size() + 2), kEnd + c.text) << c.conduct;
  }
}

// An empty key list stops at the menu itself, so the first checks see it as it waits. The digits 4
// and 3 do the same as "$" and "#", the signs on those keys with shift.
TEST_F(ProgressReports, ReportMenuAndItsKeys) {
  f5("");
  EXPECT_EQ(hc.text_at(11, 12, 57), "<$> CHANGE CONDUCT GRADE AND COMMENTS ON PROGRESS REPORTS");
  EXPECT_EQ(hc.text_at(13, 10, 60), "<*> PRINT PROGRESS REPORTS FOR ENTIRE CLASS WITHOUT COMMENTS");
  EXPECT_EQ(hc.text_at(19, 30, 17), "<#> PRINT SUMMARY");
  EXPECT_EQ(record().letter_grade[1], "B");  // F5 computes the letters first
  EXPECT_EQ(gb->open_class.current_operation, kOperationReports);
  EXPECT_FALSE(hc.console.armed().empty());

  f5("x$");  // another key: asked again
  EXPECT_EQ(hc.row(4).substr(0, 10), "ADAMS JOHN");
  EXPECT_TRUE(hc.console.armed().empty());  // no function key during conduct entry
  f5("4");
  EXPECT_EQ(hc.row(4).substr(0, 10), "ADAMS JOHN");
  f5("3");
  EXPECT_EQ(hc.text_at(16, 35, 8), "<S>CREEN");
}

TEST_F(ProgressReports, ConductEntryScreen) {
  f5("$");
  EXPECT_EQ(hc.row(4).substr(0, 10), "ADAMS JOHN");
  // Titles are cut or filled to four characters, so "Homework" shows as "Home" and "Lab work" as
  // "Lab ".
  EXPECT_EQ(hc.row(5).substr(0, 15), " Home Test Lab ");
  EXPECT_EQ(hc.row(6).substr(0, 28), " 85   85    -- OVERALL GRADE");
  EXPECT_EQ(hc.row(6).substr(28, 4), " 85 ");
  EXPECT_EQ(attr(6, 30), make_attr(kHighlight, kWindowBg));
  EXPECT_EQ(hc.text_at(3, 30, 10), "CONDUCT - ");
  EXPECT_EQ(hc.text_at(3, 55, 11), "<E>XCELLENT");
  EXPECT_EQ(hc.text_at(4, 55, 14), "<S>ATISFACTORY");
  EXPECT_EQ(hc.text_at(5, 32, 42), "ENTER CONDUCT GRADE  - <N>EEDS IMPROVEMENT");
  EXPECT_EQ(hc.text_at(6, 55, 16), "<U>NSATISFACTORY");
  EXPECT_EQ(hc.text_at(7, 23, 56), " <SPACE> NO ENTRY  <@> TO END  <*> ERROR  <?> SEE GRADES");
  EXPECT_EQ(hc.text_at(9, 30, 29), " <I>NCOMPLETE     <W>ITHDRAWN");

  // Once a conduct is chosen, its short form stands after "CONDUCT - " and the list of choices is
  // wiped to make room for the question about a printed report.
  f5("$N");
  EXPECT_EQ(hc.text_at(3, 40, 4), "IMPR");
  EXPECT_EQ(attr(5, 55), make_attr(kBrightWhite, kWindowBg));
  EXPECT_EQ(hc.text_at(5, 26, 55), std::string(55, ' '));
  EXPECT_EQ(hc.text_at(9, 30, 24), "PRINTED PROGRESS REPORT?");
  // "Y" opens the comment entry; the help line for the conduct keys has to be gone by then,
  // because those keys are now ordinary text.
  f5("$NY");
  EXPECT_EQ(hc.text_at(16, 1, 34), "   ENTER COMMENTS   -  ERROR? <E>.");
  EXPECT_EQ(hc.row(7), std::string(80, ' '));
}

// One run of conduct entry for the first student. An empty shown means the keys leave the entry
// screen, so there is no name on row 4 to compare.
struct ConductCase {
  std::string keys;     // after "$", at ADAMS JOHN
  std::string before;   // ADAMS's conduct before
  std::string conduct;  // after
  std::string comment;
  std::string shown;    // the name on row 4 afterwards
};

// The keys follow the order of the questions: conduct letter, then Y or N for a report, then after
// Y a comment ended by Enter. A blank keeps the conduct as it was, and Enter alone stores "[" as
// the comment, which tells an empty comment from one that was not asked for.
TEST_F(ProgressReports, ConductEntryKeys) {
  const std::string long_comment(200, 'c');
  const std::vector<ConductCase> cases = {
      {"EN", "", "E", "", "LEE"},
      {"SYnice\r", "", "S-P", "nice", "LEE"},
      {"UY\r", "", "U-P", "[", "LEE"},
      {"IY\r", "", "INC-P", "[", "LEE"},
      {"WN", "", "W/D", "", "LEE"},
      {"eN", "", "E", "", "LEE"},  // a small letter is taken as the capital
      {" N", "S-P", "S-P", "", "LEE"},
      {" Y\r", "E-P", "E-P", "[", "LEE"},               // "-P" only when missing
      {"IY\r", "INC-P", "INC-P", "[", "LEE"},
      {"NYE\r", "", "N-P", "", "ADAMS JOHN"},           // "E": comment cleared, same student
      {"NYE\rNYok\r", "", "N-P", "ok", "LEE"},
      {"SY" + long_comment + "\r", "", "S-P", long_comment, "LEE"},
      {"*", "", "", "", "ADAMS JOHN"},                  // no student before the first
      {"x", "A", "A", "", "ADAMS JOHN"},                // other keys are read again
      {"?", "", "", "", ""},                            // the student grade screen
  };
  for (const ConductCase& c : cases) {
    SCOPED_TRACE(c.keys);
    // The record outlives each pass of the loop, so both fields are set again; otherwise a case
    // would start from the conduct and comment of the one before.
    record().students[1].conduct = c.before;
    record().student_comment[1].clear();
    f5("$" + c.keys);
    EXPECT_EQ(record().students[1].conduct, c.conduct);
    EXPECT_EQ(record().student_comment[1], c.comment);
    if (!c.shown.empty()) {
      EXPECT_EQ(hc.row(4).substr(0, c.shown.size()), c.shown);
    }
  }
  // Looks at the screen left by the last case, the "?" one, so that case must stay at the end of
  // the table.
  EXPECT_NE(hc.screen().find("Grades for ALGEBRA."), std::string::npos);
}

// After "EN" the entry stands at LEE. "*" steps back to ADAMS, while "?" shows the grades and any
// key, here "x", returns to LEE and not to the start of the class.
TEST_F(ProgressReports, StarGoesBackAndAtEndsAtThePrintingPrompt) {
  f5("$EN*");
  EXPECT_EQ(hc.row(4).substr(0, 10), "ADAMS JOHN");
  f5("$EN?x");  // back from the grade screen to the same student
  EXPECT_EQ(hc.row(4).substr(0, 3), "LEE");
  f5("$@");
  EXPECT_EQ(hc.text_at(8, 16, 48), " TO PRINT PROGRESS REPORTS POSITION PERFORATIONS");
  EXPECT_EQ(hc.text_at(10, 22, 36), "EVEN WITH THE PRINT HEAD AND HIT <#>");
  EXPECT_EQ(hc.text_at(12, 17, 46), " HIT <*> FOR SUMMARY  - HIT <M> FOR MAIN MENU.");
  f5("$@M");
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
  // Blank and "N" keep the conduct and ask for no report. Three such pairs pass all three
  // students, and going on from the last one leads to the same prompt as "@".
  f5("$ N N N");  // past the last student
  EXPECT_EQ(hc.text_at(10, 22, 36), "EVEN WITH THE PRINT HEAD AND HIT <#>");
  // Reaching the prompt prints nothing by itself; that takes the "#".
  EXPECT_EQ(printed(), "");
}

// The class has three students, so 3 is the last valid place and 4 lies just beyond it, where the
// entry falls back to the first student.
TEST_F(ProgressReports, EntryStartsAtTheCurrentStudentWhenItIsInTheClass) {
  gb->open_class.current_student = 3;
  f5("$");
  EXPECT_EQ(hc.row(4).substr(0, 10), "MOORE, ANN");
  gb->open_class.current_student = 4;
  f5("$");
  EXPECT_EQ(hc.row(4).substr(0, 10), "ADAMS JOHN");
}

TEST_F(ProgressReports, FunctionKeysAreOffUntilTheAfterPrintingMenu) {
  // The keys are queued first and read in this order when run_from starts, so F6 arrives at the
  // conduct question, between "$" and "E".
  press(function_key(5));
  type("$");
  press(function_key(6));  // read as a key that means nothing here
  type("EN");
  run_from(&main_menu);
  // An unchanged class, and LEE on the screen, show that F6 was passed over and that "EN" was
  // still taken for ADAMS.
  EXPECT_EQ(record().student_count, 3);
  EXPECT_EQ(hc.row(4).substr(0, 3), "LEE");

  f5(kConductForTwoReports);
  EXPECT_FALSE(hc.console.armed().empty());
  // After printing the function keys are armed again, so Esc is trapped and leads to the main menu
  // instead of being read as an answer to the menu.
  press(keys::kEsc);
  run_from(&print_progress_reports);
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
}

TEST_F(ProgressReports, AfterPrintingTheSummaryOrASave) {
  f5("*2");
  // The whole-class choice made with "*" must be gone once the summary is chosen, or it would
  // still hold for a later print.
  EXPECT_FALSE(gb->open_class.reports.whole_class);
  EXPECT_EQ(hc.text_at(16, 35, 8), "<S>CREEN");
  f5("*3");
  EXPECT_EQ(hc.text_at(12, 35, 16), "BACKUP COPY? Y/N");
  // Printing for the whole class adds no "-P": the saved file still has a conduct line that is
  // just "S".
  EXPECT_NE(dir.read("B/ALGEBRA.31").find("\r\nS\r\n"), std::string::npos);
}

TEST_F(ProgressReports, SaveKeepsTheConductAndReportMarks) {
  f5(kConductForTwoReports + "3");
  const std::string main_file = dir.read("B/ALGEBRA.31");
  // The search covers the student's lines from the name on, so the conduct is proved to be saved
  // with the right student and with its "-P".
  EXPECT_NE(main_file.find("ADAMS JOHN\r\n 9 \r\n101\r\nE-P\r\nAAA\r\n"), std::string::npos);
  EXPECT_NE(main_file.find("LEE\r\n 10 \r\n102\r\nINC-P\r\nBBB\r\n"), std::string::npos);
}

// A printer that fails: the recovery names the printer failure and the location; "*" goes
// back to the main menu with the conduct kept.
TEST_F(ProgressReports, PrinterFailuresGoToTheRecoveryAndBackToTheMenu) {
  // A fault to plant and the code it must become: the operation on the channel that fails, the
  // system error it fails with, and the printer code shown on the recovery screen.
  struct Cause {
    FakeOp op;
    int error_number, code;
  };
  // Opening and writing are separate ways to fail, and the system error decides the code: a full
  // disk while writing to the printer, for example, is reported as out of paper and not as
  // kDiskFull.
  const std::vector<Cause> causes = {{FakeOp::kOpen, ENXIO, kDeviceFault},
                                     {FakeOp::kOpen, ENODEV, kDeviceUnavailable},
                                     {FakeOp::kWrite, ENOSPC, kOutOfPaper},
                                     {FakeOp::kWrite, ETIMEDOUT, kDeviceTimeout}};
  struct Place {
    std::string keys;
    int location;
  };
  // The second key list grades ADAMS, ends the entry, takes "*" for the summary and answers its
  // print-or-screen question with "@", so the same faults strike in the summary and must show its
  // location.
  const std::vector<Place> places = {{kConductForTwoReports, kLocationPrintProgressReports},
                                     {"$EN@*@I", kLocationPrintClassSummary}};
  for (const Place& place : places) {
    for (const Cause& cause : causes) {
      SCOPED_TRACE(std::to_string(place.location) + " " + std::to_string(cause.code));
      env.add_fault({cause.op, 1, cause.error_number, "LPT1"});
      f5(place.keys);
      // The code comes first, then the location, each with a blank on both sides, which makes two
      // blanks between them.
      const std::string shown =
          " " + std::to_string(cause.code) + "  " + std::to_string(place.location) + " ";
      EXPECT_EQ(hc.text_at(1, 25, shown.size()), shown);
      EXPECT_EQ(hc.text_at(8, 28, 14), "CHECK PRINTER.");
      type("*");
      answer_failure();
      EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
      // The first letter is enough here, because one key list marks a report and gives "E-P" while
      // the other gives "E".
      EXPECT_EQ(record().students[1].conduct.substr(0, 1), "E");
      EXPECT_EQ(printed(), "");
      // Takes the planted fault away so that the next cause is tested by itself.
      env.clear_faults();
    }
  }
}

// Any other key at "CHECK PRINTER." prints again with the class as it was: the reports
// from their start, the summary from its print-or-screen question.
TEST_F(ProgressReports, AnyOtherKeyAfterAPrinterFailurePrintsAgain) {
  // The fault strikes once: the repeat after "x" gets through although the fault is not cleared
  // until later.
  env.add_fault({FakeOp::kWrite, 1, ENOSPC, "LPT1"});
  f5(kConductForTwoReports);
  EXPECT_EQ(hc.text_at(8, 28, 14), "CHECK PRINTER.");
  type("x");
  answer_failure();
  EXPECT_NE(printed().find("has earned"), std::string::npos);
  // The repeated print runs to its normal end, the menu after printing, and not back to the entry
  // or the main menu.
  EXPECT_EQ(hc.text_at(10, 30, 20), "    ANOTHER COPY <1>");
  EXPECT_EQ(record().students[1].conduct.substr(0, 1), "E");
  env.clear_faults();

  env.add_fault({FakeOp::kWrite, 1, ENOSPC, "LPT1"});
  f5("$EN@*@I");
  EXPECT_EQ(hc.text_at(8, 28, 14), "CHECK PRINTER.");
  type("x");
  answer_failure();
  // The summary does not print again by itself; it starts over at the question, so the choice
  // between printer and screen is open once more.
  EXPECT_EQ(hc.text_at(16, 35, 8), "<S>CREEN");
  EXPECT_EQ(record().students[1].conduct.substr(0, 1), "E");
}

// Compares complete screens with stored ones, which catches stray text or colours outside the
// spots that the other tests look at.
TEST_F(ProgressReports, WholeScreens) {
  f5("");
  EXPECT_TRUE(screen_matches(hc.console.cells(), "report_menu"));
  f5("$EY");
  EXPECT_TRUE(screen_matches(hc.console.cells(), "conduct_entry_comment"));
}

}  // namespace
}  // namespace tally::testing
