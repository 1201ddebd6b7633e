// The disk question of a new class: a new (formatted) disk starts an empty class directory;
// any other disk has its directory read, and the new class is added to it.
#include "common/class_directory.h"
#include "common/screen.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

// A new class starts without students and assignments; the categories, weights, grading
// option and letter minimums of a class handled earlier stay, to be confirmed or changed.
void empty_roster(ClassRecord& record) {
  for (int i = 1; i <= kMaxStudents; ++i) {
    record.students[i] = Student{};
    record.grades[i].fill("");
    record.student_comment[i].clear();
    record.letter_grade[i].clear();
  }
  for (Assignment& assignment : record.assignments) assignment = Assignment{};
  record.student_count = 0;
  record.students_in_file = 0;
  record.assignment_count = 0;
  record.pending_assignment_count = 0;
}

}  // namespace

Step<Setup> disk_question(Setup& setup) {
  Console& con = setup.console;
  clear_and_title(con);
  con.print_at(5, 7, "If this is a NEW (FORMATTED) disk hit <&>. Otherwise hit <Enter>");
  con.print_at(7, 7,
               "IMPORTANT: If you have classes on this disk, DO NOT choose <&>.                 "
               "      If you do, the program WILL NOT allow access to them again.");
  con.print_at(21, 25, "<*> ESCAPE (RETURN TO MENU)");

  const Key key = flush_and_wait_key(con);
  if (key == "*") return {&setup_menu};
  if (key == "&") {
    setup.directory.clear();
    setup.setup_mode = SetupMode::kFreshDisk;
    empty_roster(setup.record);
    return {&new_class_entry};
  }

  setup.setup_mode = SetupMode::kNewClass;
  use_data_drive(setup);
  clear_and_title(con);
  con.print_at(10, 35, "One moment");
  con.refresh();  // shown while the directory is read
  setup.directory = read_class_directory(read_data_file(setup, "filename"));
  empty_roster(setup.record);
  if (!setup.directory.empty()) return {&new_class_entry};

  // A disk without classes: "9" goes on with the first class all the same.
  con.print_at(12, 20, "NO CLASSES ON THIS DISK.  <9> GOES ON, ANY OTHER KEY GOES BACK.");
  if (flush_and_wait_key(con) == "9") return {&new_class_entry};
  return {&disk_question};
}

}  // namespace tally::setup
