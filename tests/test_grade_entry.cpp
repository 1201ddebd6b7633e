// Grade entry, F2: new and corrected assignments, both modes, finishing, counting again,
// extra credit, the pending count and the way back after a roster change.
#include "support/screen_compare.h"
#include "test_grade_entry_fixture.h"

namespace tally::testing {
namespace {

// These tests script keystrokes into a headless gradebook, run it from grade entry until the keys
// are used up, then look at both the class record and the screen left at that last key wait. A
// script reads as the operator would type it: category, assignment name or number, "A" or "N" for
// the mode, then the keys for each student. Each test starts from a fresh ALGEBRA with two
// students and two assignments, so a new assignment is number 3. Running again within a test goes
// on with the same record, so grades stored by the first run are still there for the second.
class GradeEntry : public OpenAlgebraTest {
 protected:
  // Both numbers count from 1, as on the screen. The reference is to the live record, so each call
  // sees what the last run stored.
  const std::string& grade(int student, int assignment) {
    return record().grades[student][assignment];
  }
};

// Finishing is what brings assignment_count up to the pending count; until then a new assignment
// exists only in pending_assignment_count. "K" is the quick key for 85 and "-" stores "m-", one
// key per student, so the Space after them already answers the check prompt.
TEST_F(GradeEntry, NewAssignmentAlphabeticallyIsCountedWhenFinished) {
  type("1" "Quiz 1  09-12\r" "A");
  type("K" "-");  // ADAMS 85, BAKER missing
  type(" ");      // at "CHECK FOR ERRORS <~>": finishes
  type("x");      // leaves the finishing screen
  run_from(&grade_entry);
  EXPECT_EQ(record().assignment_count, 3);
  EXPECT_EQ(record().pending_assignment_count, 3);
  EXPECT_EQ(record().assignments[3].name, "Quiz 1  09-12");
  EXPECT_EQ(record().assignments[3].category, "1");
  EXPECT_EQ(grade(1, 3), "85");
  EXPECT_EQ(grade(2, 3), "m-");
  EXPECT_EQ(hc.text_at(3, 29, 24), "Enter or correct grades.");
}

// The keys run out on BAKER's line with the assignment unfinished, which is the state a sudden
// stop would leave. ADAMS's 91 must already be in the record, since nothing later gets the chance
// to store it.
TEST_F(GradeEntry, EachGradeIsInTheRecordTheMomentItIsStored) {
  type("2" "Test 2\r" "A" "9" "1" " ");
  run_from(&grade_entry);
  EXPECT_EQ(record().pending_assignment_count, 3);
  EXPECT_EQ(record().assignment_count, 2);  // pending: not counted yet
  EXPECT_EQ(grade(1, 3), "91");
  EXPECT_EQ(hc.text_at(5, 30, 4), "  91");  // " " and the grade in red after the line
  EXPECT_EQ(attr(5, 32), make_attr(kRed, kWindowBg));
  EXPECT_EQ(hc.text_at(6, 1, 32), "  2 BAKER, MARIA                ");  // the new grade is empty
}

// For a new assignment "@" undoes everything: the pending count returns to 2, and slot 3 is blank
// again, including the 85 already stored for ADAMS. A leftover grade there would turn up in the
// next assignment given that slot.
TEST_F(GradeEntry, AtDropsANewAssignmentWhole) {
  type("1" "Quiz 1\r" "A" "K" "@");
  run_from(&grade_entry);
  EXPECT_EQ(record().assignment_count, 2);
  EXPECT_EQ(record().pending_assignment_count, 2);
  EXPECT_EQ(record().assignments[3], Assignment{});
  EXPECT_EQ(grade(1, 3), "");
  EXPECT_EQ(hc.text_at(3, 29, 24), "Enter or correct grades.");
}

// On a correction "@" is no undo. ADAMS's 95 from the disk has become 85 and stays so, while
// BAKER, not reached, keeps "m-".
TEST_F(GradeEntry, AtKeepsGradesStoredIntoAnExistingAssignment) {
  type("1" "1\r" "A" "K" "@");
  run_from(&grade_entry);
  EXPECT_EQ(record().assignment_count, 2);
  EXPECT_EQ(grade(1, 1), "85");
  EXPECT_EQ(grade(2, 1), "m-");
}

// No finishing screen is involved here: the dispatch of the trapped key adopts the pending count,
// so one grade and F1 are enough to make it 3.
TEST_F(GradeEntry, AFunctionKeyAfterOneGradeMakesTheNewAssignmentCount) {
  type("1" "Quiz 1\r" "A" "K");
  press(function_key(1));
  run_from(&grade_entry);
  EXPECT_EQ(record().assignment_count, 3);
  EXPECT_EQ(grade(1, 3), "85");
}

// An entry of one or two characters is read as an assignment number. With two assignments "02"
// means 2, while "3" and "99" are beyond the last one and become names of new assignments. "0",
// "-1", ".5" and the two letters "ab" beep and are asked again; "Lab", at three letters, is a
// name.
TEST_F(GradeEntry, ShortEntriesNameAnAssignmentOrAreRefused) {
  struct Case {
    std::string line;
    int beeps;
    int corrected;  // 0: a new assignment was made
  };
  const Case cases[] = {
      {"1", 0, 1},   {"2", 0, 2},  {"02", 0, 2},  {"0", 1, 0},  {"ab", 1, 0},
      {"-1", 1, 0},  {".5", 1, 0}, {"3", 0, 0},   {"99", 0, 0}, {"Lab", 0, 0},
  };
  for (const Case& c : cases) {
    // Each case gets its own gradebook, because a new assignment made by one case would change
    // which numbers exist for the next.
    OpenAlgebra t;
    const int before = t.beeps();
    t.type("1" + c.line + "\r");
    // A refused entry leaves the prompt waiting, so without this answer the "A" below would be
    // taken as part of an assignment name.
    if (c.beeps > 0) t.type("2\r");  // asked again: correct assignment 2
    t.type("A");
    t.run_from(&grade_entry);
    EXPECT_EQ(t.beeps() - before, c.beeps) << c.line;
    // A refused case ends up correcting assignment 2. Zero still means a new assignment, which
    // takes number 3 and raises the pending count to 3; a correction leaves that count at 2.
    const int expected = c.beeps > 0 ? 2 : c.corrected;
    EXPECT_EQ(t.gb->open_class.grade_entry.assignment, expected == 0 ? 3 : expected) << c.line;
    EXPECT_EQ(t.record().pending_assignment_count, expected == 0 ? 3 : 2) << c.line;
    if (expected == 0) {
      EXPECT_EQ(t.record().assignments[3].name, c.line);
    }
  }
}

// The class is filled to its limit of 50 by adding 48 assignments to the two on the disk. The
// refusal must leave the counts and the assignments as they were and keep the prompt open for a
// number.
TEST_F(GradeEntry, AFiftyFirstAssignmentIsRefused) {
  for (int a = 3; a <= 50; ++a) add_assignment("Quiz", "1", {"80", "70"});
  // This is a copy, not a reference, so that it still holds the state before the run when the two
  // are compared.
  const ClassRecord before = record();
  const int beeps_before = beeps();
  type("1" "Quiz 51\r");
  run_from(&grade_entry);
  EXPECT_EQ(beeps() - beeps_before, 1);
  EXPECT_EQ(hc.text_at(20, 1, 71),
            "  THE CLASS HOLDS 50 ASSIGNMENTS, NO MORE. ENTER A NUMBER TO CORRECT.  ");
  EXPECT_EQ(record().assignment_count, 50);
  EXPECT_EQ(record().pending_assignment_count, 50);
  EXPECT_EQ(record().assignments, before.assignments);
  type("1" "7\r" "A" "Q");  // a correction is still taken
  run_from(&grade_entry);
  EXPECT_EQ(grade(1, 7), "10");
}

// "*" goes straight to the finishing screen without a grade being typed, and "+" there asks for a
// second copy, which would be number 51.
TEST_F(GradeEntry, CountingAgainAtFiftyIsRefused) {
  for (int a = 3; a <= 50; ++a) add_assignment("Quiz", "1", {"80", "70"});
  const int before = beeps();
  type("1" "5\r" "A" "*" "+");
  run_from(&grade_entry);
  EXPECT_EQ(hc.text_at(12, 12, 58), "THE CLASS HOLDS 50 ASSIGNMENTS: NO ROOM TO COUNT IT AGAIN.");
  EXPECT_EQ(beeps() - before, 1);
  EXPECT_EQ(record().pending_assignment_count, 50);
  EXPECT_EQ(record().assignments[50].name, "Quiz");
}

TEST_F(GradeEntry, StarInEntryByNameMarksOnlyTheGradesNeverEntered) {
  // An empty grade was never entered, whereas " nw" with its leading blank was. Only the first
  // kind may be filled in by "*".
  record().grades[1][1] = "";
  record().grades[2][1] = " nw";
  type("1" "1\r" "N" "a" "K" "*" "x");  // a correction: ADAMS 85, BAKER left alone
  run_from(&grade_entry);
  EXPECT_EQ(grade(1, 1), "85");
  EXPECT_EQ(grade(2, 1), " nw");
  // A new assignment: the student not entered gets "m-".
  type("1" "Lab\r" "N" "B" "O" "*");
  // This run starts from the record the first one left. That one was a correction, so "Lab"
  // becomes assignment 3; BAKER gets 90, and ADAMS, never called up, is marked "m-".
  run_from(&grade_entry);
  EXPECT_EQ(grade(1, 3), "m-");
  EXPECT_EQ(grade(2, 3), "90");
}

// "X2" asks for extra credit in category 2. The stored code is that number plus the count of
// categories, 2 + 2 = 4, written with a leading blank, and the category's title goes into the
// name. The average is of points, (5 + 3) / 2 = 4.
TEST_F(GradeEntry, ExtraCreditAssignment) {
  type("X2" "Bonus\r" "A" "5\r" "3\r" " ");
  run_from(&grade_entry);
  EXPECT_EQ(record().assignments[3].name, "Extra 2. Tests, Bonus");
  EXPECT_EQ(record().assignments[3].category, " 4");
  EXPECT_EQ(record().pending_assignment_count, 3);
  EXPECT_EQ(hc.text_at(18, 30, 20), "CLASS AVERAGE =  4  ");
  EXPECT_EQ(hc.row(19), std::string(80, ' '));  // no distribution
  EXPECT_EQ(hc.row(20), std::string(80, ' '));
}

TEST_F(GradeEntry, ExtraCreditCodeAsSaved) {
  type("X1" "Bonus\r" "A" "5\r" "3\r" " " "x");
  press(function_key(10));
  type("N");
  run_from(&grade_entry);
  const std::string grades = dir.read("B/ALGEBRA.31G");
  // The comparison runs from the extra credit name to the end of the file, so it also proves that
  // nothing follows the two grades. The code keeps its leading blank on the disk, unlike the plain
  // "1" of an ordinary assignment.
  EXPECT_EQ(grades.substr(grades.find("Extra")), "Extra 1. Homework, Bonus\r\n 3\r\n5\r\n3\r\n");
}

// In the first run Enter at the name prompt keeps the old name, so assignment 4 equals 3 in name
// and category, and the grades 90 and 50 are copied too.
TEST_F(GradeEntry, CountingAgainMakesASecondIdenticalAssignment) {
  type("2" "Test 2\r" "A" "O" "T" " " "+" "\r");
  run_from(&grade_entry);
  EXPECT_EQ(record().assignment_count, 4);
  EXPECT_EQ(record().assignments[4], record().assignments[3]);
  EXPECT_EQ(grade(1, 4), "90");
  EXPECT_EQ(grade(2, 4), "50");
  // The same key has two meanings here. The first two "+" are typed on student lines and store
  // "nw"; the third, after Space has finished the entry, asks to count assignment 4 again. The
  // copy therefore holds "nw" and takes the newly typed name.
  type("2" "4\r" "A" "+" "+" " " "+" "Test 2 again\r");
  run_from(&grade_entry);
  EXPECT_EQ(record().assignment_count, 5);
  EXPECT_EQ(record().assignments[5].name, "Test 2 again");
  EXPECT_EQ(record().assignments[5].category, "2");
  EXPECT_EQ(grade(1, 5), "nw");
}

// Going back to a student overwrites the grade, 85 becoming 90, and does not disturb the place
// reached: the next quick key still goes to BAKER. The two beeps are for 0 and 3, both outside a
// class of two.
TEST_F(GradeEntry, WhichStudentTakesOnlyANumberInTheClass) {
  const int before = beeps();
  type("1" "Quiz\r" "A" "K");  // ADAMS 85; BAKER is current
  type("^" "0 " "3 " "1 ");    // 0 and 3 are refused
  type("9" "0" " ");           // ADAMS corrected to 90
  type("L");                   // back at BAKER: 95
  run_from(&grade_entry);
  EXPECT_EQ(beeps() - before, 2);
  EXPECT_EQ(grade(1, 3), "90");
  EXPECT_EQ(grade(2, 3), "95");
  EXPECT_EQ(hc.text_at(24, 45, 20), "CHECK FOR ERRORS <~>");
}

// "~" reopens the entry instead of finishing it, so "^" works again. ADAMS's 85 is replaced by
// "m-", and BAKER's 95 must survive being made current once more.
TEST_F(GradeEntry, CheckForErrorsGoesBackToTheLastStudent) {
  type("1" "Quiz\r" "A" "K" "L");
  type("~" "^" "1 " "-" "*" "x");  // back, then "WHICH STUDENT?" for ADAMS
  run_from(&grade_entry);
  EXPECT_EQ(grade(1, 3), "m-");
  EXPECT_EQ(grade(2, 3), "95");
  EXPECT_EQ(record().assignment_count, 3);
}

// Leaving an empty line with the Up key stores "m-" on the way out, just as Space would. From
// student 1 the move wraps to the last student.
TEST_F(GradeEntry, UpAndDownMoveRoundTheRoster) {
  type("1" "Quiz\r" "A");
  press(keys::kUp);  // ADAMS "m-", then the last student: BAKER
  type("K");
  run_from(&grade_entry);
  EXPECT_EQ(grade(1, 3), "m-");
  EXPECT_EQ(grade(2, 3), "85");
}

// "K" went to ADAMS and moved on, so BAKER is current when "?" is pressed and the screen is about
// BAKER.
TEST_F(GradeEntry, QuestionMarkShowsTheGradeScreenWithTheAssignmentBeingEntered) {
  type("1" "Quiz\r" "A" "K" "?");
  run_from(&grade_entry);
  EXPECT_EQ(hc.text_at(7, 1, 10), "Grades for");
  EXPECT_EQ(hc.text_at(9, 1, 5), "BAKER");
  EXPECT_EQ(hc.text_at(12, 1, 3), "m- ");  // Homework 1 and the new Quiz, still empty
  type(" " "J");  // back to entry, which goes on after BAKER
  run_from(&grade_entry_resume);
}

// Neither the letter without a match nor the digit typed where an initial is expected makes a
// sound. Both leave the prompt ready, and a small letter finds a name as well as a capital.
TEST_F(GradeEntry, EntryByNameFindsStudentsByTheirInitial) {
  const int before = beeps();
  type("2" "Test 2\r" "N");
  type("q");          // no name begins with Q
  type("b" "8" "0" "\r");
  type("1");          // before "A": ignored
  run_from(&grade_entry);
  EXPECT_EQ(beeps(), before);
  EXPECT_EQ(grade(2, 3), "80");
  EXPECT_EQ(hc.text_at(1, 20, 37), "         Enter first letter of studen");
  EXPECT_EQ(hc.text_at(4, 1, 34), "FINISHED WITH Test 2 PRESS <*>    ");
}

TEST_F(GradeEntry, NoNamesMessage) {
  type("2" "Test 2\r" "N" "q");
  run_from(&grade_entry);
  EXPECT_EQ(hc.text_at(1, 20, 40), "    NO NAMES BEGIN WITH q IN THIS CLASS.");
  EXPECT_EQ(hc.text_at(2, 17, 47), "  Enter the first letter of name or <*> to end.");
}

// The search follows student numbers, not the alphabet, and passes over BAKER: 1, 3, 4, then round
// again. Going back from 1 therefore reaches 4, where 95 replaces the 85. Moving past ADAMS and
// ABBOTT must store nothing, not even "m-".
TEST_F(GradeEntry, NextAndPreviousStudentOfTheSameInitial) {
  record().student_count = 4;
  record().students[3].name = "ABBOTT, LEE";
  record().students[4].name = "ALVAREZ, ROSA";
  type("1" "Quiz\r" "N" "A");  // ADAMS
  type("Z" "Z" "K");           // ABBOTT, then ALVAREZ: 85
  type("a" "<" "L");           // ADAMS, back round to ALVAREZ: 95
  run_from(&grade_entry);
  EXPECT_EQ(grade(4, 3), "95");
  EXPECT_EQ(grade(1, 3), "");
  EXPECT_EQ(grade(3, 3), "");
}

TEST_F(GradeEntry, LongNamesAreCutOnTheScreenOnly) {
  record().students[1].name = "OKONKWO-BRATHWAITE, CHRISTOPHER";
  type("1" "Quiz\r" "A");
  run_from(&grade_entry);
  EXPECT_EQ(hc.text_at(5, 1, 32), "  1 OKONKWO-BRATHWAITE, CHRI    ");
  EXPECT_EQ(record().students[1].name, "OKONKWO-BRATHWAITE, CHRISTOPHER");
}

TEST_F(GradeEntry, LinesOfAClassOf45) {
  record().student_count = 45;
  for (int s = 1; s <= 45; ++s) {
    record().students[s].name = "STUDENT " + std::to_string(s);
    for (int a = 1; a <= 2; ++a) record().grades[s][a] = "80";
  }
  type("1" "Quiz\r" "A");
  // Each "K" completes one line, so 45 of them reach the check prompt exactly, with no key left to
  // answer it.
  type(std::string(45, 'K'));
  run_from(&grade_entry);
  EXPECT_EQ(hc.backend.tones(), 2);  // lines 20 and 39
  // Lines 39 to 45 went to row 24, the screen scrolling up a row for each: 7 rows in all.
  EXPECT_EQ(hc.text_at(24, 1, 16), " 45 STUDENT 45  ");
  EXPECT_EQ(hc.text_at(23, 1, 16), " 44 STUDENT 44  ");
  EXPECT_EQ(hc.text_at(16, 1, 16), " 19 STUDENT 19  ");   // row 23 before the scrolling
  EXPECT_EQ(hc.text_at(16, 40, 16), " 38 STUDENT 38  ");
  EXPECT_EQ(hc.text_at(1, 40, 16), " 23 STUDENT 23  ");   // row 8 before
  EXPECT_EQ(hc.text_at(24, 45, 20), "CHECK FOR ERRORS <~>");
  for (int s = 1; s <= 45; ++s) EXPECT_EQ(grade(s, 3), "85") << s;
}

TEST_F(GradeEntry, AFunctionKeyDuringEntryComesBackToTheSameAssignment) {
  type("1" "1\r" "A" "Q");  // ADAMS: 10
  // F6 does not record itself as the operation to resume, so the resume point set by grade entry
  // is still there when it ends.
  press(function_key(6));
  run_from(&grade_entry);
  EXPECT_EQ(gb->open_class.current_operation, kOperationGradeEntryResume);
  type("W");  // back at BAKER, assignment 1: 20
  run_from(&resume_current_operation);
  EXPECT_EQ(hc.text_at(1, 19, 27), "Enter grades for Homework 1");
  EXPECT_EQ(grade(1, 1), "10");
  EXPECT_EQ(grade(2, 1), "20");
}

TEST_F(GradeEntry, ResumeOfAnAssignmentDeletedMeanwhileStartsAfresh) {
  type("1" "Quiz\r" "A" "Q");
  press(function_key(6));
  run_from(&grade_entry);
  EXPECT_EQ(record().assignment_count, 3);
  record().assignment_count = 2;  // deleted
  // The pending count has to come down as well. Resuming raises assignment_count to the pending
  // count, so a leftover 3 would bring the deleted assignment back.
  record().pending_assignment_count = 2;
  run_from(&resume_current_operation);
  EXPECT_EQ(hc.text_at(3, 29, 24), "Enter or correct grades.");
}

TEST_F(GradeEntry, AtOnTheFinishingScreenWithAKeyWaitingTakesItAsTheCategory) {
  type("1" "1\r" "A" "*" "@" "t");
  run_from(&grade_entry);
  // The category screen took "T" (Tests): the assignment prompt follows its list.
  EXPECT_EQ(hc.text_at(2, 25, 5), "Tests");
  EXPECT_EQ(hc.text_at(4, 4, 22), "2. Test 1, chapter 2  ");
}

// Numbers run through the whole class, not the category, so the list shows 1 and 3, and the next
// new one is 5. The extra credit assignment has code " 3", not "1", and so is not listed under
// Homework.
TEST_F(GradeEntry, AssignmentListOfTheCategory) {
  add_assignment("Homework 2", "1", {"70", "80"});
  add_assignment("Extra 1. Homework, bonus", " 3", {"5", "5"});
  type("1");
  run_from(&grade_entry);
  EXPECT_EQ(hc.text_at(2, 25, 8), "Homework");
  EXPECT_EQ(hc.text_at(4, 4, 20), "1. Homework 1  09-05");
  EXPECT_EQ(hc.text_at(5, 4, 13), "3. Homework 2");
  EXPECT_EQ(hc.text_at(6, 4, 3), "   ");
  EXPECT_EQ(attr(4, 4), make_attr(kHighlight, kWindowBg));
  EXPECT_EQ(hc.text_at(20, 1, 80),
            "  Enter assignment # 5 name and date, OR NUMBER of assignment to be corrected.  ");
}

// A title or name from a damaged file stays on its row and leaves the rows below alone.
TEST_F(GradeEntry, LongTitlesAndNamesStayOnTheirRow) {
  record().categories[1].title = std::string(200, 'T');
  record().assignments[1].name = std::string(200, 'N');
  type("1");
  run_from(&grade_entry);
  // From column 25 to the edge at column 80 there is room for 56 characters. The blank row below
  // shows that the rest was cut and did not wrap.
  EXPECT_EQ(hc.text_at(2, 25, 56), std::string(56, 'T'));
  EXPECT_EQ(hc.row(3), std::string(80, ' '));
  type("1" "1\r" "A" "*" "+");
  run_from(&grade_entry);
  EXPECT_EQ(hc.text_at(14, 25, 56), std::string(56, 'N'));
  EXPECT_EQ(hc.row(15), std::string(80, ' '));
}

TEST_F(GradeEntry, APrinterFailureAtAHardCopyLosesNoGrade) {
  // The first attempt to open the printer fails. The "*" on the grade screen is what asks for the
  // hard copy.
  env.add_fault({FakeOp::kOpen, 1, EIO, "LPT1"});
  type("1" "Quiz\r" "A" "K" "?" "*");
  run_from(&grade_entry);
  EXPECT_EQ(hc.text_at(8, 28, 14), "CHECK PRINTER.");
  EXPECT_EQ(hc.text_at(1, 25, 8), " 25  20 ");
  EXPECT_EQ(grade(1, 3), "85");
  EXPECT_EQ(record().pending_assignment_count, 3);
  type("*");  // back to the main menu, nothing reloaded
  // The failure is still pending, so the new key has to go to the recovery screen; starting again
  // from an operation would pass it by.
  answer_failure();
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
  // The quiz was never saved, so a reload from the disk would have lost this grade.
  EXPECT_EQ(grade(1, 3), "85");
}

TEST_F(GradeEntry, AlphabeticalScreen) {
  type("1" "Quiz 1  09-12\r" "A" "K");
  run_from(&grade_entry);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "grade_entry_alphabetical"));
}

TEST_F(GradeEntry, ByNameScreen) {
  type("1" "Quiz 1  09-12\r" "N" "b");
  run_from(&grade_entry);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "grade_entry_by_name"));
}

// The five grades are 95, "m-", 60, "nw" and 85, a mix of numbers and both marks. Enter at the
// check prompt finishes just as Space does.
TEST_F(GradeEntry, FinishingScreen) {
  record().student_count = 5;
  // The empty first entry lines the array up with student numbers, which start at 1. The first two
  // names are already in the class.
  const char* names[] = {"", "ADAMS, JOHN", "BAKER, MARIA", "CHEN, WEI", "DIAZ, ANA", "EVANS, TOM"};
  for (int s = 3; s <= 5; ++s) record().students[s].name = names[s];
  type("1" "Quiz 1  09-12\r" "A" "L" "-" "Y" "+" "K" "\r");
  run_from(&grade_entry);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "grade_entry_finishing"));
}

}  // namespace
}  // namespace tally::testing
