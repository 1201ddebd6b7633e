#pragma once
// The class copier QVCPYCLS: loads one class of the data disk and saves a copy of it under a
// new class name, period and term as a new entry of the class directory, with the loader and
// the save that the gradebook uses. It runs on the suite's program loop
// (common/program_loop.h) with the gradebook's form of the disk-error recovery.
#include <filesystem>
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
#include "common/recovery.h"
#include "common/settings.h"
#include "common/teacher_file.h"

namespace tally::copier {

// Program locations shown beside the failure code on the recovery screen.
enum Location : int {
  kLocationReadSettings = 50,
  kLocationReadDirectory = 51,
  kLocationReadMainFile = 52,
  kLocationReadGradesFile = 53,
  kLocationReadTeacherFile = 54,
  kLocationWriteMainFile = 55,
  kLocationWriteGradesFile = 56,
  kLocationWriteTeacherFile = 57,
  kLocationWriteDirectory = 58,
  kLocationWriteSettings = 59,
  kLocationStartMenuProgram = 60,
};

// The class being copied. Every start-up empties it.
struct CopyJob {
  std::vector<ClassEntry> directory;  // as read from `filename`, less classes struck
  int source_class = 0;               // 1-based entry of the class loaded
  bool loaded = false;                // its files are in record and teacher
  ClassRecord record;
  TeacherInfo teacher;
  // The entry the copy is saved under, once its name is in: a new one, appended to the
  // directory by the save, or one already listed whose class the teacher agreed to replace.
  std::optional<ClassEntry> copy;
  bool copy_is_new = false;
};

struct Copier {
  Copier(Console& console, Env& env, std::filesystem::path start_dir);

  Settings settings;
  RecoveryState recovery;  // the copier never sets menu_reached
  std::string data_drive;  // "B:", rebuilt from settings.data_drive_letter
  bool skip_title = false;  // set after a copy: the next start-up goes to the class list
  CopyJob job;
  std::optional<Failure> failure;  // held by the program loop until the recovery answers it
  bool started = false;            // the first start-up has been run

  Console& console;
  Drives drives;
};

// Runs from `first` until the copier has handed over to qv (0) or the keyboard is gone (1).
// A failure left pending at the recovery screen by an earlier run is answered first.
int run_copier(Copier& copier, Step<Copier> first);
int run_copier(Copier& copier);  // from the start-up

// The steps.
Step<Copier> fresh_start(Copier& copier);      // all values cleared, then start_up
Step<Copier> start_up(Copier& copier);         // reads `sets` (unless skip_title), opening screen
Step<Copier> opening_screen(Copier& copier);
Step<Copier> class_selection(Copier& copier);  // reads `filename`, then the class list
Step<Copier> class_list(Copier& copier);
Step<Copier> class_load(Copier& copier);
Step<Copier> new_name(Copier& copier);         // name, period and term of the copy
Step<Copier> save_copy(Copier& copier);        // the save and its backups
Step<Copier> leave(Copier& copier);            // "One Moment" and the hand-over to qv

// Files of the data drive (copier.data_drive) at a program location, noted for the recovery
// screen first.
std::string read_data_file(Copier& copier, Location location, std::string_view name);
void write_data_files(Copier& copier, std::vector<FileInSet> files);

}  // namespace tally::copier
