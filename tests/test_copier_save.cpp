// What the copier writes: the copy in the gradebook's layout under its new entry, the
// directory one entry longer, the original untouched; replacing a class only when agreed; a
// full directory; backups; and where the disk-error recovery goes on.
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "common/class_directory.h"
#include "common/class_file.h"
#include "test_copier_fixture.h"

namespace tally::testing {
namespace {

using CopierSave = CopierTest;

ClassRecord loaded_algebra() {
  ClassRecord record;
  read_main_file(kAlgebraMain, record);
  read_grades_file(kAlgebraGrades, record);
  return record;
}

std::vector<ClassEntry> directory_on(const ScratchDir& dir, const std::string& drive) {
  return read_class_directory(dir.read(drive + "/filename"));
}

const std::vector<ClassEntry> kTestDirectory = {
    {"ALGEBRA.3", "1"}, {"HISTORY.5", "2"}, {"ART.7", "1"}};

TEST_F(CopierSave, CopyIsTheGradebookSaveOfTheLoadedClassUnderTheNewEntry) {
  choose(1);
  name_copy("GEOMETRY", "4", "2");
  type("N");
  run();
  const ClassRecord algebra = loaded_algebra();
  EXPECT_EQ(dir.read("B/GEOMETRY.42"), main_file_text(algebra, FileLayout::kGradebook));
  EXPECT_EQ(dir.read("B/GEOMETRY.42G"), grades_file_text(algebra, FileLayout::kGradebook));
  std::vector<ClassEntry> expected = kTestDirectory;
  expected.push_back({"GEOMETRY.4", "2"});
  EXPECT_EQ(directory_on(dir, "B"), expected);
  EXPECT_EQ(dir.read("B/personal"), kPersonal);
  EXPECT_EQ(dir.read("B/sets"), kSets);
  // The class copied is untouched.
  EXPECT_EQ(dir.read("B/ALGEBRA.31"), kAlgebraMain);
  EXPECT_EQ(dir.read("B/ALGEBRA.31G"), kAlgebraGrades);
}

TEST_F(CopierSave, CopiedClassLoadsBackAsTheClassCopied) {
  choose(1);
  name_copy("GEOMETRY", "4", "2");
  type("N");
  run();
  ClassRecord copy;
  read_main_file(dir.read("B/GEOMETRY.42"), copy);
  read_grades_file(dir.read("B/GEOMETRY.42G"), copy);
  const ClassRecord algebra = loaded_algebra();
  EXPECT_EQ(copy.student_count, 2);
  EXPECT_EQ(copy.assignment_count, 2);
  EXPECT_EQ(copy.students, algebra.students);
  EXPECT_EQ(copy.assignments, algebra.assignments);
  EXPECT_EQ(copy.grades, algebra.grades);
  EXPECT_EQ(copy.letter_minimum, algebra.letter_minimum);
}

TEST_F(CopierSave, AfterNoBackupTheListComesBackWithTheCopyAndWithoutTheOpeningScreen) {
  FrameRecorder frames;
  Console console(frames);
  copier::Copier c(console, env, dir.path());
  frames.script_text("x1\rGEOMETRY\r4\r2\rN");
  copier::run_copier(c);
  const ScreenCells* saving = frames.frame_with(10, 30, "WAIT A MOMENT - SAVING ...");
  ASSERT_NE(saving, nullptr);
  EXPECT_EQ((*saving)[9][29].attr, make_attr(kBrightWhite, kGreen));
  EXPECT_NE(frames.frame_with(11, 35, "GEOMETRY.,  PERIOD 4, TERM 2"), nullptr);
  EXPECT_NE(frames.frame_with(12, 35, kBackupQuestion), nullptr);
  EXPECT_NE(frames.frame_with(10, 31, "WAIT, LOADING ALGEBRA.3 1"), nullptr);

  EXPECT_EQ(console.row_text(2).substr(24, kCopierPrompt.size()), kCopierPrompt);
  EXPECT_EQ(console.row_text(7).substr(0, 31), " 4 . PERIOD 4 GEOMETRY, TERM 2 ");
  EXPECT_FALSE(c.skip_title);  // used up by the start-up that skipped the opening screen
  EXPECT_FALSE(c.job.loaded);
}

TEST_F(CopierSave, ClassStruckFromTheListIsGoneFromTheSavedDirectory) {
  type("xD\r2\r2\r");  // strike HISTORY, then copy ART (now entry 2)
  name_copy("SCULPT", "7", "2");
  type("N");
  run();
  EXPECT_EQ(directory_on(dir, "B"),
            (std::vector<ClassEntry>{{"ALGEBRA.3", "1"}, {"ART.7", "1"}, {"SCULPT.7", "2"}}));
  EXPECT_EQ(dir.read("B/SCULPT.72G"), kArtGrades);
  EXPECT_EQ(dir.read("B/HISTORY.52"), kHistoryMain);  // its files stay on the disk
}

TEST_F(CopierSave, CopyOntoAListedClassAsksBeforeReplacingIt) {
  // Files are named without regard to case, so "history" names HISTORY's files too.
  for (const std::string name : {"HISTORY", "history"}) {
    SCOPED_TRACE(name);
    const auto asked = copier_after("x1\r" + name + "\r5\r2\r");
    EXPECT_TRUE(asked->shows(12, 15, "REPLACE THE CLASS HISTORY.52 ON THE DISK? Y/N"));

    // "N" (after keys that answer nothing) goes back to the name and writes nothing.
    const auto declined = copier_after("x1\r" + name + "\r5\r2\rxN");
    EXPECT_EQ(declined->prompt_shown(), 0);
    EXPECT_EQ(declined->hc.text_at(13, 20, 47), std::string(47, ' '));
    EXPECT_EQ(declined->dir.read("B/HISTORY.52"), kHistoryMain);

    const auto replaced = copier_after("x1\r" + name + "\r5\r2\ryN");
    EXPECT_EQ(replaced->dir.read("B/HISTORY.52"), kAlgebraMain);
    EXPECT_EQ(replaced->dir.read("B/HISTORY.52G"), kAlgebraGrades);
    EXPECT_EQ(directory_on(replaced->dir, "B"), kTestDirectory);  // no entry added
    EXPECT_EQ(folder_entries(replaced->dir.path() / "B").count("history.52"), 0u);
  }
}

TEST_F(CopierSave, FullDirectoryTakesNoHundredAndFirstEntry) {
  std::vector<ClassEntry> full;
  for (int i = 1; i <= kMaxClasses; ++i) full.push_back({"C" + std::to_string(i) + ".1", "1"});
  full[0] = {"ALGEBRA.3", "1"};
  const std::string directory = class_directory_text(full, FileLayout::kGradebook);
  dir.write("B/filename", directory);
  choose(1);
  name_copy("GEOMETRY", "4", "2");
  run();
  EXPECT_TRUE(shows(12, 15, "THE LIST HOLDS 100 CLASSES. DELETE ONE FIRST."));
  EXPECT_EQ(hc.console.cell(12, 15).attr, make_attr(kRed, kWindowBg));
  EXPECT_TRUE(shows(13, 15, "ANY KEY GOES BACK TO THE LIST."));
  EXPECT_EQ(hc.backend.beeps(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "B/GEOMETRY.42"));

  // A key: the list, where a class can be struck to make room; replacing needs none.
  TestCopier t;
  t.dir.write("B/filename", directory);
  t.type("x1\rGEOMETRY\r4\r2\rxD\r100\r1\rGEOMETRY\r4\r2\rN");
  t.run();
  const std::vector<ClassEntry> saved = directory_on(t.dir, "B");
  ASSERT_EQ(saved.size(), 100u);
  EXPECT_EQ(saved.back(), (ClassEntry{"GEOMETRY.4", "2"}));
  EXPECT_EQ(saved[98], full[98]);
  EXPECT_EQ(t.dir.read("B/GEOMETRY.42"), kAlgebraMain);
}

TEST_F(CopierSave, AnyNumberOfBackupsGoToTheDrivesTyped) {
  std::filesystem::create_directory(dir.path() / "D");
  choose(3);
  name_copy("SCULPT", "7", "2");
  type("xYCYdN");
  run();
  for (const std::string drive : {"B", "C", "D"}) {
    SCOPED_TRACE(drive);
    EXPECT_EQ(dir.read(drive + "/SCULPT.72"), kArtMain);
    EXPECT_EQ(dir.read(drive + "/SCULPT.72G"), kArtGrades);
    EXPECT_EQ(dir.read(drive + "/personal"), kPersonal);
    EXPECT_EQ(dir.read(drive + "/sets"), kSets);
    EXPECT_EQ(directory_on(dir, drive).size(), 4u);
  }
  // The backups leave the data drive as it was: the list is read from B again.
  EXPECT_EQ(copier->settings.data_drive_letter, "B");
  EXPECT_TRUE(shows(2, 25, kCopierPrompt));
  EXPECT_EQ(hc.row(7).substr(0, 29), " 4 . PERIOD 7 SCULPT, TERM 2 ");
}

}  // namespace
}  // namespace tally::testing
