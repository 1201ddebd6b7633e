// Loading the chosen class: its main file, its grades file when it has assignments, and the
// teacher file. The readers finish a file that ends early themselves (the students or
// assignments read completely are kept), so a cut file loads like any other.
#include "common/class_file.h"
#include "common/screen.h"
#include "common/teacher_file.h"
#include "gradebook/io.h"
#include "gradebook/operations.h"

namespace tally {

Step<Gradebook> class_load(Gradebook& gb) {
  OpenClass& open = gb.open_class;
  if (open.current_class < 1 || open.current_class > static_cast<int>(open.directory.size())) {
    return {&start_up};  // the class was closed: there is nothing left to reload
  }
  leave_class(gb);
  gb.run.recovery.retry_point = RetryPoint::kClassLoad;
  Console& con = gb.console;
  new_screen(con, kBrightWhite, kGreen);
  gb.run.data_drive = gb.run.settings.data_drive_letter + ":";
  gb.run.save_count = 0;

  const ClassEntry& entry = open.current_entry();
  con.print_at(5, 30, class_name_with_dot(entry.class_key) + ",  PERIOD " +
                          period_of(entry.class_key) + ", TERM " + entry.class_term);
  con.print_at(10, 31, "WAIT, LOADING " + entry.class_key + " " + entry.class_term);
  con.refresh();  // shown while the files are read

  open.record = ClassRecord{};
  ClassRecord& record = open.record;
  read_main_file(read_data_file(gb, kLocationReadMainFile,
                                main_file_name(entry.class_key, entry.class_term)),
                 record);
  if (record.assignment_count >= 1) {
    read_grades_file(read_data_file(gb, kLocationReadGradesFile,
                                    grades_file_name(entry.class_key, entry.class_term,
                                                     FileLayout::kGradebook)),
                     record);
    con.cls();
  }
  open.teacher = read_teacher_file(read_data_file(gb, kLocationReadTeacherFile, "personal"));
  open.loaded = true;
  return {&main_menu};
}

}  // namespace tally
