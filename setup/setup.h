#pragma once
// The setup program's state: the class record, the class directory and the teacher
// information it works on, the settings and the drive prefix of the data disk, and the
// selectors of setup's form of the disk-error recovery.
//
// The program is a chain of steps on the suite's program loop (common/program_loop.h);
// operations.h lists them and run_loop.cpp gives the loop the recovery.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/class_directory.h"
#include "common/class_record.h"
#include "common/console.h"
#include "common/drives.h"
#include "common/env.h"
#include "common/failure.h"
#include "common/program_loop.h"
#include "common/random.h"
#include "common/recovery.h"
#include "common/settings.h"
#include "common/teacher_file.h"

namespace tally::setup {

// How the class in memory will be saved.
enum class SetupMode {
  kFreshDisk,      // a new class on a disk whose directory started empty (also a cleared new term)
  kNewClass,       // a new class added to the directory read from the disk
  kExistingClass,  // a class chosen from the class list, or one typed again and replaced
  kNewTerm,        // a new term of a chosen class, until it is cleared
};

// What the class list was shown for (menu choice 2 or 3).
enum class ListPurpose { kNewTermOrCorrection, kRoster };

// Fixed colours that do not come from the settings.
constexpr int kBlack = 0;
constexpr int kRed = 4;
constexpr int kWhite = 7;
constexpr int kBrightGreen = 10;
constexpr int kBrightWhite = 15;

// The most students setup takes into a class.
constexpr int kSetupMaxStudents = 90;

// Shows the screen and waits long enough to read a message on it.
void pause_to_read(Console& console);

struct Setup {
  // random is where the tags of students added from the student-list menu come from.
  Setup(Console& console, Env& env, std::filesystem::path start_dir, Random& random);

  Settings settings;
  bool settings_read = false;
  std::string drive_prefix;  // "B:", rebuilt from settings.data_drive_letter by each operation
  SetupRecoveryState recovery;
  // qv is being started: a failure asks for the program disk, and a typed letter names the
  // program drive.
  bool handing_over = false;

  ClassRecord record;                  // never reset between menu operations
  bool class_loaded = false;           // the record was loaded from the disk (menu choice 2 or 3)
  std::vector<ClassEntry> directory;   // at most kMaxClasses entries
  int current_class = 0;               // 1-based entry of the class worked on
  SetupMode setup_mode = SetupMode::kFreshDisk;
  int saved_directory_count = 0;       // entries written for an existing class
  ListPurpose list_purpose = ListPurpose::kRoster;
  // Held once read or typed at the teacher screen; a save writes `personal` from it, or,
  // while none is held, writes back what the disk has.
  std::optional<TeacherInfo> teacher;

  // The pause that lets a message be read (tests put one without a wait in its place).
  std::function<void(Console&)> pause = pause_to_read;

  std::optional<Failure> failure;  // held by the program loop until the recovery answers it
  bool started = false;            // the first start-up has been run

  Console& console;
  Drives drives;
  Random& random;

  // The directory entry of current_class (an empty one when there is none).
  const ClassEntry& current_entry() const;
  // Setup's colours: normal text on the window background; its highlight is the fourth
  // colour of `sets` and its second highlight the fifth.
  int text() const { return screen_colors(settings).text; }
  int background() const { return screen_colors(settings).window_background; }
  int border() const { return screen_colors(settings).screen_background; }
  int highlight() const { return screen_colors(settings).hint; }
  int second_highlight() const { return screen_colors(settings).highlight; }
};

// Every operation that reaches the data disk starts from the data drive of the settings.
void use_data_drive(Setup& setup);
// A file of the data drive ("personal" -> "B:personal").
std::string data_file_name(const Setup& setup, std::string_view name);
std::string read_data_file(const Setup& setup, std::string_view name);

// The class line of the new-class screens: "ALGEBRA., PERIOD 3, TERM 1".
std::string class_heading(const ClassEntry& entry);
// The class line of the loading and new-term screens: "ALGEBRA., Period 3, Term 1".
std::string class_title(const ClassEntry& entry);

}  // namespace tally::setup
