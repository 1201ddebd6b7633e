// Every failure code of the recovery screen that a disk or a program start can give, made
// at every location of the gradebook through its real run loop: what the recovery screen
// shows, and where the program goes on after a drive letter, after "*", and at once for the
// codes that ask nothing (7 and 52).
//
// Each failure is one call of the fake env failing with an errno that gives the code: the
// open, read, write or sync of the location's file, the open of its drive folder, or the
// exec of the hand-over. A `sets` cut short gives 62 at the start-up. The faults hit once,
// and before the answer the disk is put right, as the teacher would put the disk back. The
// drive letter typed is C, which holds a copy of data drive B, so that the program is seen
// to go on with the letter typed.
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

// Which call of the location fails.
enum class Call {
  kFile,     // op on the location's file (for a save: its temporary file)
  kFolder,   // opening the folder the file is in
  kExec,     // the start of the menu program
  kCutFile,  // none: the file ends before its last item
};

struct Cause {
  int code;
  Call call;
  int error_number = 0;
  FakeOp op = FakeOp::kOpen;  // of a kFile call
};

// Reading a file. 61 is left out: reading needs no room on a disk.
const std::vector<Cause> kReadCauses = {
    {kOutOfMemory, Call::kFile, ENOMEM},
    {kBadFileNumber, Call::kFile, EBADF, FakeOp::kRead},
    {kFileNotFound, Call::kFile, ENOENT},
    {kBadFileMode, Call::kFile, EINVAL, FakeOp::kRead},
    {kDeviceIoError, Call::kFile, EIO, FakeOp::kRead},
    {kReadPastEnd, Call::kFile, ENODATA, FakeOp::kRead},
    {kBadFileName, Call::kFile, ENAMETOOLONG},
    {kWriteProtected, Call::kFile, EACCES},
    {kDiskNotReady, Call::kFile, ENOMEDIUM},
    {kDiskMediaError, Call::kFile, EMEDIUMTYPE, FakeOp::kRead},
    {kPathNotFound, Call::kFolder, ENOENT},
};

// Reading `sets`: as any file, but 62 comes from the file itself. The other readers finish a
// cut file quietly, so there 62 can only come from the device.
std::vector<Cause> settings_read_causes() {
  std::vector<Cause> causes = kReadCauses;
  for (Cause& cause : causes) {
    if (cause.code == kReadPastEnd) cause = {kReadPastEnd, Call::kCutFile};
  }
  return causes;
}

// Starting the menu program: the program drive's folder, then the exec. Left out: 52 (no
// open file is read or written there), 61 (nothing is written), 62 (nothing is read).
const std::vector<Cause> kHandOverCauses = {
    {kOutOfMemory, Call::kExec, ENOMEM},
    {kFileNotFound, Call::kExec, ENOEXEC},  // a program file that is no program
    {kBadFileMode, Call::kExec, EINVAL},
    {kDeviceIoError, Call::kExec, EIO},
    {kBadFileName, Call::kExec, ENAMETOOLONG},
    {kWriteProtected, Call::kExec, EACCES},
    {kDiskNotReady, Call::kFolder, ENOMEDIUM},
    {kDiskMediaError, Call::kFolder, EMEDIUMTYPE},
    {kPathNotFound, Call::kFolder, ENOENT},
};

// Writing a file of the save's set. 62 is left out: a save reads nothing.
const std::vector<Cause> kWriteCauses = {
    {kOutOfMemory, Call::kFile, ENOMEM},
    {kBadFileNumber, Call::kFile, EBADF, FakeOp::kWrite},
    {kFileNotFound, Call::kFile, ENOENT},  // the folder went while open
    {kBadFileMode, Call::kFile, EINVAL, FakeOp::kWrite},
    {kDeviceIoError, Call::kFile, EIO, FakeOp::kSync},
    {kDiskFull, Call::kFile, ENOSPC, FakeOp::kWrite},
    {kBadFileName, Call::kFile, ENAMETOOLONG},  // a file system of short names
    {kWriteProtected, Call::kFile, EROFS},
    {kDiskNotReady, Call::kFile, ENOMEDIUM},
    {kDiskMediaError, Call::kFile, EMEDIUMTYPE, FakeOp::kWrite},
    {kPathNotFound, Call::kFolder, ENOENT},
};

// Printing a listing: the printer channel's open or write. The printer takes no part in
// out of memory, bad file numbers or disks, so only its own codes come from it.
const std::vector<Cause> kPrintCauses = {
    {kDeviceTimeout, Call::kFile, ETIMEDOUT, FakeOp::kWrite},
    {kDeviceFault, Call::kFile, EIO, FakeOp::kWrite},
    {kOutOfPaper, Call::kFile, ENOSPC, FakeOp::kWrite},
    {kDeviceUnavailable, Call::kFile, ENODEV},
};

// Where the program is after the answer.
enum class Next {
  kPageTitle,        // the start-up
  kClassList,        // class selection
  kMainMenu,         // the main menu of the class
  kBackupQuestion,   // the save, done again
  kHandedOver,       // the menu program was started from the drive typed
  kRecoveryAgain64,  // class selection, without settings, names a bad file name
  kPrintedAgain,     // the listing printed whole, then the main menu
};

const Key kTypedDrive = "C";

struct Place {
  Location location;
  std::string before;        // keys from the program start to the screen the road starts at
  Operation resume;          // that screen's step; nullptr: the road is the program start
  std::vector<Key> trigger;  // keys from that screen to the location
  std::string entry;         // the file whose calls fail (for a save: its temporary's pattern)
  std::string folder;        // its folder's name ("": the start directory)
  // Which open of that folder, counted from the start of the road, is the location's own;
  // 0 when it has none.
  int folder_open;
  std::vector<Cause> causes;
  std::string drive_shown;  // the data drive the messages name
  Next after_letter, after_star, after_out_of_memory, after_bad_file_number;
};

const Key kF10 = function_key(10);

const std::vector<Place> kPlaces = {
    // The first start-up; the clean-up of interrupted saves opens the start directory first.
    {kLocationReadSettings, "", nullptr, {}, "sets", "", 2, settings_read_causes(), "",
     Next::kHandedOver, Next::kPageTitle, Next::kPageTitle, Next::kRecoveryAgain64},
    {kLocationStartMenuProgram, "", &start_up, {"*", "\r"}, "", "A", 1, kHandOverCauses, "",
     Next::kHandedOver, Next::kPageTitle, Next::kPageTitle, Next::kClassList},
    {kLocationReadDirectory, "", &start_up, {"\r"}, "filename", "B", 1, kReadCauses, "B:",
     Next::kClassList, Next::kPageTitle, Next::kPageTitle, Next::kClassList},
    {kLocationReadMainFile, "\r", &class_list, {"1", "\r"}, "ALGEBRA.31", "B", 1, kReadCauses,
     "B:", Next::kMainMenu, Next::kPageTitle, Next::kPageTitle, Next::kClassList},
    {kLocationReadGradesFile, "\r", &class_list, {"1", "\r"}, "ALGEBRA.31G", "B", 2, kReadCauses,
     "B:", Next::kMainMenu, Next::kPageTitle, Next::kPageTitle, Next::kClassList},
    {kLocationReadTeacherFile, "\r", &class_list, {"1", "\r"}, "personal", "B", 3, kReadCauses,
     "B:", Next::kMainMenu, Next::kPageTitle, Next::kPageTitle, Next::kClassList},
    // A set is written into the one folder opened for its first file: a missing drive is
    // always location 7, and 8 to 11 have no folder of their own.
    {kLocationWriteMainFile, "\r1\r", &main_menu, {kF10}, ".ALGEBRA.31.*", "B", 1, kWriteCauses,
     "B:", Next::kBackupQuestion, Next::kMainMenu, Next::kMainMenu, Next::kClassList},
    {kLocationWriteGradesFile, "\r1\r", &main_menu, {kF10}, ".ALGEBRA.31G.*", "B", 0,
     kWriteCauses, "B:", Next::kBackupQuestion, Next::kMainMenu, Next::kMainMenu,
     Next::kClassList},
    {kLocationWriteTeacherFile, "\r1\r", &main_menu, {kF10}, ".personal.*", "B", 0, kWriteCauses,
     "B:", Next::kBackupQuestion, Next::kMainMenu, Next::kMainMenu, Next::kClassList},
    {kLocationWriteDirectory, "\r1\r", &main_menu, {kF10}, ".filename.*", "B", 0, kWriteCauses,
     "B:", Next::kBackupQuestion, Next::kMainMenu, Next::kMainMenu, Next::kClassList},
    {kLocationWriteSettings, "\r1\r", &main_menu, {kF10}, ".sets.*", "B", 0, kWriteCauses, "B:",
     Next::kBackupQuestion, Next::kMainMenu, Next::kMainMenu, Next::kClassList},
    // The roll sheet, and the sheets of every category from the first on.
    {kLocationPrintClassRoll, "\r1\r", &main_menu, {function_key(1), "@"}, "LPT1", "", 0,
     kPrintCauses, "B:", Next::kPrintedAgain, Next::kMainMenu, Next::kMainMenu, Next::kMainMenu},
    {kLocationPrintCategorySheets, "\r1\r", &main_menu, {function_key(3), "1", "@", "a"}, "LPT1",
     "", 0, kPrintCauses, "B:", Next::kPrintedAgain, Next::kMainMenu, Next::kMainMenu,
     Next::kMainMenu},
};

bool is_save(const Place& place) {
  return place.location >= kLocationWriteMainFile && place.location <= kLocationWriteSettings;
}
bool is_print(const Place& place) { return place.entry == "LPT1"; }

bool applies(const Place& place, const Cause& cause) {
  return cause.call != Call::kFolder || place.folder_open > 0;
}

bool asks_nothing(int code) { return code == kOutOfMemory || code == kBadFileNumber; }

// The message of a code and where it starts; "@" stands for the drive. Codes without one
// show nothing at rows 8 and 10.
struct Message {
  int row, col;
  std::string text;
};
const std::map<int, Message> kMessages = {
    {kPathNotFound, {10, 30, "DRIVE @ IS NOT AVAILABLE"}},
    {kDiskNotReady, {8, 28, "DISK NOT READY IN DRIVE @"}},
    {kDeviceIoError, {8, 28, "DISK NOT READY IN DRIVE @"}},
    {kDiskMediaError, {8, 28, "DISK NOT READY IN DRIVE @"}},
    {kWriteProtected, {8, 28, "DISK IS WRITE PROTECTED "}},
    {kFileNotFound, {8, 28, "FILE NOT FOUND IN DRIVE @"}},
    {kBadFileMode, {8, 28, "FILE NOT FOUND IN DRIVE @"}},
    {kDiskFull, {8, 15, "DISK FULL"}},
    {kDeviceTimeout, {8, 28, "CHECK PRINTER."}},
    {kDeviceFault, {8, 28, "CHECK PRINTER."}},
    {kOutOfPaper, {8, 28, "CHECK PRINTER."}},
    {kDeviceUnavailable, {8, 28, "CHECK PRINTER."}},
};

bool is_printer_code(int code) {
  return code == kDeviceTimeout || code == kDeviceFault || code == kOutOfPaper ||
         code == kDeviceUnavailable;
}

const std::string kBlankRow(80, ' ');

std::string code_and_location(int code, int location) {
  return " " + std::to_string(code) + "  " + std::to_string(location) + " ";
}

using Files = std::map<std::string, std::string>;

// The five files a save writes, as a drive holds them now.
Files saved_files(const ScratchDir& dir, const std::string& drive) {
  Files files;
  for (const char* name : {"ALGEBRA.31", "ALGEBRA.31G", "personal", "filename", "sets"}) {
    files[name] = dir.read(std::filesystem::path(drive) / name);
  }
  return files;
}

bool has_hidden_files(const ScratchDir& dir, const std::string& drive) {
  for (const std::string& name : folder_entries(dir.path() / drive)) {
    if (name.starts_with('.')) return true;
  }
  return false;
}

// One road: the gradebook on the test disk taken to the location with the failure armed.
class Road {
 public:
  Road(const Place& place, const Cause& cause) : place_(place), cause_(cause) {
    std::filesystem::copy(book_.dir.path() / "B", book_.dir.path() / kTypedDrive,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    if (place.resume != nullptr) {
      book_.type(place.before);
      book_.run();  // stops where the keys run out: the screen the road starts at
      if (is_save(place)) change_every_file_of_the_class();
      if (is_print(place)) book_.gb->open_class.record.grades[1][1] = kUnsavedGrade;
    }
    old_files_ = saved_files(book_.dir, "B");
    arm();
    for (const Key& key : place.trigger) book_.press(key);
    exit_code_ = place.resume != nullptr ? book_.run_from(place.resume) : book_.run();
  }

  static constexpr const char* kUnsavedGrade = "96";

  TestGradebook& book() { return book_; }
  const Place& place() const { return place_; }
  const TestGradebook& book() const { return book_; }
  int exit_code() const { return exit_code_; }
  const Files& old_files() const { return old_files_; }

  // The disk is put right and the answer typed at the recovery screen.
  void answer(const Key& key) {
    book_.env.clear_faults();
    if (cause_.call == Call::kCutFile) book_.dir.write(place_.entry, kSets);
    book_.press(key);
    exit_code_ = book_.answer_failure();
  }

 private:
  void arm() {
    FakeEnv& env = book_.env;
    const std::string folder =
        place_.folder.empty() ? book_.dir.path().filename().string() : place_.folder;
    switch (cause_.call) {
      case Call::kFile:
        env.add_fault({cause_.op, 1, cause_.error_number, place_.entry});
        break;
      case Call::kFolder:
        env.add_fault({FakeOp::kOpen, place_.folder_open, cause_.error_number, folder});
        break;
      case Call::kExec:
        env.exec_errno = cause_.error_number;
        break;
      case Call::kCutFile:
        book_.dir.write(place_.entry, kSets.substr(0, kSets.size() / 2));
        break;
    }
  }

  // So that a save that went through is told from one that did not.
  void change_every_file_of_the_class() {
    Gradebook& gb = *book_.gb;
    gb.open_class.record.students[1].name = "ADAMS, JOHNNY";
    gb.open_class.record.grades[1][1] = "96";
    gb.open_class.teacher.teacher_phone = "555-0199";
    gb.open_class.directory[2].class_term = "2";
    gb.run.settings.printer_form_feed = 11;
  }

  const Place& place_;
  const Cause& cause_;
  TestGradebook book_;
  Files old_files_;
  int exit_code_ = 0;
};

std::string trace(const Place& place, const Cause& cause) {
  return "location " + std::to_string(place.location) + ", code " + std::to_string(cause.code);
}

void expect_recovery_screen(const Road& road, const Place& place, int code, int location) {
  const HeadlessConsole& hc = road.book().hc;
  EXPECT_EQ(hc.text_at(1, 25, code_and_location(code, location).size()),
            code_and_location(code, location));
  const auto message = kMessages.find(code);
  if (message == kMessages.end()) {
    EXPECT_EQ(hc.row(8), kBlankRow);
    EXPECT_EQ(hc.row(10), kBlankRow);
  } else {
    std::string text = message->second.text;
    if (const auto at = text.find('@'); at != std::string::npos) {
      text.replace(at, 1, place.drive_shown);
    }
    EXPECT_EQ(hc.text_at(message->second.row, message->second.col, text.size()), text);
  }
  if (code == kDiskFull || is_printer_code(code)) {
    EXPECT_EQ(hc.row(12), kBlankRow);
    EXPECT_EQ(hc.row(14), kBlankRow);
  } else {
    EXPECT_EQ(hc.text_at(12, 24, 38), "INSERT DATA DISK AND ENTER DRIVE (A-G)");
    EXPECT_EQ(hc.text_at(14, 35, 9), "<*>ESCAPE");
  }
}

// What the printer received on the same road without a fault, with the same grade changed.
std::string print_without_fault(const Place& place) {
  TestGradebook book;
  book.type(place.before);
  book.run();
  book.gb->open_class.record.grades[1][1] = Road::kUnsavedGrade;
  for (const Key& key : place.trigger) book.press(key);
  book.run_from(place.resume);
  return book.dir.read("LPT1");
}

void expect_next(Road& road, Next next) {
  TestGradebook& book = road.book();
  const HeadlessConsole& hc = book.hc;
  const Gradebook& gb = *book.gb;
  switch (next) {
    case Next::kPageTitle:
      EXPECT_EQ(hc.text_at(10, 24, 28), "ENTER PAGE TITLE, OR <ENTER>");
      break;
    case Next::kClassList:
      EXPECT_EQ(hc.text_at(2, 30, 23), "ENTER NUMBER OF CLASS  ");
      EXPECT_FALSE(gb.open_class.loaded);
      EXPECT_EQ(hc.text_at(4, 1, 29), " 1 . PERIOD 3 ALGEBRA, TERM 1");
      break;
    case Next::kMainMenu:
      EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
      EXPECT_TRUE(gb.open_class.loaded);
      EXPECT_EQ(gb.open_class.current_entry().class_key, "ALGEBRA.3");
      break;
    case Next::kBackupQuestion:
      EXPECT_EQ(hc.text_at(12, 35, 16), "BACKUP COPY? Y/N");
      EXPECT_EQ(gb.run.save_count, 1) << "the failed pass is not counted";
      break;
    case Next::kHandedOver:
      EXPECT_EQ(road.exit_code(), kExitDone);
      ASSERT_FALSE(book.env.executed().empty());
      EXPECT_EQ(book.env.executed().back(), book.dir.path() / "programs/qv");
      EXPECT_EQ(gb.run.settings.program_drive, kTypedDrive);
      break;
    case Next::kPrintedAgain:
      EXPECT_EQ(book.dir.read("LPT1"), print_without_fault(road.place()));
      EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
      break;
    case Next::kRecoveryAgain64:
      EXPECT_EQ(hc.text_at(1, 25, 7), code_and_location(kBadFileName, kLocationReadDirectory));
      EXPECT_TRUE(gb.failure.has_value());
      break;
  }
  if (next != Next::kHandedOver && next != Next::kRecoveryAgain64) {
    EXPECT_EQ(road.exit_code(), kExitInputEnded) << "waiting for a key there";
    EXPECT_FALSE(gb.failure.has_value());
  }
}

// A printer that stopped does not cost the class in memory what was not saved.
void expect_class_kept(const Road& road) {
  const Gradebook& gb = *road.book().gb;
  EXPECT_TRUE(gb.open_class.loaded);
  EXPECT_EQ(gb.open_class.record.grades[1][1], Road::kUnsavedGrade);
}

// A failed save leaves every old file of drive B and nothing else there.
void expect_old_files_in_b(const Road& road) {
  EXPECT_EQ(saved_files(road.book().dir, "B"), road.old_files());
  EXPECT_FALSE(has_hidden_files(road.book().dir, "B"));
}

// The save done again on the drive typed replaced every file there.
void expect_new_files_in_typed_drive(const Road& road) {
  const Files now = saved_files(road.book().dir, kTypedDrive);
  for (const auto& [name, bytes] : road.old_files()) EXPECT_NE(now.at(name), bytes) << name;
  EXPECT_FALSE(has_hidden_files(road.book().dir, kTypedDrive));
}

TEST(FaultMatrix, ADriveLetterRestartsWhatTheLocationBelongsTo) {
  for (const Place& place : kPlaces) {
    for (const Cause& cause : place.causes) {
      if (!applies(place, cause) || asks_nothing(cause.code)) continue;
      SCOPED_TRACE(trace(place, cause));
      Road road(place, cause);
      EXPECT_EQ(road.exit_code(), kExitInputEnded);
      ASSERT_TRUE(road.book().gb->failure.has_value()) << road.book().hc.screen();
      expect_recovery_screen(road, place, cause.code, place.location);
      if (is_save(place)) {
        expect_old_files_in_b(road);
        EXPECT_EQ(road.book().gb->run.save_count, 0);
      }

      road.answer(kTypedDrive);
      expect_next(road, place.after_letter);
      if (is_print(place)) expect_class_kept(road);
      if (is_print(place)) {
        EXPECT_EQ(road.book().gb->run.settings.data_drive_letter, "B") << "no drive asked for";
      } else if (place.after_letter != Next::kHandedOver) {
        EXPECT_EQ(road.book().gb->run.settings.data_drive_letter, kTypedDrive);
      }
      if (is_save(place)) {
        expect_old_files_in_b(road);
        expect_new_files_in_typed_drive(road);
      }
    }
  }
}

TEST(FaultMatrix, StarGoesBackToTheStartUpOrTheMainMenu) {
  for (const Place& place : kPlaces) {
    for (const Cause& cause : place.causes) {
      if (!applies(place, cause) || asks_nothing(cause.code)) continue;
      SCOPED_TRACE(trace(place, cause));
      Road road(place, cause);
      ASSERT_TRUE(road.book().gb->failure.has_value()) << road.book().hc.screen();
      road.answer("*");
      expect_next(road, place.after_star);
      if (is_print(place)) expect_class_kept(road);
      if (is_save(place)) expect_old_files_in_b(road);
    }
  }
}

// Out of memory goes back to the main menu (the start-up when no class is open), a bad
// file number to class selection: both at once, without a key, so their recovery screen is
// drawn over before anyone sees it and only where they go is checked.
TEST(FaultMatrix, OutOfMemoryAndABadFileNumberGoOnWithoutAKey) {
  for (const Place& place : kPlaces) {
    for (const Cause& cause : place.causes) {
      if (!applies(place, cause) || !asks_nothing(cause.code)) continue;
      SCOPED_TRACE(trace(place, cause));
      Road road(place, cause);
      expect_next(road, cause.code == kOutOfMemory ? place.after_out_of_memory
                                                   : place.after_bad_file_number);
      if (is_save(place)) expect_old_files_in_b(road);
    }
  }
}

}  // namespace
}  // namespace tally::testing
