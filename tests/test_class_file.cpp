// The class data files: both writers byte for byte, the reader, its end-of-file rules and
// its handling of damaged files.
#include <gtest/gtest.h>

#include <string>

#include "common/class_file.h"
#include "common/failure.h"
#include "common/item_reader.h"

namespace tally {
namespace {

// Two students, two categories, an ordinary and an extra-credit assignment (code n + 1).
constexpr char kGradebookMain[] =
    " 3 , 2 , 2 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    "\r\n"
    "Smith, Anna\r\n 9 \r\n1001\r\nA\r\nKQX\r\n"
    "Jones, Bob\r\n 10 \r\n1002, b\r\nB\r\nMZA\r\n"
    " .5 \r\nTests\r\n .5 \r\nDaily work\r\n";
// Each assignment is a title, a category code and then one grade per student in student order. The
// empty line is Jones's missing grade for the first assignment, and it must be there or the next
// title would be taken as a grade.
constexpr char kGradebookGrades[] =
    "Quiz 1 9/12\r\n1\r\n85\r\n\r\n"
    "Extra, bonus\r\n3\r\n m-\r\n92.5\r\n";
// Setup differs in two places: an empty text is written as one blank, and a category's weight and
// title share a line. " .5" is padded to 14 columns, so the title starts in column 15.
constexpr char kSetupMain[] =
    " 3 , 2 , 2 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    " \r\n"
    "Smith, Anna\r\n 9 \r\n1001\r\nA\r\nKQX\r\n"
    "Jones, Bob\r\n 10 \r\n1002, b\r\nB\r\nMZA\r\n"
    " .5           Tests\r\n .5           Daily work\r\n";
// Only the missing grade differs from the gradebook form: one blank instead of an empty line.
constexpr char kSetupGrades[] =
    "Quiz 1 9/12\r\n1\r\n85\r\n \r\n"
    "Extra, bonus\r\n3\r\n m-\r\n92.5\r\n";

ClassRecord load(std::string_view main, std::string_view grades) {
  ClassRecord record;
  // The main file has to be read first. The grades text carries no counts of its own, so its
  // reader depends on those left in the record.
  read_main_file(main, record);
  read_grades_file(grades, record);
  return record;
}

// Comparing field by field with EXPECT shows every field that differs in one run. The tables are
// compared whole, so stale data in slots beyond the counts fails too.
void expect_same_class(const ClassRecord& a, const ClassRecord& b) {
  EXPECT_EQ(a.grading_option, b.grading_option);
  EXPECT_EQ(a.category_count, b.category_count);
  EXPECT_EQ(a.student_count, b.student_count);
  EXPECT_EQ(a.assignment_count, b.assignment_count);
  EXPECT_EQ(a.noncounting_category, b.noncounting_category);
  EXPECT_EQ(a.letter_minimum, b.letter_minimum);
  EXPECT_EQ(a.reserved_text, b.reserved_text);
  EXPECT_EQ(a.students, b.students);
  EXPECT_EQ(a.categories, b.categories);
  EXPECT_EQ(a.assignments, b.assignments);
  EXPECT_EQ(a.grades, b.grades);
}

TEST(ClassFile, FirstLineOfTheExampleClass) {
  ClassRecord record;
  record.grading_option = 3;
  record.category_count = 4;
  record.student_count = 25;
  record.assignment_count = 12;
  record.letter_minimum = {89.5f, 79.5f, 69.5f, 59.5f};
  const std::string text = main_file_text(record, FileLayout::kGradebook);
  // The text is cut just after the first line end, so only the count line is checked. If there
  // were no line end, find's npos + 1 would wrap to 0 and the empty piece would fail the
  // comparison.
  EXPECT_EQ(text.substr(0, text.find('\n') + 1),
            " 3 , 4 , 25 , 12 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n");
}

TEST(ClassFile, ReadsTheGradebookLayout) {
  const ClassRecord record = load(kGradebookMain, kGradebookGrades);
  EXPECT_EQ(record.grading_option, 3);
  EXPECT_EQ(record.category_count, 2);
  EXPECT_EQ(record.student_count, 2);
  EXPECT_EQ(record.assignment_count, 2);
  EXPECT_EQ(record.letter_minimum[3], 59.5f);
  // Students, categories and assignments are numbered from 1. The comma in "Smith, Anna" stays
  // because names are read to the end of the line, as is the id "1002, b" below.
  EXPECT_EQ(record.students[1], (Student{"Smith, Anna", 9, "1001", "A", "KQX"}));
  EXPECT_EQ(record.students[2], (Student{"Jones, Bob", 10, "1002, b", "B", "MZA"}));
  EXPECT_EQ(record.categories[2], (Category{0.5f, "Daily work"}));
  EXPECT_EQ(record.assignments[2], (Assignment{"Extra, bonus", "3"}));
  // Grades are indexed by student and then assignment, while the file groups them by assignment.
  // "92.5", the last grade in the file, is therefore student 2, assignment 2.
  EXPECT_EQ(record.grades[1][1], "85");
  EXPECT_EQ(record.grades[2][1], "");
  EXPECT_EQ(record.grades[1][2], "m-");  // the leading blank is dropped
  EXPECT_EQ(record.grades[2][2], "92.5");
}

TEST(ClassFile, BothLayoutsLoadToTheSameRecordAndAreWrittenBackByteForByte) {
  const ClassRecord from_gradebook = load(kGradebookMain, kGradebookGrades);
  const ClassRecord from_setup = load(kSetupMain, kSetupGrades);
  expect_same_class(from_gradebook, from_setup);

  ClassRecord record = from_gradebook;
  // Loading dropped the blank of " m-", so the record has to get it back before the written bytes
  // can equal the constants.
  record.grades[1][2] = " m-";  // as a hand change stores it
  EXPECT_EQ(main_file_text(record, FileLayout::kGradebook), kGradebookMain);
  EXPECT_EQ(grades_file_text(record, FileLayout::kGradebook), kGradebookGrades);
  // The record came from the gradebook files, so this also shows that a class can move from one
  // layout to the other without loss.
  EXPECT_EQ(main_file_text(record, FileLayout::kSetup), kSetupMain);
  EXPECT_EQ(grades_file_text(record, FileLayout::kSetup), kSetupGrades);
}

// An empty text must still take up its line. If one were left out, the reader would take the
// following item in its place and everything after it would be off by one.
TEST(ClassFile, EmptyTextsSurviveTheGradebookLayoutWithoutShiftingLaterFields) {
  ClassRecord record = load(kGradebookMain, kGradebookGrades);
  record.students[1].tag = "";
  record.students[1].conduct = "";
  record.assignments[1].category = "";
  record.grades[1][1] = "";
  const ClassRecord reread = load(main_file_text(record, FileLayout::kGradebook),
                                  grades_file_text(record, FileLayout::kGradebook));
  expect_same_class(reread, record);
}

// Such texts come from a damaged or hand-edited file ("8,5" in quotes) or from a main file
// that ended among its categories (titles left empty); a save must not shift later fields.
TEST(ClassFile, ItemsHoldingACommaAndBlankTitlesReadBackInBothLayouts) {
  ClassRecord record = load(kGradebookMain, kGradebookGrades);
  record.reserved_text = "a,b";
  record.students[1].tag = "K,X";
  record.categories[1].title = "Tests, quizzes";
  record.categories[2].title = "";
  record.grades[1][1] = "8,5";
  for (FileLayout layout : {FileLayout::kGradebook, FileLayout::kSetup}) {
    const std::string main = main_file_text(record, layout);
    const std::string grades = grades_file_text(record, layout);
    // A title holding a comma is wrapped in double quotes, because a bare comma would end the item
    // at "Tests".
    EXPECT_NE(main.find("\"Tests, quizzes\"\r\n"), std::string::npos) << main;
    EXPECT_NE(grades.find("\r\n\"8,5\"\r\n"), std::string::npos) << grades;
    expect_same_class(load(main, grades), record);
  }
  // In setup's layout the title follows the weight and its padding on one line. An empty title is
  // written as a pair of quotes, since blanks alone would give the reader no item there.
  EXPECT_NE(main_file_text(record, FileLayout::kSetup).find("\r\n .5           \"\"\r\n"),
            std::string::npos);
}

// A quoted item keeps its leading blanks (" \x01"); written bare, the next read would drop
// them, and setup would then write a blank: the value would change at every save. From the
// first save on, a save must load back the same class in both layouts.
TEST(ClassFile, ValuesSettleAtTheFirstSave) {
  ClassRecord record = load(kGradebookMain, kGradebookGrades);
  record.reserved_text = " \x01";
  record.students[1].tag = " \x01K";
  record.students[2].tag = " a,b";
  // Double quotes inside a value cannot be kept within a quoted item, so they are written as
  // single quotes. That is why the title expected further down differs from this one.
  record.categories[1].title = "\"Tests\", quizzes";
  record.assignments[1].category = " \x02";
  record.grades[1][1] = "  \x03";
  record.grades[2][1] = " \"8\" 5";
  for (FileLayout layout : {FileLayout::kGradebook, FileLayout::kSetup}) {
    SCOPED_TRACE(layout == FileLayout::kSetup ? "setup" : "gradebook");
    // The first trip may change values, so the second is compared with the first and not with the
    // record. From there on, both the loaded class and the written bytes must stay the same.
    const ClassRecord first = load(main_file_text(record, layout), grades_file_text(record, layout));
    const std::string main = main_file_text(first, layout);
    const std::string grades = grades_file_text(first, layout);
    const ClassRecord second = load(main, grades);
    expect_same_class(second, first);
    EXPECT_EQ(main_file_text(second, layout), main);
    EXPECT_EQ(grades_file_text(second, layout), grades);
    // The comma forces quotes around this tag, and the quotes also protect its leading blank.
    EXPECT_EQ(second.students[2].tag, " a,b");
    EXPECT_EQ(second.categories[1].title, "'Tests', quizzes");
    // With no comma this grade loses its leading blank on reading, and its double quotes become
    // single ones: " \"8\" 5" ends as "'8' 5".
    EXPECT_EQ(second.grades[2][1], "'8' 5");
  }
  // Setup blanks what reads back starting below a blank; the gradebook keeps it.
  const std::string setup = grades_file_text(record, FileLayout::kSetup);
  // The blank lines stand for the code " \x02" and the grade "  \x03": without their leading
  // blanks both start below a blank, so setup writes one blank for each.
  EXPECT_TRUE(setup.starts_with("Quiz 1 9/12\r\n \r\n \r\n")) << setup;
  const ClassRecord gradebook = load(main_file_text(record, FileLayout::kGradebook),
                                     grades_file_text(record, FileLayout::kGradebook));
  // The gradebook layout loses only the leading blanks and keeps the control character behind
  // them.
  EXPECT_EQ(gradebook.reserved_text, "\x01");
  EXPECT_EQ(gradebook.grades[1][1], "\x03");
}

TEST(ClassFile, SetupBlankForAnEmptyLineFieldIsKept) {
  ClassRecord record = load(kGradebookMain, kGradebookGrades);
  record.students[2].conduct = "";
  record.students[2].id = "\x01";  // sorts before a blank: written as a blank too
  const std::string text = main_file_text(record, FileLayout::kSetup);
  // The fields follow in the order name, number, id, conduct, tag, so the two lone blanks are id
  // and conduct.
  EXPECT_NE(text.find("Jones, Bob\r\n 10 \r\n \r\n \r\nMZA\r\n"), std::string::npos);
  ClassRecord reread;
  read_main_file(text, reread);
  // A field read as a whole line keeps the blank, so an empty conduct comes back as " ". A grade
  // differs: setup's blank for a missing grade loads as an empty text.
  EXPECT_EQ(reread.students[2].conduct, " ");
  EXPECT_EQ(reread.students[2].id, " ");
}

TEST(ClassFile, SetupCategoryLineMovesToTheNextFourteenColumnZone) {
  ClassRecord record;
  record.category_count = 2;
  record.categories[1] = {-1.234568e7f, "Wide"};  // "-1.234568E+07 " fills a whole zone
  record.categories[2] = {1, "Narrow"};
  const std::string text = main_file_text(record, FileLayout::kSetup);
  // The number with its trailing blank is 14 characters, so the position is already the start of
  // the second zone. Moving to the next zone skips that one whole, and the title starts in column
  // 29.
  EXPECT_NE(text.find("\r\n-1.234568E+07 " + std::string(14, ' ') + "Wide\r\n"),
            std::string::npos);
  // " 1 " takes 3 columns and 11 blanks complete the zone, so this title starts in column 15.
  EXPECT_NE(text.find("\r\n 1 " + std::string(11, ' ') + "Narrow\r\n"), std::string::npos);
  ClassRecord reread;
  read_main_file(text, reread);
  EXPECT_EQ(reread.categories[1], (Category{-1.234568e7f, "Wide"}));
  EXPECT_EQ(reread.categories[2], (Category{1, "Narrow"}));
}

TEST(ClassFile, EmptyGradesFileMeansNoAssignmentsAndBack) {
  ClassRecord record = load(kGradebookMain, "");
  // The main file announces two assignments, but the empty grades file decides and the count drops
  // to 0. Writing that record gives an empty text again, with no count line.
  EXPECT_EQ(record.assignment_count, 0);
  EXPECT_EQ(grades_file_text(record, FileLayout::kGradebook), "");
  EXPECT_EQ(grades_file_text(record, FileLayout::kSetup), "");
}

TEST(ClassFile, MainFileCutInTheThirdStudentLoadsTwoStudents) {
  // Cole's conduct and tag are missing, so the third student is incomplete and is dropped,
  // although the first line announces three.
  const std::string main =
      " 1 , 2 , 3 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n\r\n"
      "Able\r\n 9 \r\n1\r\n\r\nAAA\r\n"
      "Baker\r\n 9 \r\n2\r\n\r\nBBB\r\n"
      "Cole\r\n 9 \r\n3";
  // The grades file still holds three grades per assignment.
  const std::string grades = "One\r\n1\r\n81\r\n82\r\n83\r\nTwo\r\n2\r\n91\r\n92\r\n93\r\n";
  const ClassRecord record = load(main, grades);
  EXPECT_EQ(record.student_count, 2);
  EXPECT_EQ(record.students[2].name, "Baker");
  EXPECT_EQ(record.students[3], Student{});
  EXPECT_EQ(record.category_count, 2);  // kept, so the codes keep their meaning
  EXPECT_EQ(record.categories[1], Category{});
  EXPECT_EQ(record.assignment_count, 2);
  EXPECT_EQ(record.assignments[2], (Assignment{"Two", "2"}));
  // The reader must still step over three grades per assignment, as the first line announced, and
  // not the two students kept. Otherwise "83" would be taken for the title of the second
  // assignment.
  EXPECT_EQ(record.grades[2][2], "92");
  // The third grade is read past but not stored, so the slot of the dropped student stays empty.
  EXPECT_EQ(record.grades[3][1], "");
}

TEST(ClassFile, MainFileEndingAmongTheCategoriesKeepsWhatWasRead) {
  const std::string whole = kGradebookMain;
  // The cut falls right after the second weight, so that category has a number but no title.
  const std::string main = whole.substr(0, whole.find("Daily"));
  ClassRecord record;
  read_main_file(main, record);
  EXPECT_EQ(record.student_count, 2);
  EXPECT_EQ(record.category_count, 2);
  EXPECT_EQ(record.categories[1], (Category{0.5f, "Tests"}));
  // The half-read category is left empty, weight included, while the count stays 2. Lowering it
  // would change the meaning of extra credit codes, which start at count + 1.
  EXPECT_EQ(record.categories[2], Category{});
}

TEST(ClassFile, GradesFileCutInsideAnAssignmentDropsIt) {
  // The second assignment has its title, code and first grade, but the grade of student 2 is
  // missing.
  const std::string grades = "Quiz 1 9/12\r\n1\r\n85\r\n\r\nExtra, bonus\r\n3\r\n m-\r\n";
  const ClassRecord record = load(kGradebookMain, grades);
  EXPECT_EQ(record.assignment_count, 1);
  EXPECT_EQ(record.assignments[2], Assignment{});
  // Even the grade that was read must not stay behind: the assignment is dropped whole and its
  // slots remain as new. The first assignment keeps its grades.
  EXPECT_EQ(record.grades[1][2], "");
  EXPECT_EQ(record.grades[1][1], "85");
}

TEST(ClassFile, RefusesImpossibleCountsWithoutTouchingTheRecord) {
  // The value 1e30 does not fit an int, so the range has to be checked before any conversion. The
  // line with five values and the empty one show that running out of text within the first line is
  // damage too, unlike an end further on.
  const char* first_lines[] = {
      " 1 , 2 , 500 , 0 , 0 , 0 , 0 , 90 , 80 , 70 , 60 \r\n",  // more students than room
      " 1 , 40 , 2 , 0 , 0 , 0 , 0 , 90 , 80 , 70 , 60 \r\n",   // category count of 40
      " 1 , -1 , 2 , 0 , 0 , 0 , 0 , 90 , 80 , 70 , 60 \r\n",   // negative categories
      " 1 , 2 , 2 , 51 , 0 , 0 , 0 , 90 , 80 , 70 , 60 \r\n",   // more assignments than room
      " 1 , 2 , -1 , 0 , 0 , 0 , 0 , 90 , 80 , 70 , 60 \r\n",   // negative
      " 1 , 2 , 2.5 , 0 , 0 , 0 , 0 , 90 , 80 , 70 , 60 \r\n",  // fractional
      " 1 , 2 , 1e30 , 0 , 0 , 0 , 0 , 90 , 80 , 70 , 60 \r\n",
      "",                                                      // nothing at all
      " 1 , 2 , 2 , 0 , 0 \r\n",                               // ends in the first line
      "\x8f\xff\x01garbage\r\n",
  };
  for (const char* first_line : first_lines) {
    // A new record for each line, so the zero counts checked after the catch can only mean that
    // the refused read stored none.
    ClassRecord record;
    try {
      read_main_file(std::string(first_line) + "\r\n", record);
      // Reached only when no Failure was thrown. ADD_FAILURE records the error and goes on, so the
      // remaining lines are still tried.
      ADD_FAILURE() << "accepted " << first_line;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code(), kDamagedFile) << first_line;
    }
    EXPECT_EQ(record.student_count, 0);
    EXPECT_EQ(record.category_count, 0);
  }
}

TEST(ClassFile, AClassWithoutCategoriesLoads) {
  ClassRecord record = load(kGradebookMain, kGradebookGrades);
  // Only the count is cleared and the titles stay in their slots. The written files hold no
  // categories, so the check below compares students and grades instead of the whole class.
  record.category_count = 0;  // setup's category entry ended at the first title
  for (FileLayout layout : {FileLayout::kGradebook, FileLayout::kSetup}) {
    const ClassRecord reread =
        load(main_file_text(record, layout), grades_file_text(record, layout));
    EXPECT_EQ(reread.category_count, 0);
    EXPECT_EQ(reread.students, record.students);
    // Assignments are still read with no categories defined, and their codes stay plain text.
    // Equal grades also show that the reader went straight from the last student to the end of the
    // file.
    EXPECT_EQ(reread.grades, record.grades);
  }
}

TEST(ClassFile, KeepsAnAssignmentCodeBeyondTheCategorySlotsAsText) {
  // With two categories the codes end at 2 + 2 = 4, so 99 names none. It is neither refused nor
  // changed, which lets a later save write it back.
  const ClassRecord record =
      load(kGradebookMain, "Odd\r\n99\r\n80\r\n90\r\nNext\r\n1\r\n1\r\n2\r\n");
  EXPECT_EQ(record.assignments[1].category, "99");
  // The last grade of the following assignment is in its place, so the odd code did not disturb
  // the reading.
  EXPECT_EQ(record.grades[2][2], "2");
}

TEST(ClassFile, WritersHoldCountsToTheTables) {
  ClassRecord record;
  record.category_count = 1;
  // Both counts exceed the tables. The writers must cap the number on the first line as well as
  // the rows: an uncapped count would be refused by the reader, and uncapped rows would run past
  // the arrays.
  record.student_count = 150;
  record.assignment_count = 70;
  ClassRecord reread;
  read_main_file(main_file_text(record, FileLayout::kGradebook), reread);
  read_grades_file(grades_file_text(record, FileLayout::kGradebook), reread);
  // The read succeeds and gives exactly the limits, so the count line and the number of rows
  // written agree with each other.
  EXPECT_EQ(reread.student_count, kMaxStudents);
  EXPECT_EQ(reread.assignment_count, kMaxAssignments);
}

TEST(ClassFile, FileNames) {
  EXPECT_EQ(main_file_name("ALGEBRA.3", "1"), "ALGEBRA.31");
  // The main file has one name for both layouts, but the grades file ends in G for the gradebook
  // and g for setup. Where file names are case-sensitive these are two different files.
  EXPECT_EQ(grades_file_name("ALGEBRA.3", "1", FileLayout::kGradebook), "ALGEBRA.31G");
  EXPECT_EQ(grades_file_name("ALGEBRA.3", "1", FileLayout::kSetup), "ALGEBRA.31g");
}

}  // namespace
}  // namespace tally
