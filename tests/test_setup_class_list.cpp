// Setup's disk question (menu choice 1) and its class list (menu choices 2 and 3).
#include <string>
#include <vector>

#include "test_setup_fixture.h"

namespace tally::testing {
namespace {

using setup::SetupMode;
using DiskQuestion = SetupTest;
using SetupClassList = SetupTest;

// A roster and a category left from a class handled earlier in the run.
void hold_earlier_class(setup::Setup& s) {
  // Students, assignments and categories are numbered from 1 here, while letter_minimum starts at
  // 0. The roster and grades have to be gone after the disk question; the category and the
  // minimums have to survive it.
  s.record.student_count = 2;
  s.record.students[1] = Student{"OLD, ONE", 9, "1", "A", "XYZ"};
  s.record.students[2] = Student{"OLD, TWO", 9, "2", "", "QRS"};
  s.record.assignment_count = 1;
  s.record.grades[1][1] = "90";
  s.record.category_count = 1;
  s.record.categories[1] = Category{1, "Tests"};
  s.record.letter_minimum = {91.5f, 81.5f, 71.5f, 61.5f};
}

// The directory is filled in memory beforehand, so an empty one at the end shows that "&" cleared
// it, not merely that nothing was read.
TEST_F(DiskQuestion, AmpersandStartsAnEmptyDirectoryEvenAfterOneWasRead) {
  setup->directory = {{"MATH.3", "1"}, {"HIST.5", "2"}};
  hold_earlier_class(*setup);
  // "&" acts as a single key, without Enter. The run ends when the keys are used up, which leaves
  // the class name prompt on the screen to be checked.
  type("1&");
  run();
  EXPECT_TRUE(setup->directory.empty());
  EXPECT_EQ(setup->setup_mode, SetupMode::kFreshDisk);
  EXPECT_EQ(setup->record.student_count, 0);
  // The slot itself is compared, since a count of 0 alone would not show that the old student was
  // wiped.
  EXPECT_EQ(setup->record.students[1], Student{});
  EXPECT_EQ(setup->record.assignment_count, 0);
  // What a new class is asked to confirm stays.
  EXPECT_EQ(setup->record.categories[1].title, "Tests");
  EXPECT_EQ(setup->record.letter_minimum[0], 91.5f);
  EXPECT_EQ(text_at(5, 28, 18), " ENTER CLASS NAME ");
}

// Unlike "&", Enter reads B's FILENAME, and the mode becomes kNewClass instead of kFreshDisk. The
// directory counts from 0, so HIST, class 2 on the screen, is directory[1].
TEST_F(DiskQuestion, EnterReadsTheDirectoryEmptiesTheRosterAndAddsTheClassToIt) {
  hold_earlier_class(*setup);
  type("1\r");
  run();
  EXPECT_EQ(setup->setup_mode, SetupMode::kNewClass);
  ASSERT_EQ(setup->directory.size(), 2u);
  EXPECT_EQ(setup->directory[1], (ClassEntry{"HIST.5", "2"}));
  EXPECT_EQ(setup->record.student_count, 0);
  EXPECT_EQ(setup->record.students[2].name, "");
  EXPECT_EQ(text_at(5, 28, 18), " ENTER CLASS NAME ");
}

TEST_F(DiskQuestion, ADiskWithoutClassesGoesOnOnlyWithNine) {
  // The directory file exists but counts no classes, which is a different case from a missing
  // file.
  dir.write("B/FILENAME", " 0 \r\n");
  type("1\rx");
  run();
  EXPECT_EQ(text_at(5, 7, 24), "If this is a NEW (FORMAT") << "any other key asks again";
  // The second run enters the question afresh: Enter reads the empty list again, and only then
  // does "9" answer the prompt that "x" could not pass.
  type("\r9");
  run_from(&setup::disk_question);
  EXPECT_EQ(text_at(5, 28, 18), " ENTER CLASS NAME ");
  EXPECT_EQ(setup->setup_mode, SetupMode::kNewClass);
}

TEST_F(DiskQuestion, StarGoesBackToTheMenu) {
  type("1*");
  run();
  EXPECT_EQ(text_at(5, 20, 26), "1.  Initialize a new class");
}

TEST_F(SetupClassList, ListsTheClassesAndChoosesOneByNumber) {
  type("3");
  run();
  EXPECT_EQ(text_at(4, 1, 22), "      CLASSES ON DISK.");
  // Six blanks come before the title, so column 7 is the "C" of "CLASSES".
  EXPECT_EQ(attr(4, 7), make_attr(kSetupSecondHighlight, kSetupBg));
  // The entry {"MATH.3", "1"} is taken apart for display: the period is what follows the dot, and
  // the dot stays with the name.
  EXPECT_EQ(text_at(5, 1, 28), " 1 . PERIOD 3 MATH., TERM 1 ");
  EXPECT_EQ(text_at(6, 1, 28), " 2 . PERIOD 5 HIST., TERM 2 ");
  EXPECT_EQ(text_at(1, 30, 30), "<*> ESCAPE  <#> DELETE CLASS  ");
  EXPECT_EQ(attr(1, 30), make_attr(kSetupHighlight, kSetupBg));
  EXPECT_EQ(text_at(2, 30, 23), "ENTER NUMBER OF CLASS  ");
  EXPECT_EQ(setup->saved_directory_count, 2);
  EXPECT_EQ(setup->setup_mode, SetupMode::kExistingClass);

  // The first run stopped at the number prompt, so this one draws the list again and answers it.
  // Class numbers start at 1: "2" is HIST.5, and its first student proves that the file was loaded
  // too.
  type("2\r");
  run_from(&setup::class_list);
  EXPECT_EQ(setup->current_class, 2);
  EXPECT_TRUE(setup->class_loaded);
  EXPECT_EQ(setup->record.students[1].name, "LOPEZ, ISABELLA");
}

TEST_F(SetupClassList, NumbersOutsideTheListAreIllegal) {
  // With two classes, 0 and 3 lie just outside the range; the others are a letter, no entry at all
  // and a negative number.
  for (const char* answer : {"0\r", "3\r", "x\r", "\r", "-1\r"}) {
    SCOPED_TRACE(answer);
    TestSetup t;
    t.type(std::string("3") + answer);
    t.run();
    EXPECT_EQ(t.text_at(3, 45, 14), "ILLEGAL ENTRY.");
    EXPECT_EQ(t.attr(3, 45), make_attr(kSetupHighlight, kSetupBg));
    EXPECT_EQ(t.hc.backend.beeps(), 2);  // the start-up's and the refusal's
    EXPECT_EQ(t.setup->current_class, 0);
  }
}

// HIST is entry 2 of 3. Once it is deleted, ART moves from number 3 to 2, the count drops to 2 and
// the third row of the list is blanked, while FILENAME keeps all three.
TEST_F(SetupClassList, DeletingAnEntryMovesTheLaterOnesUpInMemoryOnly) {
  dir.write("B/FILENAME", " 3 \r\nMATH.3,1\r\nHIST.5,2\r\nART.7,1\r\n");
  type("3#\r2\r");
  run();
  ASSERT_EQ(setup->directory.size(), 2u);
  EXPECT_EQ(setup->directory[1], (ClassEntry{"ART.7", "1"}));
  EXPECT_EQ(setup->saved_directory_count, 2);
  EXPECT_EQ(text_at(6, 1, 27), " 2 . PERIOD 7 ART., TERM 1 ");
  EXPECT_EQ(text_at(7, 1, 10), std::string(10, ' '));
  EXPECT_EQ(dir.read("B/FILENAME"), " 3 \r\nMATH.3,1\r\nHIST.5,2\r\nART.7,1\r\n");

  type("#*\r");  // "*" at the delete prompt keeps the list as it is
  type("#9\r");  // a number outside the list is illegal
  // Entering the list reads FILENAME again. The deletion was never written there, so HIST is back
  // and the directory holds three entries.
  run_from(&setup::class_list);
  EXPECT_EQ(setup->directory.size(), 3u) << "the list is read again";
  EXPECT_EQ(text_at(3, 45, 14), "ILLEGAL ENTRY.");
}

TEST_F(SetupClassList, PlacesEntriesInTwoColumnsAndPagesAfterForty) {
  std::string directory = " 45 \r\n";
  for (int i = 1; i <= 45; ++i) directory += "C" + std::to_string(i) + ".1,1\r\n";
  dir.write("B/FILENAME", directory);
  type("3");
  run();
  // The first column takes 19 entries in rows 5 to 23, the second 21 in rows 5 to 25, which makes
  // 40 a page. Entry 20 therefore opens the second column and 41 the next page.
  EXPECT_EQ(text_at(23, 1, 13), " 19 . PERIOD ");
  EXPECT_EQ(text_at(5, 40, 13), " 20 . PERIOD ");
  EXPECT_EQ(text_at(25, 40, 13), " 40 . PERIOD ");
  type("+\r");
  run_from(&setup::class_list);
  EXPECT_EQ(text_at(5, 1, 13), " 41 . PERIOD ");
  // Numbers count through the whole directory, not within a page. The disk has no file for class
  // 45, so the test looks only at the choice.
  type("45\r");
  run_from(&setup::class_list);
  EXPECT_EQ(setup->current_class, 45);
}

TEST_F(SetupClassList, StarReturnsToTheMenu) {
  // The list reads a whole line, so "*" needs Enter here, while at the disk question the key alone
  // is enough.
  type("2*\r");
  run();
  EXPECT_EQ(text_at(5, 20, 26), "1.  Initialize a new class");
}

}  // namespace
}  // namespace tally::testing
