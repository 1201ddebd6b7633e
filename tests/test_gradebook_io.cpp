// Data files and the printer at a program location: what they reach, and the location a
// failure is reported at.
#include <filesystem>
#include <functional>

#include "gradebook/io.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

using GradebookIo = GradebookTest;

// The printer calls take their location from the caller, so the tests pass this one and expect it
// back.
constexpr auto kLocationOfAReport = static_cast<Location>(20);

// The name is asked for in capitals while the file on drive B is in small letters, and it must
// still be found. The location is set on success too, not only on failure.
TEST_F(GradebookIo, DataFilesAreTakenFromTheDataDrive) {
  gb->run.data_drive = "B:";
  EXPECT_EQ(read_data_file(*gb, kLocationReadTeacherFile, "PERSONAL"), kPersonal);
  EXPECT_EQ(gb->run.recovery.location, kLocationReadTeacherFile);

  gb->run.data_drive = "C:";
  // The files are written in order, each under its own location, so the last one's location is
  // left standing.
  write_data_files(*gb, {{"personal", "Ann Lee\r\n", kLocationWriteTeacherFile},
                         {"sets", "new\r\n", kLocationWriteSettings}});
  EXPECT_EQ(dir.read("C/personal"), "Ann Lee\r\n");
  EXPECT_EQ(dir.read("C/sets"), "new\r\n");
  EXPECT_EQ(dir.read("B/personal"), kPersonal);
  EXPECT_EQ(gb->run.recovery.location, kLocationWriteSettings);

  // The literal is split because "A" is a hex digit: written together, the escape would swallow
  // it.
  print_bytes(*gb, kLocationOfAReport, "\x1b" "A\x0c");
  EXPECT_EQ(dir.read("LPT1"), "\x1b" "A\x0c");
  EXPECT_EQ(gb->run.recovery.location, kLocationOfAReport);
}

TEST_F(GradebookIo, AFailureLeavesItsLocationForTheRecoveryScreen) {
  // A directory of that name cannot be opened for writing.
  std::filesystem::create_directory(dir.path() / "LPT1");  // a printer that can't be opened
  struct Case {
    const char* what;
    std::function<void()> action;
    Location location;
    int code;
  };
  const Case cases[] = {
      {"missing file", [&] { read_data_file(*gb, kLocationReadMainFile, "NONE.11"); },
       kLocationReadMainFile, kFileNotFound},
      {"missing drive", [&] {
         gb->run.data_drive = "Q:";
         write_data_files(*gb, {{"filename", "", kLocationWriteDirectory}});
       },
       kLocationWriteDirectory, kPathNotFound},
      {"second file of a set", [&] {
         // The first file is fine and the second has a blank in its name, so the location must
         // have moved on to the second by the time of the failure.
         write_data_files(*gb, {{"personal", "", kLocationWriteTeacherFile},
                                {"fil ename", "", kLocationWriteDirectory}});
       },
       kLocationWriteDirectory, kBadFileName},
      {"printer", [&] { print_bytes(*gb, kLocationOfAReport, "x"); }, kLocationOfAReport,
       kDeviceFault},
  };
  for (const Case& c : cases) {
    // One of the actions changes the drive itself, so it is set again for each case. The location
    // is cleared too, or a value left by the case before could pass for the right one.
    gb->run.data_drive = "B:";
    gb->run.recovery.location = 0;
    EXPECT_EQ(failure_code(c.action), c.code) << c.what;
    EXPECT_EQ(gb->run.recovery.location, c.location) << c.what;
  }
}

TEST_F(GradebookIo, TheRecoveryScreenNamesTheLocationOfTheFailedRead) {
  std::filesystem::remove(dir.path() / "B/personal");
  open_class(1);
  run();
  EXPECT_EQ(hc.text_at(1, 25, 7), " 53  6 ");
  EXPECT_EQ(hc.text_at(8, 28, 26), "FILE NOT FOUND IN DRIVE B:");
  // ALGEBRA's own files are intact, yet the class must not count as loaded when a read on the way
  // failed.
  EXPECT_FALSE(gb->open_class.loaded);
}

}  // namespace
}  // namespace tally::testing
