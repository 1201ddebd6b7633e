// What a setup save writes: the five files in setup's layout, byte for byte, the directory
// chosen by how the class came about, `personal`, and a failed save.
#include <cerrno>
#include <string>

#include "common/class_file.h"
#include "test_setup_fixture.h"

namespace tally::testing {
namespace {

using setup::SetupMode;
using SetupSave = SetupTest;

// The two students and two categories typed for the new class ALG_2, period 3, term 1.
void type_the_new_class(setup::Setup& s) {
  ClassRecord& record = s.record;
  record.grading_option = 3;
  record.category_count = 2;
  record.categories[1] = Category{.5f, "Tests"};
  record.categories[2] = Category{.5f, "Quizzes, oral"};
  record.student_count = 2;
  record.students[1] = Student{"SMITH JOHN", 9, "555-1234", "", ""};
  record.students[2] = Student{"JONES, ANN", 10, ".", "", ""};
  record.letter_minimum = {89.5f, 79.5f, 69.5f, 59.5f};
}

const std::string kAlgMain =
    " 3 , 2 , 2 , 0 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    " \r\n"
    "SMITH JOHN\r\n 9 \r\n555-1234\r\n \r\n \r\n"
    "JONES, ANN\r\n 10 \r\n.\r\n \r\n \r\n"
    " .5           Tests\r\n"
    " .5           \"Quizzes, oral\"\r\n";

TEST_F(SetupSave, ANewClassOnADiskWithTwoClassesIsTheThirdEntry) {
  type("1\rALG 2\r31y");
  run();
  type_the_new_class(*setup);
  run_from(&setup::save_then_setup_menu);

  EXPECT_EQ(dir.read("B/FILENAME"), " 3 \r\nMATH.3,1\r\nHIST.5,2\r\nALG_2.3,1\r\n");
  EXPECT_EQ(dir.read("B/ALG_2.31"), kAlgMain);
  EXPECT_EQ(dir.read("B/ALG_2.31g"), "");
  EXPECT_EQ(dir.read("B/sets"), kSetupSets);
  EXPECT_EQ(dir.read("B/personal"), kSetupPersonal);
  EXPECT_EQ(dir.read("B/MATH.31"), kMathMain);
  EXPECT_TRUE(shows(5, 20, "1.  Initialize a new class")) << "\"6\" goes on at the setup menu";
}

TEST_F(SetupSave, AnExistingClassIsSavedWithTheDirectoryTheClassListLeft) {
  dir.write("B/FILENAME", " 3 \r\nMATH.3,1\r\nHIST.5,2\r\nART.7,1\r\n");
  type("3#\r3\r1\r");  // menu "3", delete entry 3, choose class 1
  run();
  ASSERT_EQ(setup->current_class, 1);
  setup->record.students[1].conduct = "B";
  run_from(&setup::save_then_student_list);

  EXPECT_EQ(dir.read("B/FILENAME"), kSetupDirectory);
  std::string main = kMathMain;
  main.replace(main.find("20411\r\n \r\n"), 10, "20411\r\nB\r\n");
  EXPECT_EQ(dir.read("B/MATH.31"), main);
  EXPECT_EQ(dir.read("B/MATH.31g"), kMathGrades);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "B/MATH.31G")) << "the existing name is kept";
}

TEST_F(SetupSave, ANewTermIsWrittenBesideTheTermItCameFrom) {
  type("21\r2y");  // menu "2", class 1, new term 2, minimums kept
  run();
  run_from(&setup::new_term_clearing);
  run_from(&setup::save_then_student_list);

  EXPECT_EQ(dir.read("B/FILENAME"), " 3 \r\nMATH.3,1\r\nHIST.5,2\r\nMATH.3,2\r\n");
  EXPECT_EQ(dir.read("B/MATH.32"),
            " 3 , 2 , 2 , 0 , 2 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
            " \r\n"
            "ADAMS, JOHN\r\n 9 \r\n20411\r\n \r\nKQW\r\n"
            "BAKER, MARIA\r\n 10 \r\n20417\r\n \r\nTRB\r\n"
            " .6           Homework\r\n"
            " .4           Tests\r\n");
  EXPECT_EQ(dir.read("B/MATH.32g"), "");
  EXPECT_EQ(dir.read("B/MATH.31"), kMathMain);
  EXPECT_EQ(dir.read("B/MATH.31g"), kMathGrades);
}

// The largest class the files can hold: 100 students, 7 categories and 50 assignments. A new
// term of it keeps every student and category and is written without assignments.
TEST_F(SetupSave, AFullClassGoesThroughANewTerm) {
  ClassRecord full;
  full.grading_option = 4;
  full.category_count = 7;
  full.student_count = 100;
  full.assignment_count = 50;
  full.letter_minimum = {89.5f, 79.5f, 69.5f, 59.5f};
  for (int c = 1; c <= 7; ++c) full.categories[c] = Category{10, "Category " + std::to_string(c)};
  for (int s = 1; s <= 100; ++s) {
    full.students[s] = Student{"STUDENT " + std::to_string(s), 9, "ID", "A", "XYZ"};
    for (int a = 1; a <= 50; ++a) full.grades[s][a] = std::to_string(a + s);
  }
  for (int a = 1; a <= 50; ++a) full.assignments[a] = Assignment{"Work " + std::to_string(a), "1"};
  const std::string main = main_file_text(full, FileLayout::kSetup);
  const std::string grades = grades_file_text(full, FileLayout::kSetup);
  dir.write("B/FILENAME", " 2 \r\nMATH.3,1\r\nFULL.1,1\r\n");
  dir.write("B/FULL.11", main);
  dir.write("B/FULL.11g", grades);

  type("22\r2y");  // menu "2", class 2, new term 2, minimums kept
  run();
  ASSERT_EQ(setup->record.student_count, 100);
  ASSERT_EQ(setup->record.assignment_count, 50);
  EXPECT_EQ(setup->record.grades[100][50], "150");
  run_from(&setup::new_term_clearing);
  run_from(&setup::save_then_student_list);

  ClassRecord term2;
  read_main_file(dir.read("B/FULL.12"), term2);
  EXPECT_EQ(term2.student_count, 100);
  EXPECT_EQ(term2.category_count, 7);
  EXPECT_EQ(term2.assignment_count, 0);
  EXPECT_EQ(term2.students[100], (Student{"STUDENT 100", 9, "ID", " ", "XYZ"}));  // blank conduct
  EXPECT_EQ(term2.categories[7], (Category{10, "Category 7"}));
  EXPECT_EQ(dir.read("B/FULL.12g"), "");
  EXPECT_EQ(dir.read("B/FULL.11"), main);
  EXPECT_EQ(dir.read("B/FULL.11g"), grades);
}

// "Y" to "REPLACE IT?" with no class list shown in the run keeps every directory entry.
TEST_F(SetupSave, AReplacedClassKeepsTheWholeDirectory) {
  type("1\rMATH\r31yy");
  run();
  type_the_new_class(*setup);
  run_from(&setup::save_then_setup_menu);
  EXPECT_EQ(dir.read("B/FILENAME"), kSetupDirectory);
  std::string main = kAlgMain;
  EXPECT_EQ(dir.read("B/MATH.31"), main);
  EXPECT_EQ(dir.read("B/MATH.31g"), "");
}

TEST_F(SetupSave, PersonalIsWrittenFromTheTeacherHeldOrCreatedWithTheDefaults) {
  std::filesystem::remove(dir.path() / "B/personal");
  type("1&ART\r71y");
  run();
  type_the_new_class(*setup);
  run_from(&setup::save_then_setup_menu);
  EXPECT_EQ(dir.read("B/personal"), "Teacher name.\r\nSchool address.\r\nPhone number.\r\n");
  EXPECT_EQ(dir.read("B/FILENAME"), " 1 \r\nART.7,1\r\n") << "\"&\" starts the list afresh";

  setup->teacher = TeacherInfo{"Ana Ruiz", "", "555-0100"};
  run_from(&setup::save_then_setup_menu);
  EXPECT_EQ(dir.read("B/personal"), "Ana Ruiz\r\nSchool address.\r\n555-0100\r\n");
}

// A save that fails leaves the disk as it was; the drive typed at the recovery prompt becomes
// the data drive and setup goes back to the student-list menu, where the class still in
// memory is saved again on that drive.
TEST_F(SetupSave, AFailedSaveLeavesTheOldFilesAndCanBeRepeatedOnTheTypedDrive) {
  type("1\rALG\r31y");
  run();
  type_the_new_class(*setup);
  setup->recovery.escape_allowed = true;  // as the student-list menu leaves it
  // The disk fills while `sets` is staged, after the directory and both class files.
  env.add_fault({FakeOp::kWrite, 1, ENOSPC, ".sets.*"});
  run_from(&setup::save_then_student_list);
  EXPECT_TRUE(shows(8, 15, "DISK FULL - INSERT FORMATTED DISK AND DRIVE DESIGNATION"));
  EXPECT_EQ(dir.read("B/FILENAME"), kSetupDirectory);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "B/ALG.31"));
  EXPECT_EQ(folder_entries(dir.path() / "B").size(), 6u) << "no temporary file is left";

  env.clear_faults();
  type("C");
  answer_failure();
  EXPECT_EQ(setup->settings.data_drive_letter, "C");
  EXPECT_EQ(setup->record.students[1].name, "SMITH JOHN");
  run_from(&setup::save_then_student_list);
  EXPECT_EQ(dir.read("C/FILENAME"), " 3 \r\nMATH.3,1\r\nHIST.5,2\r\nALG.3,1\r\n");
  std::string sets = kSetupSets;
  sets.replace(sets.find("\r\nB\r\n"), 5, "\r\nC\r\n");
  EXPECT_EQ(dir.read("C/sets"), sets);
  EXPECT_EQ(dir.read("C/personal"), "Teacher name.\r\nSchool address.\r\nPhone number.\r\n");
}

}  // namespace
}  // namespace tally::testing
