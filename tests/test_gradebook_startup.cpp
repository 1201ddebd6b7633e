// Start-up of the gradebook: the page-title screen, the class list, striking and choosing a
// class, and loading it.
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "common/class_file.h"
#include "common/class_save.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

using GradebookStartup = GradebookTest;

// Drive B holds what a crash left of a save of ALGEBRA with a third student: the set's
// marker and its new main file are in place, its new grades file and the rest are still in
// temporary files. Read as it stands, the main file would sit beside the old grades file.
void crash_a_save_of_three_students(const ScratchDir& dir) {
  // The record starts from the same text that drive B holds, so the crashed save differs from the
  // old files only by its third student.
  ClassRecord record;
  read_main_file(kAlgebraMain, record);
  read_grades_file(kAlgebraGrades, record);
  // The two counts are raised together so that they agree, as they would for a class loaded with
  // three students.
  record.student_count = record.students_in_file = 3;
  record.students[3] = {"CRUZ, ANA", 9, "20420", "", "KQW"};
  record.grades[3][1] = "77";
  record.grades[3][2] = "81";
  const std::vector<ClassEntry> directory = read_class_directory(kDirectory);
  std::vector<FileInSet> files =
      class_save_files({directory[0], record, read_teacher_file(kPersonal), directory,
                        parse_settings(kSets)},
                       {7, 8, 9, 10, 11});
  // The names come without a drive, and the prefix sends the whole set to B.
  for (FileInSet& file : files) file.dos_name = "B:" + file.dos_name;
  // The first rename puts the marker in place, the second the main file.
  ASSERT_TRUE(write_set_until_crash(dir.path(), files, FakeOp::kRename, 3));
  // These checks prove the mixed state the tests depend on: a new main file for three students
  // beside the old grades for two.
  ASSERT_EQ(dir.read("B/ALGEBRA.31"), files[0].bytes);
  ASSERT_EQ(dir.read("B/ALGEBRA.31G"), kAlgebraGrades);
}

bool has_hidden_files(const std::filesystem::path& folder) {
  const std::set<std::string> entries = folder_entries(folder);
  // Both the marker and the temporary files of an unfinished save have names starting with a dot,
  // so one such name is enough to show that something is left over.
  return std::any_of(entries.begin(), entries.end(),
                     [](const std::string& name) { return name.starts_with('.'); });
}

TEST_F(GradebookStartup, TheFirstStartFinishesASaveThatACrashInterrupted) {
  // A fatal failure inside a helper only returns from the helper. The wrapper ends the test as
  // well, instead of letting it go on with a wrong disk.
  ASSERT_NO_FATAL_FAILURE(crash_a_save_of_three_students(dir));
  open_class(1);
  run();
  const ClassRecord& record = gb->open_class.record;
  ASSERT_EQ(record.student_count, 3);
  EXPECT_EQ(record.students[3].name, "CRUZ, ANA");
  EXPECT_EQ(record.grades[3][2], "81");
  // The marks of the students who were there before must have come through the finished save too.
  EXPECT_EQ(record.grades[2][1], "m-");
  EXPECT_FALSE(has_hidden_files(dir.path() / "B"));
}

TEST_F(GradebookStartup, AnInterruptedSaveThatCannotBeFinishedDoesNotStopTheStart) {
  ASSERT_NO_FATAL_FAILURE(crash_a_save_of_three_students(dir));
  env.add_fault({FakeOp::kRename, 1, EIO, "ALGEBRA.31G", true});
  // The start goes on to the title prompt in spite of the failure, and 1 means that it was waiting
  // there when the keys ran out.
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
  EXPECT_TRUE(has_hidden_files(dir.path() / "B")) << "kept for a later start to finish";

  // Nothing of that drive is read beside the half-saved set: its first read fails.
  type("\r");
  // The earlier failure is held back until drive B is needed, which is when the class list is read
  // after the title.
  run();
  EXPECT_EQ(hc.text_at(1, 25, 7), " 57  3 ");
  EXPECT_EQ(hc.text_at(8, 28, 26), "DISK NOT READY IN DRIVE B:");
}

TEST_F(GradebookStartup, PageTitleScreenAtFirstStart) {
  EXPECT_EQ(run(), 1);  // waits at the title prompt when the keys run out
  EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
  EXPECT_EQ(hc.text_at(11, 32, 16), "<*>ESCAPE TO DOS");
  EXPECT_EQ(attr(11, 32), make_attr(kHint, kWindowBg));
  EXPECT_EQ(attr(10, 24), make_attr(kText, kWindowBg));
  EXPECT_EQ(hc.console.char_at(9, 12), 201);   // the window's top left corner
  EXPECT_EQ(hc.console.char_at(13, 67), 188);  // and its bottom right one
  // The cursor waits where a title in force is displayed, so typing begins on top of it.
  EXPECT_EQ(hc.console.row(), 12);
  EXPECT_EQ(hc.console.col(), 20);
  EXPECT_EQ(hc.console.border(), kScreenBg);
  EXPECT_TRUE(hc.console.armed().empty());
}

TEST_F(GradebookStartup, DateRuleOfThePageTitle) {
  struct Case {
    std::string title_in_force, typed, expected;
  };
  // The first eight characters decide whether a title already carries the date. For today they are
  // "03-15-20", the same as in "03-15-2023 Algebra", so that title counts as dated and keeps its
  // old year. The rule applies only to an empty answer; a typed title is taken as it is.
  const Case cases[] = {
      {"", "", "03-15-2024"},                              // first start: the bare date
      {"Algebra I", "", "03-15-2024Algebra I"},            // an old title gets the date
      {"03-15-2024Algebra I", "", "03-15-2024Algebra I"},  // already dated today
      {"03-15-2023 Algebra", "", "03-15-2023 Algebra"},    // only 8 characters are compared
      {"Algebra I", "Final marks", "Final marks"},         // a typed title carries no date
  };
  for (const Case& c : cases) {
    // A new gradebook for each case keeps the title left by one case from becoming the title in
    // force of the next.
    HeadlessConsole console;
    Gradebook book(console.console, env, dir.path(), &test_today);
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
  // The line is put together from the class key and the term: "ALGEBRA.3" with term "1" gives the
  // name before the dot and the period after it.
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
  // The first Enter accepts the title. The answers 0, 4, "abc", the empty one and the three blanks
  // are each refused, which makes the five beeps, and 3 then loads.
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
  // A half goes to the even number, so both 1.5 and 2.5 give 2. The range from 1 to the number of
  // classes is tested before rounding: 3.4 and 0.6 are refused although they would round to 3 and
  // 1. Blanks around the number do no harm.
  const Case cases[] = {{"2.5", 2}, {"1.5", 2}, {"2.6", 3}, {" 1 ", 1}, {"1e1", 0},
                        {"1e9", 0}, {"3.4", 0}, {"0.6", 0},  {"-1", 0},  {"1e-9", 0},
                        {"+", 0}};  // one page: there is no other page to turn to
  for (const Case& c : cases) {
    HeadlessConsole console;
    Gradebook book(console.console, env, dir.path(), &test_today);
    console.backend.script_text("\r" + c.answer + "\r");
    run_gradebook(book);
    // The loaded flag is looked at first, so that a class number without a loaded class counts as
    // refused.
    EXPECT_EQ(book.open_class.loaded ? book.open_class.current_class : 0, c.loaded) << c.answer;
    EXPECT_EQ(console.backend.beeps(), c.loaded ? 0 : 1) << c.answer;
  }
}

TEST_F(GradebookStartup, QuitEndsTheProgramWithoutWriting) {
  // Class 2 is struck before quitting, so there is a change in memory that could have been
  // written. The result 0 means the program ended by itself and was not left waiting for a key.
  type("\rD\r2\rq\r");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(dir.read("B/filename"), kDirectory);
}

TEST_F(GradebookStartup, StrikingAClassChangesOnlyTheListInMemory) {
  type("\rD\r2\r");
  run();
  EXPECT_EQ(hc.text_at(4, 1, 31), " 1 . PERIOD 3 ALGEBRA, TERM 1  ");
  // The entries after the struck one move up and are renumbered, so ART is now class 2 and the row
  // it had must be blanked.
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
  // "*" is the way out of the question and makes no sound. The empty answer is an error like the
  // others, and all of them lead back to the class number prompt.
  const Case cases[] = {{"abc", 1}, {"0", 1}, {"4", 1}, {"", 1}, {"*", 0}};
  for (const Case& c : cases) {
    HeadlessConsole console;
    Gradebook book(console.console, env, dir.path(), &test_today);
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
  // The keys give a title, strike class 1 and then type "*" at the list, so there is both a title
  // and a changed directory to forget.
  type("Algebra\rD\r1\r*\r");
  run();
  EXPECT_EQ(gb->run.page_title, "03-15-2024");  // the old title is gone: only the date
  // The whole directory is dropped, not just the struck entry; it is read again once the title has
  // been answered.
  EXPECT_EQ(gb->open_class.directory.size(), 0u);
  EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
  EXPECT_EQ(hc.text_at(12, 20, 10), "          ");  // the empty title in force
}

// A directory of the classes C1.1 to Cn.1, term 1; the classes named can be loaded.
void write_long_directory(const ScratchDir& dir, int count, std::initializer_list<int> loadable) {
  // The directory file starts with a line for the count and then has two lines for each class, its
  // key and its term.
  std::string directory = " " + std::to_string(count) + " \r\n";
  for (int i = 1; i <= count; ++i) directory += "C" + std::to_string(i) + ".1\r\n1\r\n";
  dir.write("B/filename", directory);
  for (int i : loadable) {
    // A file name is the class key followed directly by the term, and the grades file adds a "G":
    // class C41.1 in term 1 is in C41.11 and C41.11G. Each class gets the contents of ART, since
    // the tests only ask which one was loaded.
    dir.write("B/C" + std::to_string(i) + ".11", kArtMain);
    dir.write("B/C" + std::to_string(i) + ".11G", kArtGrades);
  }
}

std::string long_list_line(int number, int shown_as) {
  return " " + std::to_string(number) + " . PERIOD 1 C" + std::to_string(shown_as) + ", TERM 1";
}

TEST_F(GradebookStartup, LongClassListsArePagesOfFortyThatPlusTurns) {
  // The counts cover a second page with a single class, two pages that are exactly full, and a
  // third page that is half full.
  for (const int count : {41, 80, 100}) {
    SCOPED_TRACE(std::to_string(count) + " classes");
    write_long_directory(dir, count, {});
    // Adding 39 rounds the division up: 41 gives 80 / 40 = 2 pages, 80 gives 119 / 40 = 2 and 100
    // gives 139 / 40 = 3.
    const int pages = (count + 39) / 40;
    FrameRecorder frames;
    Console console(frames);
    Gradebook book(console, env, dir.path(), &test_today);
    frames.script_text("\r");
    // There are as many turns as pages, so the last one leads from the last page back to the
    // first.
    for (int i = 0; i < pages; ++i) frames.script_text("+\r");  // round to the first page
    run_gradebook(book);

    for (int page = 1; page <= pages; ++page) {
      const std::string hint = "PAGE " + std::to_string(page) + " OF " + std::to_string(pages) +
                               (page < pages ? "   <+> NEXT PAGE" : "   <+> FIRST PAGE");
      // Every page is drawn over by the next, so each has to be looked up in the recorded frames
      // by its hint.
      const ScreenCells* frame = frames.frame_with(3, 23, hint);
      ASSERT_NE(frame, nullptr) << hint;
      const auto text_at = [&](int row, int col, std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += char((*frame)[row - 1][col - 1 + i].ch);
        return text;
      };
      // Page 3 of 100 classes runs from 81 to 100, while page 2 of 41 begins and ends with 41.
      const int first = (page - 1) * 40 + 1, last = std::min(count, page * 40);
      EXPECT_EQ(text_at(4, 1, 20), long_list_line(first, first).substr(0, 20)) << hint;
      // The left column holds 19 classes in rows 4 to 22, and the twentieth starts the right
      // column at row 5, column 40. A page with fewer than 20 classes has no such entry to check.
      if (last - first >= 19) {
        EXPECT_EQ(text_at(22, 1, 20), long_list_line(first + 18, first + 18).substr(0, 20));
        EXPECT_EQ(text_at(5, 40, 20), long_list_line(first + 19, first + 19).substr(0, 20));
      }
      const int last_place = last - first + 1;
      // In the left column place 1 is in row 4, hence the 3 added. In the right column place 20 is
      // in row 5, hence the 15 taken off, and place 40 of a full page ends up in row 25.
      const int last_row = last_place <= 19 ? last_place + 3 : last_place - 15;
      EXPECT_EQ(text_at(last_row, last_place <= 19 ? 1 : 40, 20),
                long_list_line(last, last).substr(0, 20)) << hint;
      EXPECT_EQ((*frame)[0][0].ch, 201) << hint;  // the logo stays
      EXPECT_EQ(text_at(1, 23, 35), "<*> ESCAPE  <D>ELETE CLASS   <Q>UIT") << hint;
      EXPECT_EQ(text_at(2, 30, 23), "ENTER NUMBER OF CLASS  ") << hint;
    }
    // After the last page the first comes again.
    EXPECT_EQ(console.row_text(3).substr(22, 11), "PAGE 1 OF " + std::to_string(pages));
    EXPECT_EQ(console.row_text(4).substr(0, 20), long_list_line(1, 1).substr(0, 20));
    EXPECT_EQ(frames.beeps(), 0);
  }
}

TEST_F(GradebookStartup, ClassNumbersNameTheEntryWhateverPageIsShown) {
  struct Case {
    int classes;
    std::string keys;
    std::string loaded;  // class key, or empty: refused with a beep
  };
  const Case cases[] = {
      {41, "+\r41\r", "C41.1"},      // the number shown on page 2
      {100, "+\r+\r1\r", "C1.1"},   // a class of page 1 typed at page 3
      {100, "+\r81\r", "C81.1"},     // a class of page 3 typed at page 2
      {100, "+\r101\r", ""},
      {80, "+\r0\r", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // The files of these three classes are written for every case; where the directory is shorter,
    // the extra ones are not listed and do no harm.
    write_long_directory(dir, c.classes, {1, 41, 81});
    HeadlessConsole console;
    Gradebook book(console.console, env, dir.path(), &test_today);
    console.backend.script_text("\r" + c.keys);
    run_gradebook(book);
    // A refused number leaves no class loaded, and current_entry is asked for only when there is
    // one.
    EXPECT_EQ(book.open_class.loaded ? book.open_class.current_entry().class_key : "", c.loaded);
    EXPECT_EQ(console.backend.beeps(), c.loaded.empty() ? 1 : 0);
  }
}

TEST_F(GradebookStartup, AfterAStrikeTheListShowsThePageInViewOrTheLastOne) {
  struct Case {
    int classes;
    std::string keys;
    std::string hint;  // row 3 from column 23
    std::string row4, row5_col40;
  };
  // The right column starts with place 20, which is number 60 on page 2. In the first and last
  // cases an entry before it was struck, so number 60 shows C61. With 41 classes the strike leaves
  // 40, which fit on one page, so the page hint must be blanked.
  const Case cases[] = {
      // entry 45 struck on page 2: page 2 again, 46 moved up to 45
      {100, "+\rD\r45\r", "PAGE 2 OF 3   <+> NEXT PAGE ", long_list_line(41, 41),
       long_list_line(60, 61)},
      // entry 41 struck on page 2 of 41: that page is gone, page 1 is the only one
      {41, "+\rD\r41\r", std::string(28, ' '), long_list_line(1, 1), long_list_line(20, 20)},
      // entry 1 struck on page 3 of 81: page 3 is gone, the last page is page 2
      {81, "+\r+\rD\r1\r", "PAGE 2 OF 2   <+> FIRST PAGE", long_list_line(41, 42),
       long_list_line(60, 61)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    write_long_directory(dir, c.classes, {});
    HeadlessConsole console;
    Gradebook book(console.console, env, dir.path(), &test_today);
    console.backend.script_text("\r" + c.keys);
    run_gradebook(book);
    EXPECT_EQ(book.open_class.directory.size(), static_cast<std::size_t>(c.classes - 1));
    EXPECT_EQ(console.text_at(3, 23, 28), c.hint);
    EXPECT_EQ(console.text_at(4, 1, c.row4.size()), c.row4);
    EXPECT_EQ(console.text_at(5, 40, c.row5_col40.size()), c.row5_col40);
    EXPECT_EQ(console.backend.beeps(), 0);
  }
}

TEST_F(GradebookStartup, LoadScreenInWhiteOnGreen) {
  // A class without assignments: no grades file is read, so the load screen stays.
  gb->run.settings.data_drive_letter = "B";
  gb->open_class.directory = {{"HISTORY.5", "2"}};
  gb->open_class.current_class = 1;
  // The count is set to a value other than 0, so that the check below shows the load resetting it.
  gb->run.save_count = 4;
  // The load returns the main menu as the next step and does not run it, which leaves the load
  // screen up to be examined.
  EXPECT_EQ(class_load(*gb), Step{&main_menu});
  EXPECT_EQ(hc.text_at(5, 30, 25), "HISTORY.,  PERIOD 5, TERM");
  EXPECT_EQ(hc.text_at(5, 55, 3), " 2 ");
  EXPECT_EQ(hc.text_at(10, 31, 25), "WAIT, LOADING HISTORY.5 2");
  EXPECT_EQ(attr(10, 31), make_attr(kBrightWhite, kGreen));
  // This position is far from the text, so the colour has to cover the screen and not just the
  // message.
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
  // The first cut falls between two students and the second inside BAKER's entry, before her ID.
  // Both must give one student, because a student who was not read to the end is not counted.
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
    Gradebook book(console.console, env, dir.path(), &test_today);
    console.backend.script_text("\r1\r");
    run_gradebook(book);
    EXPECT_TRUE(book.open_class.loaded);
    EXPECT_EQ(console.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
    EXPECT_EQ(book.open_class.record.student_count, c.students);
    EXPECT_EQ(book.open_class.record.assignment_count, c.assignments);
    // Only the cases with at least one student and one assignment have a mark to look at.
    if (c.students >= 1 && c.assignments >= 1) {
      EXPECT_EQ(book.open_class.record.grades[1][1], "95");  // ADAMS, Homework 1
    }
    // The teacher's details come from a file of their own and must be loaded even when a class
    // file was cut.
    EXPECT_EQ(book.open_class.teacher.teacher_name, "Dana Brooks");
  }
}

TEST_F(GradebookStartup, CutSettingsFileAsksForADisk) {
  // The cut comes just before the drive letters, so the file exists and begins properly but ends
  // too early.
  dir.write("sets", kSets.substr(0, kSets.find("A\r\nB")));
  run();
  EXPECT_EQ(hc.text_at(1, 25, 7), " 62  1 ");
  EXPECT_EQ(hc.text_at(12, 24, 38), "INSERT DATA DISK AND ENTER DRIVE (A-G)");
}

TEST_F(GradebookStartup, FailedLoadIsRetriedOnTheDriveTyped) {
  // Only the main file of ART is taken from B; the title screen and the class list still work, and
  // the failure comes when class 3 is loaded.
  std::filesystem::remove(dir.path() / "B/ART.71");
  dir.write("C/ART.71", kArtMain);
  dir.write("C/ART.71G", kArtGrades);
  dir.write("C/personal", kPersonal);
  type("\r3\r");
  run();
  EXPECT_NE(hc.screen().find("FILE NOT FOUND IN DRIVE B:"), std::string::npos) << hc.screen();

  // The drive letter is the only key needed: the class chosen before is kept, and its load is
  // repeated on C without asking for the number again.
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
  // Saving ALGEBRA is the way back to the class list once the main menu has been reached.
  press(function_key(10));
  type("N");
  run();
  std::filesystem::remove(dir.path() / "B/HISTORY.52");
  type("2\r");
  // The run continues at the class list, where 2 picks HISTORY, whose main file has just been
  // removed.
  run_from(&class_list);
  type("*");
  answer_failure();
  // Escape from a failed save goes back to the main menu, because its class is still in memory.
  // Here the class was not loaded, so the title screen is the place to go, and no function key may
  // stay armed.
  EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
  EXPECT_FALSE(gb->open_class.loaded);
  EXPECT_TRUE(hc.console.armed().empty());
}

TEST_F(GradebookStartup, LoadingAnotherClassStartsFromAnEmptyRecord) {
  open_class(1);
  press(function_key(10));
  // "N" finishes the save and "3" picks ART from the list that follows, so one record is loaded
  // right after another in the same run.
  type("N3\r");
  run();
  EXPECT_EQ(gb->open_class.record.student_count, 1);
  // ALGEBRA filled slot 2 of the students, grades and assignments, while ART has a single student.
  // Anything left in these slots would belong to the class before, and could show up again as soon
  // as a count was raised.
  EXPECT_EQ(gb->open_class.record.students[2].name, "");
  EXPECT_EQ(gb->open_class.record.grades[2][1], "");
  EXPECT_EQ(gb->open_class.record.assignments[2].name, "");
}

}  // namespace
}  // namespace tally::testing
