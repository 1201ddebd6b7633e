#pragma once
// The gradebook program's state and the shape of its operations.
//
// The program is a chain of steps on the suite's program loop (common/program_loop.h): each
// operation is a plain function that does its screen and returns the step to run next.
// run_loop.cpp gives the loop the dispatcher of the function keys and the recovery.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/class_directory.h"
#include "common/class_record.h"
#include "common/console.h"
#include "common/drives.h"
#include "common/env.h"
#include "common/failure.h"
#include "common/printer.h"
#include "common/random.h"
#include "common/program_loop.h"
#include "common/recovery.h"
#include "common/settings.h"
#include "common/teacher_file.h"
#include "gradebook/print_or_screen.h"

namespace tally {

struct Gradebook;
using Operation = Step<Gradebook> (*)(Gradebook&);

// Today's date, injectable so tests can fix it.
using Clock = std::function<std::chrono::year_month_day()>;
std::chrono::year_month_day system_today();
// mm-dd-yyyy
std::string date_text(std::chrono::year_month_day date);

// Program locations shown beside the failure code on the recovery screen. The file and
// printer helpers of gradebook/io.h note them; a step that reaches a disk or the printer
// another way sets run.recovery.location itself. Later operations number theirs from 20 on.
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
  // The class roll and the category sheets on the printer.
  kLocationPrintClassRoll = 30,
  kLocationPrintCategorySheets = 31,
  // Grade entry, the student grade screen and the assignment table.
  kLocationPrintStudentGrades = 20,
  // Progress reports and the class summary.
  kLocationPrintProgressReports = 40,
  kLocationPrintClassSummary = 41,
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

// What lasts for the whole run. A fresh start of the program resets it.
struct RunState {
  Settings settings;
  RecoveryState recovery;
  std::string data_drive;  // "B:", rebuilt from settings.data_drive_letter

  std::string page_title;
  bool skip_title = false;  // set by a completed save: the next start-up skips the title
  int save_count = 0;       // write passes since the class was loaded
};

// The grade entry under way, kept so that a roster change made from within it can come
// back to the same assignment.
struct GradeEntryResume {
  int assignment = 0;       // the assignment whose grades are being entered
  bool by_name = false;     // entry by name; otherwise alphabetical entry
  int return_student = 0;   // where alphabetical entry goes on after a "WHICH STUDENT?" fix
};
// The progress reports (F5): printed for the whole class, or only for the students marked.
struct ReportsState {
  bool whole_class = false;
};
// Which category the view of grades shows again after a roster change.
struct ViewGradesResume {
  int category = 0;
};
// The listing on the printer, kept so that a print the printer stopped can start again.
struct PrintJob {
  PrintSpacing spacing;
  int category = 0;         // the category sheet being printed
  bool all_higher = false;  // the sheets of the categories after it follow
};

// What belongs to the class in use. Every start-up resets it.
struct OpenClass {
  std::vector<ClassEntry> directory;  // as read from `filename`, less classes struck
  int current_class = 0;              // 1-based entry of the loaded class
  bool loaded = false;                // a class is loaded and the main menu may be shown

  ClassRecord record;
  TeacherInfo teacher;
  int current_operation = kOperationMainMenu;
  GradeEntryResume grade_entry;
  ViewGradesResume view_grades;
  ReportsState reports;
  PrintJob print_job;
  // The program's current student: shared by grade entry, the view of grades and the
  // reports. Wrap it into 1 to student_count before use.
  int current_student = 0;

  // The directory entry of current_class (an empty one when there is none).
  const ClassEntry& current_entry() const;
};

// The program: its values and what it runs on. Its drives, printer and hand-over all go
// through env (posix_env() in the real program).
struct Gradebook {
  Gradebook(Console& console, Env& env, std::filesystem::path start_dir,
            Clock today = system_today);

  RunState run;
  OpenClass open_class;
  std::optional<Failure> failure;  // held by the program loop until the recovery answers it
  bool started = false;            // the first start-up has been run

  Console& console;
  Drives drives;
  Printer printer;
  Clock today;
  std::unique_ptr<Random> random = std::make_unique<SystemRandom>();  // tags of added students
};

// No class is in use: the function keys are off until the next main menu.
void leave_class(Gradebook& gb);

}  // namespace tally
