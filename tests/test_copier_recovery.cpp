// The copier's failures through the gradebook's form of the disk-error recovery, with the
// copier's own continuation points: the typed drive letter restarts the class list, the
// load, the save or the hand-over; "*" starts the copier again; out of memory goes on at the
// new-name screen.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/class_directory.h"
#include "test_copier_fixture.h"

namespace tally::testing {
namespace {

using copier::Location;

const std::string kToTheSave = "x1\rGEOMETRY\r4\r2\r";

struct Case {
  std::string name;
  std::function<void(TestCopier&)> arm;  // the fault, armed before the keys
  std::string keys;                      // from the start to the failure
  int code;
  Location location;
  std::string message;  // at row 8, column 28
  Key answer;           // typed at the recovery screen, the disk put right first
  std::function<void(const TestCopier&)> check;  // where the copier went on
};

void fail_open(TestCopier& t, const std::string& pattern, int error_number) {
  t.env.add_fault({FakeOp::kOpen, 1, error_number, pattern});
}

// After a drive letter typed at a failed save: the whole save again, on the drive typed,
// which is the data drive from now on.
void saved_again_on_c(const TestCopier& t) {
  EXPECT_TRUE(t.shows(12, 35, kBackupQuestion));
  EXPECT_EQ(t.dir.read("C/GEOMETRY.42"), kAlgebraMain);
  EXPECT_EQ(t.dir.read("C/GEOMETRY.42G"), kAlgebraGrades);
  EXPECT_EQ(read_class_directory(t.dir.read("C/filename")).size(), 4u);
  EXPECT_NE(t.dir.read("C/sets").find("\r\nA\r\nC\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "B/GEOMETRY.42"));
}

void at_the_new_name_screen_with_the_class(const TestCopier& t) {
  EXPECT_EQ(t.prompt_shown(), 0);
  EXPECT_TRUE(t.copier->job.loaded);
  EXPECT_EQ(t.copier->job.record.assignment_count, 2);
  EXPECT_EQ(t.copier->job.teacher.teacher_name, "Dana Brooks");
}

const std::vector<Case>& cases() {
  static const std::vector<Case> kCases = {
      {"settings, star", [](TestCopier& t) { fail_open(t, "sets", ENOMEDIUM); }, "",
       kDiskNotReady, copier::kLocationReadSettings, "DISK NOT READY IN DRIVE ", "*",
       [](const TestCopier& t) { EXPECT_TRUE(t.shows(7, 33, "CLASS COPIER")); }},
      {"class list, letter", [](TestCopier& t) { fail_open(t, "filename", ENOMEDIUM); }, "x",
       kDiskNotReady, copier::kLocationReadDirectory, "DISK NOT READY IN DRIVE B:", "B",
       [](const TestCopier& t) {
         EXPECT_TRUE(t.shows(2, 25, kCopierPrompt));
         EXPECT_EQ(t.copier->recovery.retry_point, RetryPoint::kClassSelection);
       }},
      {"main file, letter", [](TestCopier& t) { fail_open(t, "ALGEBRA.31", ENOENT); }, "x1\r",
       kFileNotFound, copier::kLocationReadMainFile, "FILE NOT FOUND IN DRIVE B:", "B",
       at_the_new_name_screen_with_the_class},
      {"grades file, letter", [](TestCopier& t) { fail_open(t, "ALGEBRA.31G", EIO); }, "x1\r",
       kDeviceIoError, copier::kLocationReadGradesFile, "DISK NOT READY IN DRIVE B:", "B",
       at_the_new_name_screen_with_the_class},
      {"teacher file, letter", [](TestCopier& t) { fail_open(t, "personal", EACCES); }, "x1\r",
       kWriteProtected, copier::kLocationReadTeacherFile, "DISK IS WRITE PROTECTED ", "B",
       at_the_new_name_screen_with_the_class},
      {"save main file, letter", [](TestCopier& t) { fail_open(t, ".GEOMETRY.42.*", EROFS); },
       kToTheSave, kWriteProtected, copier::kLocationWriteMainFile, "DISK IS WRITE PROTECTED ",
       "C", saved_again_on_c},
      {"save grades file, letter",
       [](TestCopier& t) { fail_open(t, ".GEOMETRY.42G.*", ENOMEDIUM); }, kToTheSave,
       kDiskNotReady, copier::kLocationWriteGradesFile, "DISK NOT READY IN DRIVE B:", "C",
       saved_again_on_c},
      {"save directory, letter", [](TestCopier& t) { fail_open(t, ".filename.*", EROFS); },
       kToTheSave, kWriteProtected, copier::kLocationWriteDirectory, "DISK IS WRITE PROTECTED ",
       "C", saved_again_on_c},
      {"save settings, letter", [](TestCopier& t) { fail_open(t, ".sets.*", EROFS); },
       kToTheSave, kWriteProtected, copier::kLocationWriteSettings, "DISK IS WRITE PROTECTED ",
       "C", saved_again_on_c},
      {"save teacher file, star", [](TestCopier& t) { fail_open(t, ".personal.*", ENOMEDIUM); },
       kToTheSave, kDiskNotReady, copier::kLocationWriteTeacherFile,
       "DISK NOT READY IN DRIVE B:", "*",
       [](const TestCopier& t) {
         EXPECT_TRUE(t.shows(7, 33, "CLASS COPIER"));  // the start-up, `sets` read again
         EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "B/GEOMETRY.42"));
         EXPECT_EQ(t.dir.read("B/filename"), kDirectory);
       }},
      {"hand-over, letter", [](TestCopier& t) { t.env.exec_errno = ENOEXEC; }, "*",
       kFileNotFound, copier::kLocationStartMenuProgram, "FILE NOT FOUND IN DRIVE ", "A",
       [](const TestCopier& t) {
         ASSERT_EQ(t.env.executed().size(), 2u);  // the failed start, then the one that went
         EXPECT_EQ(t.env.executed()[1], t.dir.path() / "programs/qv");
         EXPECT_EQ(t.copier->settings.program_drive, "A");
       }},
  };
  return kCases;
}

TEST(CopierRecovery, FailuresAreNamedAndTheAnswerGoesOnAtTheCopiersPlaces) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    TestCopier t;
    std::filesystem::copy(t.dir.path() / "B", t.dir.path() / "C",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(t.dir.path() / "C/GEOMETRY.42");
    c.arm(t);
    t.type(c.keys);
    t.run();
    ASSERT_TRUE(t.copier->failure.has_value());
    EXPECT_TRUE(t.shows(1, 25, " " + std::to_string(c.code) + "  " +
                                   std::to_string(c.location) + " "));
    EXPECT_TRUE(t.shows(8, 28, c.message)) << t.hc.row(8);
    t.env.clear_faults();
    t.type(c.answer);
    t.answer_failure();
    c.check(t);
  }
}

TEST(CopierRecovery, OutOfMemoryWhileSavingGoesOnAtTheNewNameScreen) {
  TestCopier t;
  fail_open(t, ".GEOMETRY.42.*", ENOMEM);
  t.type(kToTheSave);
  t.run();
  EXPECT_EQ(t.prompt_shown(), 0);
  EXPECT_TRUE(t.copier->job.loaded);
  EXPECT_EQ(t.hc.backend.beeps(), 0);
  EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "B/GEOMETRY.42"));

  // The same copy named again is saved as a new entry: the failed save left no entry behind.
  TestCopier again;
  fail_open(again, ".GEOMETRY.42.*", ENOMEM);
  again.type(kToTheSave + "GEOMETRY\r4\r2\rN");
  again.run();
  EXPECT_EQ(read_class_directory(again.dir.read("B/filename")).size(), 4u);
  EXPECT_EQ(again.dir.read("B/GEOMETRY.42"), kAlgebraMain);
}

TEST(CopierRecovery, MissingSettingsAsksForADiskAndStarTriesTheStartAgain) {
  TestCopier t;
  std::filesystem::rename(t.dir.path() / "sets", t.dir.path() / "sets.away");
  t.run();
  EXPECT_TRUE(t.shows(8, 28, "FILE NOT FOUND IN DRIVE "));
  EXPECT_TRUE(t.shows(12, 24, "INSERT DATA DISK AND ENTER DRIVE (A-G)"));
  std::filesystem::rename(t.dir.path() / "sets.away", t.dir.path() / "sets");
  t.type("*");
  t.answer_failure();
  EXPECT_TRUE(t.shows(7, 33, "CLASS COPIER"));
}

}  // namespace
}  // namespace tally::testing
