#pragma once
// The gradebook program's state and the shape of its operations.
//
// The program is a chain of steps: each operation is a plain function that does its screen
// and returns the step to run next. The run loop (run_loop.cpp) runs them, hands trapped
// function keys to the dispatcher and failures to the recovery routine.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/class_directory.h"
#include "common/class_record.h"
#include "common/console.h"
#include "common/drives.h"
#include "common/failure.h"
#include "common/printer.h"
#include "common/recovery.h"
#include "common/settings.h"
#include "common/teacher_file.h"

namespace tally {

struct Gradebook;
struct Step;
using Operation = Step (*)(Gradebook&);

// The step to run next; an empty step ends the program.
struct Step {
  Operation run = nullptr;
  bool operator==(const Step&) const = default;
};

// Today's date, injectable so tests can fix it.
using Clock = std::function<std::chrono::year_month_day()>;
std::chrono::year_month_day system_today();
// mm-dd-yyyy
std::string date_text(std::chrono::year_month_day date);

// Program locations shown beside the failure code on the recovery screen. Operations set
// state.recovery.location before each file, disk or printer step. Later operations number
// theirs from 20 on.
enum Location : int {
  kLocationReadSettings = 1,
  kLocationStartMenuProgram = 2,
  kLocationReadDirectory = 3,
  kLocationReadMainFile = 4,
  kLocationReadGradesFile = 5,
  kLocationReadTeacherFile = 6,
  kLocationWriteMainFile = 7,
  kLocationWriteGradesFile = 8,
  kLocationWriteTeacherFile = 9,
  kLocationWriteDirectory = 10,
  kLocationWriteSettings = 11,
};

// Operation codes kept in current_operation for resume_current_operation.
enum OperationCode : int {
  kOperationClassRoll = 1,
  kOperationGradeEntryResume = 2,
  kOperationViewGrades = 3,
  kOperationMainMenu = 4,
  kOperationReports = 5,
  kOperationGradeEntry = 6,
  kOperationClassRollListing = 7,
};

// Fixed colours that do not come from the settings.
constexpr int kBlack = 0;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kWhite = 7;
constexpr int kBrightWhite = 15;

// Everything a fresh start of the program clears.
struct GradebookValues {
  Settings settings;
  RecoveryState recovery;
  std::optional<Failure> failure;  // the failure the recovery step is to handle
  std::string data_drive;          // "B:", rebuilt from settings.data_drive_letter

  std::string page_title;
  bool skip_title = false;  // set by a completed save: the next start-up skips the title

  std::vector<ClassEntry> directory;  // as read from `filename`, less classes struck
  int class_count = 0;                // classes in the directory as last shown
  int current_class = 0;              // 1-based entry of the loaded class
  bool class_open = false;            // a class is loaded and the main menu may be shown
  int save_count = 0;                 // write passes since the class was loaded

  ClassRecord record;
  TeacherInfo teacher;
  int current_operation = kOperationMainMenu;
};

// The program: its values and what it runs on.
struct Gradebook : GradebookValues {
  Gradebook(Console& console, std::filesystem::path start_dir, Clock today = system_today);

  Console& console;
  Drives drives;
  Printer printer;
  Clock today;

  // The directory entry of the loaded class.
  const ClassEntry& current_entry() const;
};

// No class is in use: the function keys are off until the next main menu.
void leave_class(Gradebook& gb);

// The parts of a class key ("ALGEBRA.3"): the name ("ALGEBRA"), the name with its dot
// ("ALGEBRA.") and the period character ("3"). Short or empty keys give empty parts.
std::string class_name_of(const std::string& class_key);
std::string class_name_with_dot(const std::string& class_key);
std::string period_of(const std::string& class_key);

}  // namespace tally
