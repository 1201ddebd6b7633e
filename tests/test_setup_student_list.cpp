// Setup's full-screen student list of a new class, and one student added from the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/keys.h"
#include "gradebook/averages.h"
#include "setup/student_list_entry.h"
#include "test_setup_student_list_fixture.h"

namespace tally::testing {
namespace {

// Kept as Key strings so that they can stand in one sequence with typed text. The two-character
// form with a leading NUL is what lets keys() tell a function key from text.
const Key kF1 = function_key(1);
const Key kF2 = function_key(2);

// Each test queues all its keys first and then runs the screen, which takes them in order. A
// script for enter_list() must therefore reach a real end of the list; one that stops earlier
// makes the screen throw InputEnded, which tests that look at a half-finished screen expect
// through run_out_of_keys().
class StudentList : public SetupScreens {
 protected:
  // Keys, a string being typed text and anything else one key.
  void keys(const std::vector<Key>& sequence) {
    // Text of two characters such as "AB" has no leading NUL, so it is still typed as text and not
    // pressed as one key.
    for (const Key& key : sequence) {
      if (key.size() == 2 && key[0] == '\0') press(key);
      else type(key);
    }
  }
  // Returns normally once F1 is answered with Y or the ninetieth student is complete.
  void enter_list() { setup::enter_student_list(*setup); }
  const Student& student(int s) { return record().students[s]; }
};

// The count is 2 in each case because the line F1 interrupts adds nobody: an empty third line and
// the half typed "BRO" are both dropped. JONES ANN, whose grade and ID were left blank or never
// reached, gets grade 0 and the ID ".".
TEST_F(StudentList, EndsWithTheStudentsTypedWhereverF1IsAnswered) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
  };
  const std::vector<Case> cases = {
      {"F1 in the name field of the third line",
       {"SMITH JOHN\r9\r555-1234\r", "JONES ANN\r\r\r", kF1, "Y"}},
      {"F1 in the grade field of the second line, its name stored",
       {"SMITH JOHN\r9\r555-1234\r", "JONES ANN\r", kF1, "y"}},
      {"F1 with a name half typed on the third line",
       {"SMITH JOHN\r9\r555-1234\r", "JONES ANN\r\r\r", "BRO", kF1, "Y"}},
  };
  for (const Case& c : cases) {
    // A new setup for each case, since students and armed keys left by one case would change the
    // next. This one does not come from SetupScreens, so its pause has to be replaced here as
    // well.
    TestSetup fresh;
    fresh.setup->pause = [](Console&) {};
    for (const Key& key : c.keys) {
      if (key.size() == 2 && key[0] == '\0') fresh.press(key);
      else fresh.type(key);
    }
    setup::enter_student_list(*fresh.setup);
    const ClassRecord& r = fresh.setup->record;
    EXPECT_EQ(r.student_count, 2) << c.what;
    EXPECT_EQ(r.students[1], (Student{"SMITH JOHN", 9, "555-1234", "", ""})) << c.what;
    EXPECT_EQ(r.students[2], (Student{"JONES ANN", 0, ".", "", ""})) << c.what;
    EXPECT_TRUE(fresh.hc.console.armed().empty()) << c.what;
  }
}

TEST_F(StudentList, ShowsEachLineAsItIsTyped) {
  keys({"SMITH JOHN\r9\r555-1234\r", "JONES ANN\r"});
  run_out_of_keys(setup::enter_student_list);
  // Number and name from column 1 ("> " blanked), the grade at 33, the ID at 40.
  EXPECT_EQ(row(5).substr(0, 16), "  1   SMITH JOHN");
  EXPECT_EQ(text_at(5, 33, 4), "  9 ");
  EXPECT_EQ(text_at(5, 40, 10), " 555-1234 ");
  EXPECT_EQ(row(6).substr(0, 15), "  2   JONES ANN");
  EXPECT_EQ(text_at(6, 34, 1), ">");
  EXPECT_EQ(text_at(3, 15, 56), "          Enter GRADE or GROUP student is in (numeric). ");
  EXPECT_EQ(text_at(4, 33, 5), "GRADE");
}

TEST_F(StudentList, F1AsksWhetherTheListEnds) {
  keys({"AB", kF1});
  // No answer is scripted, so the question is still on the screen when the keys run out. Column 30
  // below falls on the "U" of "YOU", inside the visible text.
  run_out_of_keys(setup::enter_student_list);
  const std::string question = "               DO YOU WANT TO END ENTRY OF NAMES? Y/N";
  EXPECT_EQ(text_at(4, 10, question.size()), question);
  EXPECT_EQ(attr(4, 30), make_attr(setup::kBrightWhite, kSetupBg));
  EXPECT_TRUE(hc.console.armed().empty());  // let go when the keyboard went away
}

TEST_F(StudentList, AnswerOtherThanYGoesOnWithTheField) {
  keys({"AB", kF1, "N", "C\r\r\r", kF1, "Y"});
  enter_list();
  EXPECT_EQ(record().student_count, 1);
  EXPECT_EQ(student(1).name, "ABC");
}

TEST_F(StudentList, UpOnTheFirstLineDoesNothing) {
  // The first Up comes in the name field, where "AB" must survive for "C" to make "ABC". The
  // second comes in the ID field after grade 7 is stored, and "X" still lands in the ID of the
  // same line.
  keys({"AB", keys::kUp, "C\r7\r", keys::kUp, "X\r", kF1, "Y"});
  enter_list();
  EXPECT_EQ(record().student_count, 1);
  EXPECT_EQ(student(1), (Student{"ABC", 7, "X", "", ""}));
}

TEST_F(StudentList, DownStoresTheNameAndSkipsGradeAndId) {
  keys({"ADAMS", keys::kDown, "BAKER\r5\rB5\r", kF1, "Y"});
  enter_list();
  EXPECT_EQ(record().student_count, 2);
  EXPECT_EQ(student(1), (Student{"ADAMS", 0, ".", "", ""}));
  EXPECT_EQ(student(2), (Student{"BAKER", 5, "B5", "", ""}));
}

TEST_F(StudentList, ALineWithOnlyAnIdGetsTheNameDot) {
  // Enter alone twice leaves name and grade empty. The ID alone is enough to make the line a
  // student, so LAST becomes number 2 and not number 1.
  keys({"\r\rID7\r", "LAST\r\r\r", kF1, "Y"});
  enter_list();
  EXPECT_EQ(record().student_count, 2);
  EXPECT_EQ(student(1), (Student{".", 0, "ID7", "", ""}));
  EXPECT_EQ(student(2).name, "LAST");
}

// Enter alone has two meanings: on a new line it stores 0 or ".", on a line already stored it
// keeps the value there. Going back over a line must not raise the count, so C is the third
// student.
TEST_F(StudentList, UpReviewsEarlierLinesAndEnterKeepsWhatTheyHold) {
  // Up from the third line to the second: a new name, its grade and ID kept; the next line
  // is the end line again.
  keys({"A\r1\rX\r", "B\r2\rY\r", keys::kUp, "BB\r\r\r", "C\r3\rZ\r", kF1, "Y"});
  enter_list();
  EXPECT_EQ(record().student_count, 3);
  EXPECT_EQ(student(2), (Student{"BB", 2, "Y", "", ""}));
  EXPECT_EQ(student(3), (Student{"C", 3, "Z", "", ""}));
}

TEST_F(StudentList, F2GoesBackToTheEndOfTheList) {
  keys({"A\r1\rX\r", "B\r2\rY\r", "C", keys::kUp, keys::kUp, "DROPPED", kF2, "D\r\r\r", kF1,
        "Y"});
  enter_list();
  EXPECT_EQ(record().student_count, 3);
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "D"}));
}

TEST_F(StudentList, DownWhileReviewingMovesToTheNextLineAndF1EndsAtTheEndLine) {
  keys({"A\r1\rX\r", "B\r2\rY\r", keys::kUp, keys::kUp, "AA", keys::kDown, "BB", kF1, "Y"});
  enter_list();
  EXPECT_EQ(record().student_count, 2);
  EXPECT_EQ(names(), (std::vector<std::string>{"AA", "B"}));  // F1 drops what was typed
}

TEST_F(StudentList, EditingKeys) {
  // Left erases, Right types a blank, Backspace erases; other keys without a character and
  // control keys are not typed.
  keys({"ABD", keys::kLeft, "C", keys::kRight, "E", function_key(5), keys::kHome, "\t", "\x7f",
        "F\b", "\r\r\r", kF1, "Y"});
  enter_list();
  // Left takes the D from "ABD", then come C, a blank from Right, and E. The F typed later is
  // erased again by Backspace, and the four keys between leave no trace.
  EXPECT_EQ(student(1).name, "ABC E");
  // Keys that are not typed are ignored silently, and erasing a character that exists makes no
  // sound either.
  EXPECT_EQ(hc.backend.beeps(), 0);
  keys({"\b", "A", keys::kLeft, keys::kLeft});
  run_out_of_keys(setup::enter_student_list);
  EXPECT_EQ(hc.backend.beeps(), 3);
}

TEST_F(StudentList, LongNamesStopAtTheGradeColumn) {
  keys({std::string(30, 'N') + "\r\r\r", kF1, "Y"});
  enter_list();
  // Names start at column 7, so 25 characters end at column 31 and leave column 32 free before the
  // grade at 33.
  EXPECT_EQ(student(1).name, std::string(25, 'N'));
}

TEST_F(StudentList, RowsScrollUpAtTheBottom) {
  std::string typed;
  for (int s = 1; s <= 19; ++s) typed += "S" + std::to_string(s) + "\r\r\r";
  keys({typed});
  run_out_of_keys(setup::enter_student_list);
  // Line 19 came in at row 22 with one scroll, line 20 with another.
  EXPECT_EQ(row(5).substr(0, 9), "  3   S3 ");
  EXPECT_EQ(row(21).substr(0, 9), " 19   S19");
  EXPECT_EQ(row(22).substr(0, 6), " 20 > ");
  EXPECT_EQ(text_at(2, 12, 26), "       <F1> END LIST    <C");
}

TEST_F(StudentList, TheListEndsAtTheNinetiethStudent) {
  std::string typed;
  for (int s = 1; s <= 90; ++s) typed += "S" + std::to_string(s) + "\r\r\r";
  // No F1 is scripted: the list returns by itself once the ID of student 90 is entered.
  keys({typed + "EXTRA\r"});
  enter_list();
  EXPECT_EQ(record().student_count, 90);
  EXPECT_EQ(student(90).name, "S90");
  EXPECT_EQ(text_at(10, 25, 37), "Class full. NO MORE THAN 90 STUDENTS.");
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(hc.backend.keys_left(), 6u);  // "EXTRA" and Enter were never read
}

// Coming back to the list (Enter alone at "A: ") keeps the students typed before.
TEST_F(StudentList, ANewClassHasNoAssignmentsAndKeepsTheNamesHeld) {
  record().assignment_count = 3;
  set_roster({"OLD ONE", "OLD TWO"});
  keys({"\r\r\r", keys::kDown, kF1, "Y"});
  enter_list();
  EXPECT_EQ(record().assignment_count, 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"OLD ONE", "OLD TWO"}));
}

TEST_F(StudentList, AddingAStudentGivesNwInEveryAssignmentAndARandomTag) {
  set_roster({"ADAMS", "BAKER"});
  record().assignment_count = 4;
  // run_from() reports the end of the keys as an exit code, where run_out_of_keys() expects the
  // exception. The next call starts the screen from its beginning, so the whole entry is typed
  // there.
  EXPECT_EQ(run_from(&setup::add_one_student), kExitInputEnded);  // waiting for the name
  EXPECT_EQ(row(7).substr(0, 62),
            "         Enter name (last name first). NO SPACES IN LAST NAME.");
  EXPECT_EQ(attr(7, 10), make_attr(kSetupHighlight, kSetupBg));
  EXPECT_EQ(hc.console.row(), 8);
  EXPECT_EQ(hc.console.col(), 31);
  type("NEW, STUDENT \"NED\"\r10\r555-0100\r");
  EXPECT_EQ(run_from(&setup::add_one_student), kExitInputEnded);  // at the student-list menu
  EXPECT_EQ(record().student_count, 3);
  EXPECT_EQ(student(3).name, "NEW, STUDENT \"NED\"");
  EXPECT_EQ(student(3).grade_level, 10);
  EXPECT_EQ(student(3).id, "555-0100");
  EXPECT_EQ(student(3).tag, "ABC");  // from the fixture's numbers 0, .04, .08
  // A mark is set for each assignment counted when the student joins, so assignment_count must be
  // right before the call.
  for (int a = 1; a <= 4; ++a) EXPECT_EQ(record().grades[3][a], "nw");
  EXPECT_EQ(text_at(6, 25, 22), "1.     See class list.");
}

// The "nw" marks keep the assignments given before the student joined out of every average:
// with a 90 and an 80 given after in the two categories, his average is 85 under each
// grading option.
TEST_F(StudentList, AStudentAddedLaterIsAveragedOnlyOnHisOwnGrades) {
  set_roster({"ADAMS"});
  record().category_count = 2;
  record().categories[1] = {0.5f, "Tests"};
  record().categories[2] = {0.5f, "Quizzes"};
  record().assignment_count = 4;
  // Assignments 1 and 2 belong to Tests, 3 and 4 to Quizzes, so each category holds two marks the
  // new student must not be charged for.
  for (int a = 1; a <= 4; ++a) {
    record().assignments[a] = {"A" + std::to_string(a), a <= 2 ? "1" : "2"};
    record().grades[1][a] = "70";
  }
  type("NEW\r9\r1\r");
  EXPECT_EQ(run_from(&setup::add_one_student), kExitInputEnded);
  // Raised only after the student has joined, so assignments 5 and 6 carry no "nw" for him. The
  // result is .5 * 90 + .5 * 80 = 85; were the marks counted as zeros, Tests alone would fall to
  // 90 / 3 = 30.
  record().assignment_count = 6;
  record().assignments[5] = {"Test 3", "1"};
  record().assignments[6] = {"Quiz 3", "2"};
  record().grades[1][5] = record().grades[1][6] = "70";
  record().grades[2][5] = "90";
  record().grades[2][6] = "80";
  for (int option = 1; option <= 4; ++option) {
    record().grading_option = option;
    calculate_averages(record(), false);
    EXPECT_FLOAT_EQ(record().overall_average(2), 85) << option;
  }
}

TEST_F(StudentList, ANameOutsideAToZzzAddsNobody) {
  // The empty name, "1", the blank and "." sort before "A", and "{" sorts after the letters.
  // "zzzz" is past "ZZZ" whether it is compared as typed or in capitals.
  for (const std::string name : {"", "1ABC", " ABC", ".", "{ABC", "zzzz"}) {
    set_roster({"ADAMS"});
    // No grade or ID is scripted: the name is refused as soon as it is entered, and the screen
    // goes on to the student-list menu.
    type(name + "\r");
    EXPECT_EQ(run_from(&setup::add_one_student), kExitInputEnded);
    EXPECT_EQ(record().student_count, 1) << name;
    EXPECT_EQ(text_at(6, 25, 22), "1.     See class list.") << name;
  }
}

TEST_F(StudentList, AFullClassKeepsItsStudentsAndReturnsToTheStudentListMenu) {
  // 90 is where adding stops, and 100 is a class already above that limit; neither may be cut down
  // or grow. The two refusals together make the two pauses and two beeps checked below.
  for (int count : {90, 100}) {
    record().student_count = count;
    EXPECT_EQ(run_from(&setup::add_one_student), kExitInputEnded);
    EXPECT_EQ(record().student_count, count);
    EXPECT_EQ(text_at(6, 25, 22), "1.     See class list.");
  }
  EXPECT_EQ(pauses, 2);
  EXPECT_EQ(hc.backend.beeps(), 2);
}

}  // namespace
}  // namespace tally::testing
