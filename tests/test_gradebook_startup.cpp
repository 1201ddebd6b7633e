// Start-up of the gradebook: the page-title screen, the class list, striking and choosing a
// class, and loading it.
#include <filesystem>

#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

using GradebookStartup = GradebookTest;

TEST_F(GradebookStartup, PageTitleScreenAtFirstStart) {
  EXPECT_EQ(run(), 1);  // waits at the title prompt when the keys run out
  EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
  EXPECT_EQ(hc.text_at(11, 32, 16), "<*>ESCAPE TO DOS");
  EXPECT_EQ(attr(11, 32), make_attr(kHint, kWindowBg));
  EXPECT_EQ(attr(10, 24), make_attr(kText, kWindowBg));
  EXPECT_EQ(hc.console.char_at(9, 12), 201);   // the window's top left corner
  EXPECT_EQ(hc.console.char_at(13, 67), 188);  // and its bottom right one
  EXPECT_EQ(hc.console.row(), 12);
  EXPECT_EQ(hc.console.col(), 20);
  EXPECT_EQ(hc.console.border(), kScreenBg);
  EXPECT_TRUE(hc.console.armed().empty());
}

TEST_F(GradebookStartup, DateRuleOfThePageTitle) {
  struct Case {
    std::string title_in_force, typed, expected;
  };
  const Case cases[] = {
      {"", "", "03-15-2024"},                              // first start: the bare date
      {"Algebra I", "", "03-15-2024Algebra I"},            // an old title gets the date
      {"03-15-2024Algebra I", "", "03-15-2024Algebra I"},  // already dated today
      {"03-15-2023 Algebra", "", "03-15-2023 Algebra"},    // only 8 characters are compared
      {"Algebra I", "Final marks", "Final marks"},         // a typed title carries no date
  };
  for (const Case& c : cases) {
    HeadlessConsole console;
    Gradebook book(console.console, dir.path(), &test_today);
    book.run.page_title = c.title_in_force;
    console.backend.script_text(c.typed + "\r");
    run_gradebook(book);
    EXPECT_EQ(book.run.page_title, c.expected) << "title in force: " << c.title_in_force;
  }
}

TEST_F(GradebookStartup, TitleInForceIsShownInTheHighlightColour) {
  gb->run.page_title = "Algebra I";
  run();
  EXPECT_EQ(hc.text_at(12, 20, 9), "Algebra I");
  EXPECT_EQ(attr(12, 20), make_attr(kHighlight, kWindowBg));
}

TEST_F(GradebookStartup, ClassListLinesAndPrompt) {
  type("\r");
  run();
  EXPECT_EQ(hc.text_at(4, 1, 31), " 1 . PERIOD 3 ALGEBRA, TERM 1  ");
  EXPECT_EQ(hc.text_at(5, 1, 31), " 2 . PERIOD 5 HISTORY, TERM 2  ");
  EXPECT_EQ(hc.text_at(6, 1, 27), " 3 . PERIOD 7 ART, TERM 1  ");
  EXPECT_EQ(hc.text_at(1, 23, 35), "<*> ESCAPE  <D>ELETE CLASS   <Q>UIT");
  EXPECT_EQ(attr(1, 23), make_attr(kHint, kWindowBg));
  EXPECT_EQ(hc.text_at(2, 30, 23), "ENTER NUMBER OF CLASS  ");
  EXPECT_EQ(gb->open_class.directory.size(), 3u);
  EXPECT_EQ(gb->run.recovery.retry_point, RetryPoint::kClassSelection);
  EXPECT_EQ(gb->run.data_drive, "B:");
}

TEST_F(GradebookStartup, WrongClassNumbersBeepAndTheRightOneLoads) {
  type("\r0\r4\rabc\r\r   \r3\r");
  run();
  EXPECT_EQ(hc.backend.beeps(), 5);
  EXPECT_EQ(gb->open_class.current_class, 3);
  EXPECT_TRUE(gb->open_class.loaded);
  EXPECT_EQ(gb->open_class.record.students[1].name, "PATEL, PRIYA");
  EXPECT_EQ(hc.text_at(2, 57, 18), "ART.7 1 SAVED  0  ");
}

TEST_F(GradebookStartup, FractionalAndExponentClassNumbers) {
  struct Case {
    std::string answer;
    int loaded;  // 0: refused with a beep
  };
  const Case cases[] = {{"2.5", 2}, {"1.5", 2}, {"2.6", 3}, {" 1 ", 1}, {"1e1", 0},
                        {"1e9", 0}, {"3.4", 0}, {"0.6", 0},  {"-1", 0},  {"1e-9", 0}};
  for (const Case& c : cases) {
    HeadlessConsole console;
    Gradebook book(console.console, dir.path(), &test_today);
    console.backend.script_text("\r" + c.answer + "\r");
    run_gradebook(book);
    EXPECT_EQ(book.open_class.loaded ? book.open_class.current_class : 0, c.loaded) << c.answer;
    EXPECT_EQ(console.backend.beeps(), c.loaded ? 0 : 1) << c.answer;
  }
}

TEST_F(GradebookStartup, QuitEndsTheProgramWithoutWriting) {
  type("\rD\r2\rq\r");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(dir.read("B/filename"), kDirectory);
}

TEST_F(GradebookStartup, StrikingAClassChangesOnlyTheListInMemory) {
  type("\rD\r2\r");
  run();
  EXPECT_EQ(hc.text_at(4, 1, 31), " 1 . PERIOD 3 ALGEBRA, TERM 1  ");
  EXPECT_EQ(hc.text_at(5, 1, 27), " 2 . PERIOD 7 ART, TERM 1  ");
  EXPECT_EQ(hc.text_at(6, 1, 10), std::string(10, ' '));
  EXPECT_EQ(gb->open_class.directory.size(), 2u);
  EXPECT_EQ(dir.read("B/filename"), kDirectory);
  EXPECT_EQ(dir.read("B/HISTORY.52"), kHistoryMain);
}

TEST_F(GradebookStartup, StrikeAnswersThatRemoveNothing) {
  struct Case {
    std::string answer;
    int beeps;
  };
  const Case cases[] = {{"abc", 1}, {"0", 1}, {"4", 1}, {"", 1}, {"*", 0}};
  for (const Case& c : cases) {
    HeadlessConsole console;
    Gradebook book(console.console, dir.path(), &test_today);
    console.backend.script_text("\rD\r" + c.answer + "\r");
    run_gradebook(book);
    EXPECT_EQ(book.open_class.directory.size(), 3u) << c.answer;
    EXPECT_EQ(console.backend.beeps(), c.beeps) << c.answer;
    EXPECT_EQ(console.text_at(2, 30, 23), "ENTER NUMBER OF CLASS  ") << c.answer;
  }
}

TEST_F(GradebookStartup, DeletePromptIsInTheHintColour) {
  type("\rD\r");
  run();
  EXPECT_EQ(hc.text_at(2, 30, 25), "DELETE WHICH CLASS     ? ");
  EXPECT_EQ(attr(2, 30), make_attr(kHint, kWindowBg));
}

TEST_F(GradebookStartup, StarAtTheClassListStartsAfreshWithAnEmptyTitle) {
  type("Algebra\rD\r1\r*\r");
  run();
  EXPECT_EQ(gb->run.page_title, "03-15-2024");  // the old title is gone: only the date
  EXPECT_EQ(gb->open_class.directory.size(), 0u);
  EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
  EXPECT_EQ(hc.text_at(12, 20, 10), "          ");  // the empty title in force
}

TEST_F(GradebookStartup, ClassesBeyondFortyFollowAtTheCursor) {
  std::string directory = " 41 \r\n";
  for (int i = 1; i <= 41; ++i) directory += "C" + std::to_string(i) + ".1\r\n1\r\n";
  dir.write("B/filename", directory);
  dir.write("B/C41.11", kArtMain);
  dir.write("B/C41.11G", kArtGrades);
  type("\r");
  run();
  // Entries 1-39 stand where they were put until the 41st scrolls the list up one row.
  EXPECT_EQ(hc.text_at(3, 1, 21), " 1 . PERIOD 1 C1, TER");
  EXPECT_EQ(hc.text_at(21, 1, 22), " 19 . PERIOD 1 C19, TE");
  EXPECT_EQ(hc.text_at(4, 40, 22), " 20 . PERIOD 1 C20, TE");
  EXPECT_EQ(hc.text_at(25, 40, 22), " 40 . PERIOD 1 C40, TE");
  EXPECT_EQ(hc.text_at(24, 1, 22), " 41 . PERIOD 1 C41, TE");

  HeadlessConsole console;
  Gradebook book(console.console, dir.path(), &test_today);
  console.backend.script_text("\r41\r");
  run_gradebook(book);
  EXPECT_TRUE(book.open_class.loaded);
  EXPECT_EQ(book.open_class.current_entry().class_key, "C41.1");
}

TEST_F(GradebookStartup, LoadScreenInWhiteOnGreen) {
  // A class without assignments: no grades file is read, so the load screen stays.
  gb->run.settings.data_drive_letter = "B";
  gb->open_class.directory = {{"HISTORY.5", "2"}};
  gb->open_class.current_class = 1;
  gb->run.save_count = 4;
  EXPECT_EQ(class_load(*gb), Step{&main_menu});
  EXPECT_EQ(hc.text_at(5, 30, 25), "HISTORY.,  PERIOD 5, TERM");
  EXPECT_EQ(hc.text_at(5, 55, 3), " 2 ");
  EXPECT_EQ(hc.text_at(10, 31, 25), "WAIT, LOADING HISTORY.5 2");
  EXPECT_EQ(attr(10, 31), make_attr(kBrightWhite, kGreen));
  EXPECT_EQ(attr(20, 70), make_attr(kBrightWhite, kGreen));
  EXPECT_EQ(gb->run.save_count, 0);
  EXPECT_EQ(gb->run.recovery.retry_point, RetryPoint::kClassLoad);
}

TEST_F(GradebookStartup, LoadReadsTheWholeClassAndTheTeacher) {
  open_class(1);
  run();
  const ClassRecord& r = gb->open_class.record;
  EXPECT_EQ(r.grading_option, 3);
  EXPECT_EQ(r.student_count, 2);
  EXPECT_EQ(r.assignment_count, 2);
  EXPECT_EQ(r.students[2].name, "BAKER, MARIA");
  EXPECT_EQ(r.students[2].conduct, "A");
  EXPECT_EQ(r.categories[2].title, "Tests");
  EXPECT_EQ(r.assignments[2].name, "Test 1, chapter 2");
  EXPECT_EQ(r.grades[2][1], "m-");
  EXPECT_EQ(gb->open_class.teacher.school_name, "Lincoln High School, Springfield");
  EXPECT_TRUE(gb->run.recovery.menu_reached);
}

TEST_F(GradebookStartup, ClassWithoutAssignmentsNeedsNoGradesFile) {
  open_class(2);
  run();
  EXPECT_TRUE(gb->open_class.loaded);
  EXPECT_EQ(gb->open_class.record.student_count, 1);
  EXPECT_EQ(gb->open_class.record.assignment_count, 0);
  EXPECT_EQ(hc.text_at(2, 57, 22), "HISTORY.5 2 SAVED  0  ");
}

TEST_F(GradebookStartup, CutClassFilesLoadWhatWasReadCompletely) {
  const std::string after_adams = kAlgebraMain.substr(0, kAlgebraMain.find("BAKER"));
  const std::string within_baker = kAlgebraMain.substr(0, kAlgebraMain.find("20417"));
  const std::string first_assignment = kAlgebraGrades.substr(0, kAlgebraGrades.find("Test 1"));
  struct Case {
    const char* what;
    std::string main_file, grades_file;
    int students, assignments;
  };
  const Case cases[] = {
      {"main file ends after a student", after_adams, kAlgebraGrades, 1, 2},
      {"main file ends inside a student", within_baker, kAlgebraGrades, 1, 2},
      {"grades file ends after an assignment", kAlgebraMain, first_assignment, 2, 1},
      {"grades file ends inside its first grade line", kAlgebraMain, "Homework 1  09-05\r\n1\r\n9",
       2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("B/ALGEBRA.31", c.main_file);
    dir.write("B/ALGEBRA.31G", c.grades_file);
    HeadlessConsole console;
    Gradebook book(console.console, dir.path(), &test_today);
    console.backend.script_text("\r1\r");
    run_gradebook(book);
    EXPECT_TRUE(book.open_class.loaded);
    EXPECT_EQ(console.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
    EXPECT_EQ(book.open_class.record.student_count, c.students);
    EXPECT_EQ(book.open_class.record.assignment_count, c.assignments);
    if (c.students >= 1 && c.assignments >= 1) {
      EXPECT_EQ(book.open_class.record.grades[1][1], "95");  // ADAMS, Homework 1
    }
    EXPECT_EQ(book.open_class.teacher.teacher_name, "Dana Brooks");
  }
}

TEST_F(GradebookStartup, CutSettingsFileAsksForADisk) {
  dir.write("sets", kSets.substr(0, kSets.find("A\r\nB")));
  run();
  EXPECT_EQ(hc.text_at(1, 25, 7), " 62  1 ");
  EXPECT_EQ(hc.text_at(12, 24, 38), "INSERT DATA DISK AND ENTER DRIVE (A-G)");
}

TEST_F(GradebookStartup, FailedLoadIsRetriedOnTheDriveTyped) {
  std::filesystem::remove(dir.path() / "B/ART.71");
  dir.write("C/ART.71", kArtMain);
  dir.write("C/ART.71G", kArtGrades);
  dir.write("C/personal", kPersonal);
  type("\r3\r");
  run();
  EXPECT_NE(hc.screen().find("FILE NOT FOUND IN DRIVE B:"), std::string::npos) << hc.screen();

  type("c");
  answer_failure();
  EXPECT_TRUE(gb->open_class.loaded);
  EXPECT_EQ(gb->run.data_drive, "C:");
  EXPECT_EQ(gb->open_class.record.students[1].name, "PATEL, PRIYA");
}

TEST_F(GradebookStartup, EscapeFromAFailedLoadGoesBackToThePageTitle) {
  // The main menu was reached with an earlier class, but the class being loaded now is not
  // there to show a menu for.
  open_class(1);
  press(function_key(10));
  type("N");
  run();
  std::filesystem::remove(dir.path() / "B/HISTORY.52");
  type("2\r");
  run_from(&class_list);
  type("*");
  answer_failure();
  EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
  EXPECT_FALSE(gb->open_class.loaded);
  EXPECT_TRUE(hc.console.armed().empty());
}

TEST_F(GradebookStartup, LoadingAnotherClassStartsFromAnEmptyRecord) {
  open_class(1);
  press(function_key(10));
  type("N3\r");
  run();
  EXPECT_EQ(gb->open_class.record.student_count, 1);
  EXPECT_EQ(gb->open_class.record.students[2].name, "");
  EXPECT_EQ(gb->open_class.record.grades[2][1], "");
  EXPECT_EQ(gb->open_class.record.assignments[2].name, "");
}

}  // namespace
}  // namespace tally::testing
