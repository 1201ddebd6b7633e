// Loading the chosen class: its main file, its grades file when it has assignments, and the
// teacher file.
#include "common/class_file.h"
#include "common/screen.h"
#include "common/teacher_file.h"
#include "gradebook/operations.h"

namespace tally {

Step class_load(Gradebook& gb) {
  if (gb.current_class < 1 || gb.current_class > static_cast<int>(gb.directory.size())) {
    return {&start_up};  // the class was closed: there is nothing left to reload
  }
  leave_class(gb);
  gb.recovery.retry_point = 1;
  Console& con = gb.console;
  con.color(kBrightWhite, kGreen);
  clear_and_title(con);
  gb.data_drive = gb.settings.data_drive_letter + ":";
  gb.save_count = 0;

  const ClassEntry& entry = gb.current_entry();
  con.print_at(5, 30, class_name_with_dot(entry.class_key) + ",  PERIOD " +
                          period_of(entry.class_key) + ", TERM " + entry.class_term);
  con.print_at(10, 31, "WAIT, LOADING " + entry.class_key + " " + entry.class_term);
  con.refresh();  // shown while the files are read

  gb.record = ClassRecord{};
  gb.recovery.location = kLocationReadMainFile;
  gb.recovery.end_of_file_point = 2;
  read_main_file(gb.drives.read_file(gb.data_drive + main_file_name(entry.class_key,
                                                                    entry.class_term)),
                 gb.record);
  gb.recovery.end_of_file_point = 0;
  return {&load_grades_file};
}

Step load_grades_file(Gradebook& gb) {
  if (gb.record.assignment_count >= 1) {
    const ClassEntry& entry = gb.current_entry();
    gb.recovery.location = kLocationReadGradesFile;
    gb.recovery.end_of_file_point = 3;
    read_grades_file(gb.drives.read_file(gb.data_drive +
                                         grades_file_name(entry.class_key, entry.class_term,
                                                          FileLayout::kGradebook)),
                     gb.record);
    gb.recovery.end_of_file_point = 0;
    gb.console.cls();
  }
  return {&load_teacher_file};
}

Step load_teacher_file(Gradebook& gb) {
  gb.recovery.location = kLocationReadTeacherFile;
  gb.teacher = read_teacher_file(gb.drives.read_file(gb.data_drive + "personal"));
  gb.class_open = true;
  return {&main_menu};
}

}  // namespace tally
