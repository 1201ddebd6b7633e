// Saves a class over and over for the SIGKILL stress script, and checks what a kill left.
//
//   save_loop save START_DIR [--per-file] [--passes N]
//     Saves the five files of class STRESS.1 term 1 to drive B, pass after pass (for ever
//     unless N is given), as the gradebook's save does: the files of class_save_files,
//     written as one set with write_file_set. Each pass changes the student and assignment
//     counts and stamps its number into all five files, so a set of files from two passes is
//     seen at once. --per-file writes the files one by one with write_file instead.
//   save_loop check START_DIR [--no-finish]
//     Finishes the interrupted saves (unless --no-finish), then loads the five files and
//     prints "pass P temps T markers M whole|torn|unreadable": the pass found, and the
//     temporary files and set markers that were in B before finishing. Exit 0 when whole.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/class_directory.h"
#include "common/class_file.h"
#include "common/class_save.h"
#include "common/drives.h"
#include "common/failure.h"
#include "common/settings.h"
#include "common/teacher_file.h"

namespace {

using namespace tally;

const std::string kMain = "B:" + main_file_name("STRESS.1", "1");
const std::string kGrades = "B:" + grades_file_name("STRESS.1", "1", FileLayout::kGradebook);

int students_of_pass(long pass) { return 1 + static_cast<int>(pass % 37); }
int assignments_of_pass(long pass) { return 1 + static_cast<int>(pass % 23); }
constexpr std::string_view kStampPrefix = "PASS ";
std::string stamp(long pass) { return std::string(kStampPrefix) + std::to_string(pass); }
long pass_of_stamp(const std::string& text) {
  if (!text.starts_with(kStampPrefix)) throw std::runtime_error("no pass stamp: " + text);
  return std::stol(text.substr(kStampPrefix.size()));
}
std::string assignment_name(long pass, int a) { return stamp(pass) + " TEST " + std::to_string(a); }

ClassRecord record_of_pass(long pass) {
  ClassRecord record;
  record.grading_option = 1;
  record.category_count = 1;
  record.categories[1] = {1, "TESTS"};
  record.letter_minimum = {90, 80, 70, 60};
  record.reserved_text = stamp(pass);
  record.student_count = students_of_pass(pass);
  record.students_in_file = record.student_count;
  record.assignment_count = assignments_of_pass(pass);
  for (int s = 1; s <= record.student_count; ++s) {
    record.students[s] = {"STUDENT " + std::to_string(s), 9, std::to_string(1000 + s), "", "KQX"};
    for (int a = 1; a <= record.assignment_count; ++a) record.grades[s][a] = std::to_string(pass);
  }
  for (int a = 1; a <= record.assignment_count; ++a) {
    record.assignments[a] = {assignment_name(pass, a), "1"};
  }
  return record;
}

std::vector<FileInSet> files_of_pass(long pass) {
  const ClassRecord record = record_of_pass(pass);
  Settings settings;
  settings.program_drive = "A";
  settings.data_drive_letter = "B";
  settings.printer_spacing_command = "A";
  settings.printer_spacing_reset = std::to_string(pass);
  const TeacherInfo teacher{stamp(pass), "STRESS SCHOOL", "555-0100"};
  const std::vector<ClassEntry> directory{{"STRESS.1", "1"},
                                          {"P" + std::to_string(pass % 10000000) + ".1", "1"}};
  // The gradebook's save writes what class_save_files gives, in its order, as one set.
  std::vector<FileInSet> files =
      class_save_files({directory[0], record, teacher, directory, settings}, {7, 8, 9, 10, 11});
  for (FileInSet& file : files) file.dos_name = "B:" + file.dos_name;
  return files;
}

// The pass the main file was saved by; 0 before the first save.
long pass_on_disk(const Drives& drives) {
  if (!drives.file_exists(kMain)) return 0;
  ClassRecord record;
  read_main_file(drives.read_file(kMain), record);
  return pass_of_stamp(record.reserved_text);
}

bool has_option(int argc, char** argv, const char* option) {
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) return true;
  }
  return false;
}

long option_value(int argc, char** argv, const char* option, long otherwise) {
  for (int i = 3; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) return std::stol(argv[i + 1]);
  }
  return otherwise;
}

int save(const Drives& drives, bool per_file, long passes) {
  // Programs saving file by file had nothing to finish at their start.
  if (!per_file) drives.finish_interrupted_saves();
  const long first = pass_on_disk(drives) + 1;
  for (long pass = first; passes < 0 || pass < first + passes; ++pass) {
    const std::vector<FileInSet> files = files_of_pass(pass);
    if (per_file) {
      for (const FileInSet& file : files) drives.write_file(file.dos_name, file.bytes);
    } else {
      int location = 0;
      drives.write_file_set(files, location);
    }
  }
  return 0;
}

// Whether all five files are those of one pass, and its class loads whole.
bool whole_set(const Drives& drives, long& pass) {
  ClassRecord record;
  read_main_file(drives.read_file(kMain), record);
  read_grades_file(drives.read_file(kGrades), record);
  pass = pass_of_stamp(record.reserved_text);
  if (record.student_count != students_of_pass(pass) ||
      record.assignment_count != assignments_of_pass(pass)) {
    return false;
  }
  for (int a = 1; a <= record.assignment_count; ++a) {
    if (record.assignments[a].name != assignment_name(pass, a)) return false;
    for (int s = 1; s <= record.student_count; ++s) {
      if (record.grades[s][a] != std::to_string(pass)) return false;
    }
  }
  const std::vector<FileInSet> expected = files_of_pass(pass);
  for (std::size_t i = 2; i < expected.size(); ++i) {
    if (drives.read_file(expected[i].dos_name) != expected[i].bytes) return false;
  }
  return true;
}

int check(const Drives& drives, bool finish) {
  int temps = 0, markers = 0;
  for (const auto& entry : std::filesystem::directory_iterator(drives.drive_folder("B"))) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.') && name.ends_with(".tmp")) ++temps;
    if (name.starts_with('.') && name.ends_with(".set")) ++markers;
  }
  if (finish) drives.finish_interrupted_saves();
  long pass = 0;
  const char* verdict = "unreadable";
  try {
    verdict = whole_set(drives, pass) ? "whole" : "torn";
  } catch (const std::exception&) {
    // A file that is missing or can't be read as the class is reported as unreadable.
  }
  std::printf("pass %ld temps %d markers %d %s\n", pass, temps, markers, verdict);
  return std::strcmp(verdict, "whole") == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "save") != 0 && std::strcmp(argv[1], "check") != 0)) {
    std::fprintf(stderr,
                 "usage: save_loop save START_DIR [--per-file] [--passes N]\n"
                 "       save_loop check START_DIR [--no-finish]\n");
    return 2;
  }
  try {
    const Drives drives(argv[2]);
    if (std::strcmp(argv[1], "save") == 0) {
      return save(drives, has_option(argc, argv, "--per-file"),
                  option_value(argc, argv, "--passes", -1));
    }
    return check(drives, !has_option(argc, argv, "--no-finish"));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "save_loop: %s\n", error.what());
    return 2;
  }
}
