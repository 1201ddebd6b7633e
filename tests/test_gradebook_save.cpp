// Saving a class, backup copies, failures while saving, and the end screen.
#include <filesystem>
#include <optional>

#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

using GradebookSave = GradebookTest;

// The five files a save of ALGEBRA writes, as the disk held them at the start.
void expect_algebra_files(const ScratchDir& dir, const std::string& drive) {
  // Each drive letter is a folder of the scratch directory. The files are compared byte for byte
  // with the text the class was loaded from, so a difference in spacing or line ends fails as
  // well. The drive is added to each message because one test checks three drives in turn.
  EXPECT_EQ(dir.read(drive + "/ALGEBRA.31"), kAlgebraMain) << drive;
  EXPECT_EQ(dir.read(drive + "/ALGEBRA.31G"), kAlgebraGrades) << drive;
  EXPECT_EQ(dir.read(drive + "/personal"), kPersonal) << drive;
  EXPECT_EQ(dir.read(drive + "/filename"), kDirectory) << drive;
  EXPECT_EQ(dir.read(drive + "/sets"), kSets) << drive;
}

TEST_F(GradebookSave, SaveWritesTheClassBackAsLoadedAndReturnsToTheClassList) {
  open_class(1);
  press(function_key(10));
  // "N" declines the backup copy, which ends the save and brings the class list back.
  type("N");
  run();
  expect_algebra_files(dir, "B");
  EXPECT_EQ(gb->run.save_count, 1);
  EXPECT_EQ(hc.text_at(2, 30, 23), "ENTER NUMBER OF CLASS  ");
  EXPECT_EQ(gb->run.page_title, "03-15-2024");
  EXPECT_FALSE(gb->run.skip_title);  // used up by the start-up that skipped the title
  EXPECT_FALSE(gb->open_class.loaded);
  // With the class closed there is nothing for a function key to work on, so none may stay armed
  // at the list.
  EXPECT_TRUE(hc.console.armed().empty());
}

TEST_F(GradebookSave, ClassWithoutAssignmentsGetsAnEmptyGradesFile) {
  open_class(2);
  press(function_key(10));
  type("N");
  run();
  EXPECT_EQ(dir.read("B/HISTORY.52"), kHistoryMain);
  // Existence is checked apart from the contents, so that a file that was not written cannot pass
  // as an empty one.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "B/HISTORY.52G"));
  EXPECT_EQ(dir.read("B/HISTORY.52G"), "");
}

TEST_F(GradebookSave, StruckClassIsGoneFromTheSavedDirectory) {
  // The keys accept the page title, strike class 2 and then open class 1. Striking alone writes
  // nothing; it is the save of ALGEBRA that carries the shorter directory to the disk.
  type("\rD\r2\r1\r");
  press(function_key(10));
  type("N");
  run();
  EXPECT_EQ(dir.read("B/filename"), " 2 \r\nALGEBRA.3\r\n1\r\nART.7\r\n1\r\n");
  // Striking takes the class out of the directory only, and its own files stay on the drive.
  EXPECT_EQ(dir.read("B/HISTORY.52"), kHistoryMain);
}

TEST_F(GradebookSave, WaitScreensReachTheTerminalWhileTheWorkIsDone) {
  // These screens are drawn over before the run ends, so the final screen cannot show them. The
  // recorder keeps the frames that reached the terminal, and it needs a console and a gradebook of
  // its own.
  FrameRecorder frames;
  Console console(frames);
  Gradebook book(console, env, dir.path(), &test_today);
  frames.script_text("\r1\r");
  frames.script(function_key(10));
  frames.script_text("N");
  run_gradebook(book);
  // Without a finished save the last of the wanted frames could not exist, so the test stops here
  // with the plainer message.
  ASSERT_EQ(book.run.save_count, 1);
  struct Case {
    int row, col;
    std::string text;
    bool white_on_green;
  };
  const Case cases[] = {
      {12, 35, "ONE MOMENT", false},  // the class directory being read
      {10, 31, "WAIT, LOADING ALGEBRA.3 1", true},
      {10, 30, "WAIT A MOMENT - SAVING ...", true},
  };
  for (const Case& c : cases) {
    const ScreenCells* frame = frames.frame_with(c.row, c.col, c.text);
    ASSERT_NE(frame, nullptr) << c.text;
    if (c.white_on_green) {
      // Screen positions count from 1 and the cells of a frame from 0.
      EXPECT_EQ((*frame)[c.row - 1][c.col - 1].attr, make_attr(kBrightWhite, kGreen)) << c.text;
    }
  }
}

TEST_F(GradebookSave, SavingScreenAndBackupQuestion) {
  open_class(1);
  press(function_key(10));
  // The keys run out at the backup question, so the save is still in progress when the checks are
  // made.
  run();
  EXPECT_EQ(hc.text_at(12, 35, 16), "BACKUP COPY? Y/N");
  EXPECT_EQ(attr(12, 35), make_attr(kBrightWhite, kGreen));
  // The retry point tells the error handling where to start again, so a failure from here on
  // repeats the save.
  EXPECT_EQ(gb->run.recovery.retry_point, RetryPoint::kSave);
  EXPECT_TRUE(hc.console.armed().empty());  // no function key breaks into a save

  type("Y");
  run_from(&save);
  EXPECT_EQ(hc.text_at(12, 20, 40), "INSERT BACKUP DISK AND ENTER DRIVE (A-G)");
}

TEST_F(GradebookSave, BackupCopiesGoToEveryDriveTyped) {
  // A drive is available only if its folder exists, so D needs one before it can take a copy.
  std::filesystem::create_directory(dir.path() / "D");
  open_class(1);
  press(function_key(10));
  // "x" is passed over at the question, then "Y" and "c" make a copy on C, "Y" and "D" one on D,
  // and "N" ends it. With the first save on B that makes three.
  type("xYcYDN");
  run();
  expect_algebra_files(dir, "B");
  expect_algebra_files(dir, "C");
  expect_algebra_files(dir, "D");
  EXPECT_EQ(gb->run.save_count, 3);
  // The backup drives are used for their copy alone. The data drive stays B, and the settings file
  // on all three drives says so too.
  EXPECT_EQ(gb->run.settings.data_drive_letter, "B");
  EXPECT_EQ(hc.text_at(2, 30, 23), "ENTER NUMBER OF CLASS  ");
}

TEST_F(GradebookSave, FailedSaveRestartsOnTheDriveTypedAtTheErrorPrompt) {
  open_class(1);
  run();
  // The class is already in memory, so taking the folder away now makes the save fail and not the
  // load.
  std::filesystem::rename(dir.path() / "B", dir.path() / "B-away");

  press(function_key(10));
  run_from(&main_menu);
  EXPECT_NE(hc.screen().find("DRIVE B: IS NOT AVAILABLE"), std::string::npos) << hc.screen();
  EXPECT_NE(hc.screen().find("INSERT DATA DISK AND ENTER DRIVE (A-G)"), std::string::npos);

  // "C" answers the error prompt and becomes the data drive; "N" then answers the backup question
  // of the repeated save.
  type("CN");
  answer_failure();
  EXPECT_EQ(gb->run.settings.data_drive_letter, "C");
  EXPECT_EQ(dir.read("C/ALGEBRA.31"), kAlgebraMain);
  EXPECT_EQ(dir.read("C/ALGEBRA.31G"), kAlgebraGrades);
  EXPECT_EQ(dir.read("C/personal"), kPersonal);
  EXPECT_EQ(dir.read("C/filename"), kDirectory);
  // The new data drive is what the saved settings name.
  std::string sets = kSets;
  // The line ends on both sides are part of the search, so only a line holding nothing but B is
  // replaced. The five characters are two line ends of two and the letter.
  sets.replace(sets.find("\r\nB\r\n"), 5, "\r\nC\r\n");
  EXPECT_EQ(dir.read("C/sets"), sets);
  // The class list now comes from drive C.
  EXPECT_EQ(hc.text_at(4, 1, 31), " 1 . PERIOD 3 ALGEBRA, TERM 1  ");
}

TEST_F(GradebookSave, AClassLoadedAfterASaveFailedAmongItsRenamesIsTheOneSaved) {
  open_class(1);
  run();
  // One edit goes into the main file and the other into the grades file, so a load that mixed an
  // old file with a new one would show.
  gb->open_class.record.students[1].name = "ADAMS, JOHNNY";
  gb->open_class.record.grades[1][1] = "96";
  // The new main file is in place when the grades file's rename fails.
  env.add_fault({FakeOp::kRename, 1, EIO, "ALGEBRA.31G"});
  press(function_key(10));
  run_from(&main_menu);
  ASSERT_EQ(hc.text_at(1, 25, 7), " 57  8 ");

  type("*");  // back to the main menu, then another class: the same one, loaded again
  press(keys::kCtrlEnd);
  // "*" leaves the end screen and closes the class, Enter accepts the title, and "1" loads ALGEBRA
  // again from the drive.
  type("*\r1\r");
  answer_failure();
  ASSERT_TRUE(gb->open_class.loaded);
  EXPECT_EQ(gb->open_class.record.students[1].name, "ADAMS, JOHNNY");
  // The grades file had not been renamed when the save failed. Seeing the new mark beside the new
  // name means that the save was completed before the class was read.
  EXPECT_EQ(gb->open_class.record.grades[1][1], "96") << "grades of the same save";
}

TEST_F(GradebookSave, EscapeFromAFailedSaveKeepsTheClassOpen) {
  open_class(1);
  run();
  std::filesystem::rename(dir.path() / "B", dir.path() / "B-away");
  press(function_key(10));
  type("*");
  run_from(&main_menu);
  EXPECT_TRUE(gb->open_class.loaded);
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
  EXPECT_EQ(gb->open_class.record.student_count, 2);
  // The function keys are disarmed during a save, so the way back to the menu has to arm them
  // again.
  EXPECT_FALSE(hc.console.armed().empty());
}

TEST_F(GradebookSave, MissingClassDirectoryAsksForAnotherDrive) {
  // The directory on C lists only ART, so class 1 there is a different class from class 1 on B.
  // The key checked at the end shows which directory was read.
  dir.write("C/filename", " 1 \r\nART.7\r\n1\r\n");
  dir.write("C/ART.71", kArtMain);
  dir.write("C/ART.71G", kArtGrades);
  dir.write("C/personal", kPersonal);
  std::filesystem::remove(dir.path() / "B/filename");
  type("\r");
  run();
  EXPECT_NE(hc.screen().find("FILE NOT FOUND IN DRIVE B:"), std::string::npos) << hc.screen();

  // "C" answers the drive prompt, and "1" is then typed at the class list read from C.
  type("C1\r");
  answer_failure();
  EXPECT_TRUE(gb->open_class.loaded);
  EXPECT_EQ(gb->open_class.current_entry().class_key, "ART.7");
}

TEST_F(GradebookSave, MissingSettingsAreReportedLegibly) {
  // The settings file lies beside the drive folders and not in one of them, and it is read before
  // any data drive is known.
  std::filesystem::remove(dir.path() / "sets");
  run();
  EXPECT_NE(hc.screen().find("FILE NOT FOUND IN DRIVE "), std::string::npos) << hc.screen();
  EXPECT_NE(hc.screen().find("INSERT DATA DISK AND ENTER DRIVE (A-G)"), std::string::npos);
  const std::uint8_t message = attr(12, 24);
  // The low four bits of an attribute are the foreground and bits 4 to 6 the background; bit 7 is
  // left out of the comparison.
  EXPECT_NE(message & 0x0f, (message >> 4) & 0x07);  // not black on black

  dir.write("sets", kSets);
  type("*");
  answer_failure();
  EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
}

class GradebookEndScreen : public GradebookTest {
 protected:
  // The program the gradebook handed over to, if any.
  std::optional<std::filesystem::path> started() const {
    if (env.executed().empty()) return std::nullopt;
    return env.executed().back();
  }
};

TEST_F(GradebookEndScreen, Screen) {
  open_class(1);
  press(keys::kCtrlEnd);
  run();
  EXPECT_EQ(hc.text_at(1, 66, 15), " <F10> TO SAVE ");
  EXPECT_EQ(hc.text_at(2, 66, 15), "       0       ");
  EXPECT_EQ(attr(2, 66), make_attr(kWindowBg, kHighlight));
  EXPECT_EQ(hc.console.char_at(10, 18), 201);
  EXPECT_EQ(hc.text_at(11, 23, 30), "TO GET ANOTHER CLASS ENTER <*>");
  EXPECT_EQ(hc.text_at(13, 30, 15), "TO END HIT <#> ");
  EXPECT_EQ(hc.text_at(15, 30, 13), "<F10) TO SAVE");
  EXPECT_EQ(attr(15, 30), make_attr(kHint, kWindowBg));
  EXPECT_EQ(attr(11, 23), make_attr(kText, kWindowBg));
}

TEST_F(GradebookEndScreen, HashOrThreeHandsOverToTheMenuProgramWithoutSaving) {
  for (const char* key : {"#", "3"}) {
    // Each key gets its own environment, because the list of programs started would otherwise
    // still hold the one from the pass before.
    FakeEnv own_env;
    own_env.program_dir = dir.path() / "programs";
    HeadlessConsole console;
    Gradebook book(console.console, own_env, dir.path(), &test_today);
    console.backend.script_text("\r1\r");
    console.backend.script(keys::kCtrlEnd);
    // The "x" before the key must be passed over by the end screen.
    console.backend.script_text(std::string("x") + key);
    EXPECT_EQ(run_gradebook(book), 0) << key;
    ASSERT_EQ(own_env.executed().size(), 1u) << key;
    EXPECT_EQ(own_env.executed()[0], dir.path() / "programs/qv") << key;
    EXPECT_EQ(console.text_at(12, 35, 10), "One Moment") << key;
    // The retry point is set before the program is started, so that a failed start can be tried
    // again.
    EXPECT_EQ(book.run.recovery.retry_point, RetryPoint::kHandOver) << key;
    EXPECT_EQ(book.run.save_count, 0) << key;
  }
}

TEST_F(GradebookEndScreen, StarAtThePageTitleHandsOver) {
  type("*\r");
  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(started().has_value());
  EXPECT_EQ(started()->filename(), "qv");
}

TEST_F(GradebookEndScreen, MissingProgramDriveIsAskedForAndTheHandOverTriedAgain) {
  std::string sets = kSets;
  sets.replace(sets.find(" 20 \r\nA\r\n"), 10, " 20 \r\nZ\r\n");
  dir.write("sets", sets);
  type("*\r");
  run();
  EXPECT_FALSE(started().has_value());
  EXPECT_NE(hc.screen().find("IS NOT AVAILABLE"), std::string::npos) << hc.screen();
  EXPECT_EQ(gb->run.recovery.retry_point, RetryPoint::kHandOver);

  // The lower-case letter is stored as "A", and the hand-over is repeated at once without going
  // back to the page title.
  type("a");
  EXPECT_EQ(answer_failure(), 0);
  ASSERT_TRUE(started().has_value());
  EXPECT_EQ(gb->run.settings.program_drive, "A");
}

TEST_F(GradebookEndScreen, StarGoesBackToThePageTitleWithTheTitleInForce) {
  type("Algebra I\r1\r");
  press(keys::kCtrlEnd);
  type("*");
  run();
  EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
  EXPECT_EQ(hc.text_at(12, 20, 9), "Algebra I");
  EXPECT_FALSE(gb->open_class.loaded);
  EXPECT_TRUE(hc.console.armed().empty());  // no F10 can save the closed class

  type("\r");
  run_from(&start_up);
  // An empty answer keeps the title in force, and the date is in front of it once, however often
  // the prompt has been shown.
  EXPECT_EQ(gb->run.page_title, "03-15-2024Algebra I");
}

TEST_F(GradebookEndScreen, ClosingTheClassEmptiesAllOfItAndKeepsTheRunValues) {
  type("Algebra I\r1\r");
  run();
  // These values are set away from their defaults, so that the zeros checked below can only come
  // from closing the class.
  gb->open_class.current_operation = kOperationGradeEntryResume;
  gb->open_class.grade_entry.assignment = 2;
  gb->open_class.view_grades.category = 1;
  gb->run.save_count = 3;
  type("*");
  run_from(&end_screen);
  const OpenClass& emptied = gb->open_class;
  EXPECT_FALSE(emptied.loaded);
  EXPECT_TRUE(emptied.directory.empty());
  EXPECT_EQ(emptied.current_class, 0);
  EXPECT_EQ(emptied.record.student_count, 0);
  EXPECT_EQ(emptied.record.students[1].name, "");
  EXPECT_EQ(emptied.teacher, TeacherInfo{});
  EXPECT_EQ(emptied.current_operation, kOperationMainMenu);
  EXPECT_EQ(emptied.grade_entry.assignment, 0);
  EXPECT_EQ(emptied.view_grades.category, 0);
  EXPECT_EQ(gb->run.page_title, "03-15-2024Algebra I");  // dated by the title prompt shown again
  // The save count belongs to the run and outlasts the class; it goes back to 0 when the next
  // class is loaded.
  EXPECT_EQ(gb->run.save_count, 3);
  EXPECT_EQ(gb->run.settings.data_drive_letter, "B");
  EXPECT_TRUE(gb->run.recovery.menu_reached);
}

TEST_F(GradebookEndScreen, FunctionKeysStayLive) {
  open_class(1);
  press(keys::kCtrlEnd);
  press(function_key(10));
  type("N");
  run();
  EXPECT_EQ(gb->run.save_count, 1);
  EXPECT_EQ(hc.text_at(2, 30, 23), "ENTER NUMBER OF CLASS  ");
}

TEST_F(GradebookSave, OtherKeysAtTheBackupQuestionAskAgain) {
  open_class(1);
  run();
  press(function_key(10));
  // "Y" and "C" make a second save, and "*" then meets the question that follows it.
  type("YC*");
  run_from(&main_menu);
  // "*" at the backup question is no answer; the save is still waiting for Y or N.
  EXPECT_EQ(hc.text_at(12, 35, 16), "BACKUP COPY? Y/N");
  EXPECT_EQ(gb->run.save_count, 2);
}

}  // namespace
}  // namespace tally::testing
