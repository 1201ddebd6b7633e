// Loading a chosen class, the new-term screen, the letter-grade minimums and the clearing
// of a new term.
#include <string>
#include <vector>

#include "test_setup_fixture.h"

namespace tally::testing {
namespace {

using setup::SetupMode;
using ClassLoad = SetupTest;
using NewTerm = SetupTest;
using LetterMinimums = SetupTest;

// The grades file lists the grades assignment by assignment, but grades is indexed by student
// first: "m-", the second grade under Homework 1, ends up in grades[2][1].
TEST_F(ClassLoad, LoadsTheMainFileAndTheGradesFile) {
  type("21\r");  // menu "2", class 1 (MATH.3 term 1)
  run();
  const ClassRecord& record = setup->record;
  EXPECT_TRUE(setup->class_loaded);
  EXPECT_EQ(record.student_count, 2);
  EXPECT_EQ(record.students[2].tag, "TRB");
  EXPECT_EQ(record.categories[2].title, "Tests");
  EXPECT_EQ(record.assignment_count, 2);
  EXPECT_EQ(record.assignments[2].name, "Test 1, chapter 2");
  EXPECT_EQ(record.grades[2][1], "m-");
  EXPECT_TRUE(shows(12, 25, "MATH., Period 3, Term 1"));
  EXPECT_TRUE(shows(14, 16, "Enter new term, or <Enter> if you are correcting."));
  EXPECT_EQ(attr(14, 16), make_attr(kSetupHighlight, kSetupBg));
}

TEST_F(ClassLoad, AClassWithoutAFirstNameGoesBackToTheClassList) {
  // The main file stops after its header line and a line with one blank, so it opens without an
  // error but yields no student name.
  dir.write("B/HIST.52", " 1 , 1 , 0 , 0 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n \r\n");
  type("32\r");
  run();
  EXPECT_TRUE(
      shows(15, 1, "    Incorrect title, or you have a disk problem. <Enter> to continue."));
  // The message starts with four blanks, so column 5 is its first letter.
  EXPECT_EQ(attr(15, 5), make_attr(setup::kBlack, setup::kWhite));
  EXPECT_EQ(hc.console.border(), setup::kBrightGreen & 7);  // a border takes colours 0-7
  type("\r");
  // This run loads the same class again and meets the same message; the Enter typed above then
  // answers it.
  run_from(&setup::class_load);
  EXPECT_TRUE(shows(4, 1, "      CLASSES ON DISK."));
}

TEST_F(ClassLoad, AMissingClassFileGoesToTheRecoveryAndBackToTheMenu) {
  // FILENAME still lists MATH.3, so the number is accepted and the failure comes only when the
  // class file is opened.
  std::filesystem::remove(dir.path() / "B/MATH.31");
  type("21\r");
  run();
  EXPECT_TRUE(shows(8, 28, "FILE NOT FOUND IN DRIVE B:"));
  type("*");
  // answer_failure goes on from the recovery screen already shown. Starting again at a step would
  // meet the missing file a second time.
  answer_failure();
  EXPECT_TRUE(shows(5, 20, "1.  Initialize a new class"));
}

TEST_F(NewTerm, EnterCorrectsTheClassInPlace) {
  // The second Enter is the answer to the new-term question. It adds no entry, and the minimums
  // shown next are those read from MATH.31.
  type("21\r\r");
  run();
  EXPECT_EQ(setup->setup_mode, SetupMode::kExistingClass);
  EXPECT_EQ(setup->directory.size(), 2u);
  EXPECT_TRUE(shows(12, 1, std::string(25, ' ') + "ARE GRADE MINIMUM VALUES CORRECT? Y/N"));
  EXPECT_TRUE(shows(6, 36, "A = 89.5 "));
  EXPECT_TRUE(shows(9, 36, "D = 59.5 "));
}

TEST_F(NewTerm, ANewTermIsAppendedAfterTheLastEntry) {
  // The term is a single key. Its entry repeats the key "MATH.3" with term "2" and goes to the end
  // of the directory, behind HIST, not next to term 1.
  type("21\r2");
  run();
  EXPECT_EQ(setup->setup_mode, SetupMode::kNewTerm);
  ASSERT_EQ(setup->directory.size(), 3u);
  EXPECT_EQ(setup->directory[2], (ClassEntry{"MATH.3", "2"}));
  EXPECT_TRUE(shows(12, 26, "ARE GRADE MINIMUM VALUES CORRECT? Y/N"));
}

TEST_F(NewTerm, ATermInUseOrOneThatCannotNameAFileIsRefused) {
  dir.write("B/FILENAME", " 4 \r\nMATH.3,1\r\nHIST.5,2\r\nMATH.3,2\r\nMATH.3,T\r\n");
  // A term counts as used only together with its class: "2" is refused because of the MATH.3
  // entry, not because HIST.5 has a term 2. "*" is an ordinary bad key here, while in the fields
  // of a new class it leads to the menu.
  const std::vector<std::pair<Key, std::string>> cases = {
      {"2", " THAT CLASS/TERM HAS ALREADY BEEN USED - RE-ENTER"},
      {"1", " THAT CLASS/TERM HAS ALREADY BEEN USED - RE-ENTER"},
      {"t", " THAT CLASS/TERM HAS ALREADY BEEN USED - RE-ENTER"},  // same files as "T"
      {" ", "          YOU MUST ENTER A TERM.         "},
      {"/", "          YOU MUST ENTER A TERM.         "},
      {"*", "          YOU MUST ENTER A TERM.         "},
      {"\x1b", "          YOU MUST ENTER A TERM.         "},
      {function_key(2), "          YOU MUST ENTER A TERM.         "},
  };
  for (const auto& [key, refusal] : cases) {
    SCOPED_TRACE(::testing::PrintToString(key));
    TestSetup t;
    // Each case runs on a disk of its own, so the four-class list has to be written there before
    // the keys are typed.
    t.dir.write("B/FILENAME", " 4 \r\nMATH.3,1\r\nHIST.5,2\r\nMATH.3,2\r\nMATH.3,T\r\n");
    t.type("21\r");
    t.press(key);
    t.run();
    EXPECT_TRUE(t.shows(14, 13, refusal));
    EXPECT_EQ(t.hc.backend.beeps(), 3);  // start-up, load, refusal
    // The mode and the directory change only when a term is accepted; a refusal must leave both as
    // the load set them.
    EXPECT_EQ(t.setup->setup_mode, SetupMode::kExistingClass);
    EXPECT_EQ(t.setup->directory.size(), 4u);

    t.type("3");  // a free term is taken after a refusal
    t.run_from(&setup::new_term_screen);
    EXPECT_EQ(t.setup->directory.back(), (ClassEntry{"MATH.3", "3"}));
  }
}

TEST_F(NewTerm, AFullDirectoryTakesNoNewTermButTheClassCanBeCorrected) {
  std::string directory = " 100 \r\nMATH.3,1\r\n";
  for (int i = 2; i <= 100; ++i) directory += "C" + std::to_string(i) + ".1,1\r\n";
  dir.write("B/FILENAME", directory);
  // Term 2 of MATH.3 is free in this list, so the refusal can come only from the 100 entries.
  // Enter needs no new entry and still works.
  type("21\r2");
  run();
  EXPECT_TRUE(shows(14, 13, " THE DISK HOLDS 100 CLASSES: <ENTER> TO CORRECT THIS TERM"));
  EXPECT_EQ(setup->directory.size(), 100u);
  type("\r");
  run_from(&setup::new_term_screen);
  EXPECT_EQ(setup->setup_mode, SetupMode::kExistingClass);
  EXPECT_TRUE(shows(12, 26, "ARE GRADE MINIMUM VALUES CORRECT? Y/N"));
}

TEST_F(LetterMinimums, WholeNumbersAreStoredHalfAPointLowerAndFractionsAsTyped) {
  // A whole number is lowered by 0.5, so 80 is stored as 79.5 and a grade of 79.5 still reaches
  // it. 89.7 has a fraction and stays as it is.
  type("89.7\r80\r70\r60\r");
  run_from(&setup::letter_minimums_entry);
  const auto& minimum = setup->record.letter_minimum;
  EXPECT_EQ(minimum[0], 89.7f);
  EXPECT_EQ(minimum[1], 79.5f);
  EXPECT_EQ(minimum[2], 69.5f);
  EXPECT_EQ(minimum[3], 59.5f);
  EXPECT_TRUE(shows(12, 35, "A: ?    89.7 "));
  EXPECT_TRUE(shows(14, 42, " 79.5 "));
  // The F line is built from the stored minimum for D, so it shows 59.5 and not the 60 that was
  // typed.
  EXPECT_TRUE(shows(20, 15, " ANY GRADE LOWER THAN  59.5  WILL BE RECORDED AS 'F'."));
  EXPECT_TRUE(shows(22, 28, "<*> ERROR  <ENTER> TO GO ON."));
  EXPECT_TRUE(shows(6, 6, "ENTER THE LOWEST POSSIBLE NUMERICAL GRADE FOR EACH LETTER GRADE."));
}

TEST_F(LetterMinimums, EnterAloneGoesBackOneLetterAndStarAsksDAgain) {
  // Going back wipes both fields: the 90 after "A: ? ", which starts at column 40, and the whole
  // row of B.
  type("90\r\r");  // Enter alone at "B: "
  run_from(&setup::letter_minimums_entry);
  EXPECT_TRUE(shows(12, 35, "A: ? "));
  EXPECT_TRUE(shows(12, 40, std::string(10, ' ')));
  EXPECT_TRUE(shows(14, 1, std::string(80, ' ')));

  // The entry starts again at A. After four minimums "*" acts as a single key, and 55 then
  // replaces 61 for D and is stored as 54.5.
  type("91\r81\r71\r61\r*55\r");  // "*" at the F line asks D again
  run_from(&setup::letter_minimums_entry);
  EXPECT_EQ(setup->record.letter_minimum[3], 54.5f);
  EXPECT_TRUE(shows(20, 15, " ANY GRADE LOWER THAN  54.5  WILL BE RECORDED AS 'F'."));
}

// Enter alone at "A: " of a loaded class leads back to its new-term screen (a new term
// typed there is dropped again); its assignments and grades stay.
TEST_F(LetterMinimums, EnterAtAOfALoadedClassKeepsItsAssignments) {
  // The keys load class 1, add term 2, answer "n" to the minimums and press Enter alone at A.
  // Going back has to remove the added entry, or typing term 2 again would be refused as used.
  type("21\r2n\r");
  run();
  EXPECT_TRUE(shows(14, 16, "Enter new term, or <Enter> if you are correcting."));
  EXPECT_EQ(setup->directory.size(), 2u);
  EXPECT_EQ(setup->setup_mode, SetupMode::kExistingClass);
  // Assignments are emptied in a separate clearing step, which has not run at this point, so going
  // back loses no grades.
  EXPECT_EQ(setup->record.assignment_count, 2);
  EXPECT_EQ(setup->record.grades[1][1], "95");
  EXPECT_EQ(setup->record.letter_minimum[0], 89.5f) << "the minimum held stays";
}

TEST_F(LetterMinimums, YesAtTheConfirmationKeepsTheMinimums) {
  // The second Enter keeps the term and "y" accepts the minimums, so the entry screen is passed
  // over and the loaded values stand.
  type("21\r\ry");
  run();
  EXPECT_EQ(setup->record.letter_minimum[0], 89.5f);
  EXPECT_FALSE(shows(6, 6, "ENTER THE LOWEST"));
}

TEST_F(NewTerm, ClearingKeepsRosterAndCategoriesAndEmptiesAssignmentsGradesAndConduct) {
  type("21\r2");
  run();
  // The first run stops at the minimums question with the new term already added. The clearing is
  // then started by itself, without the screens that lie between.
  run_from(&setup::new_term_clearing);
  const ClassRecord& record = setup->record;
  // The mode changes from kNewTerm to kFreshDisk with the clearing, while current_class already
  // points to the added entry, number 3.
  EXPECT_EQ(setup->setup_mode, SetupMode::kFreshDisk);
  EXPECT_EQ(setup->current_class, 3);
  EXPECT_EQ(record.student_count, 2);
  // The file gives this student an "A" in the fourth field. Only that field is emptied; name,
  // number and tag move on to the new term.
  EXPECT_EQ(record.students[2], (Student{"BAKER, MARIA", 10, "20417", "", "TRB"}));
  EXPECT_EQ(record.category_count, 2);
  EXPECT_EQ(record.categories[1], (Category{.6f, "Homework"}));
  EXPECT_EQ(record.grading_option, 3);
  EXPECT_EQ(record.noncounting_category[0], 2.f);
  EXPECT_EQ(record.letter_minimum[0], 89.5f);
  EXPECT_EQ(record.assignment_count, 0);
  // The slots are checked as well as the count, up to the last grade of the last student, so that
  // old values cannot reappear when new assignments are added.
  EXPECT_EQ(record.assignments[1], Assignment{});
  EXPECT_EQ(record.grades[1][1], "");
  EXPECT_EQ(record.grades[2][2], "");
}

}  // namespace
}  // namespace tally::testing
