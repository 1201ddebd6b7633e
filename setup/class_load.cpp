// Loading the class chosen at the class list: its main file, and its grades file when it
// has assignments.
#include "common/class_file.h"
#include "common/screen.h"
#include "setup/operations.h"

namespace tally::setup {

Step<Setup> class_load(Setup& setup) {
  Console& con = setup.console;
  clear_and_title(con);
  const ClassEntry entry = setup.current_entry();
  con.print_at(4, 1, class_title(entry));
  con.print_at(14, 32, "Wait loading data");
  con.refresh();  // shown while the files are read

  use_data_drive(setup);
  setup.record = ClassRecord{};
  setup.class_loaded = false;
  ClassRecord& record = setup.record;
  read_main_file(read_data_file(setup, main_file_name(entry.class_key, entry.class_term)),
                 record);
  if (record.assignment_count >= 1) {
    read_grades_file(read_data_file(setup, grades_file_name(entry.class_key, entry.class_term,
                                                            FileLayout::kSetup)),
                     record);
  }
  setup.class_loaded = true;

  con.beep();
  con.color(kBlack, kWhite, kBrightGreen);
  if (record.students[1].name.empty()) {
    con.locate(15, 1);
    con.print("    Incorrect title, or you have a disk problem. <Enter> to continue.");
    flush_and_wait_key(con);
    return {&class_list};
  }
  if (setup.list_purpose == ListPurpose::kRoster) return {&student_list_menu};
  return {&new_term_screen};
}

}  // namespace tally::setup
