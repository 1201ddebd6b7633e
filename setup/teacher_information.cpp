// Menu choice 4: the teacher's name, school and phone, shown from `personal` (or as the
// defaults when the disk has none yet) and written back when changed.
#include "common/screen.h"
#include "common/teacher_file.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

// A typed line replaces the value only when it sorts after "0": Enter alone, or a line that
// starts with a blank or a character below "0" (such as "("), keeps what was there.
void take_if_typed(std::string& value, const std::string& typed) {
  if (typed > "0") value = typed;
}

std::string read_line_at(Console& con, int row, int col) {
  con.locate(row, col);
  return con.read_line();
}

}  // namespace

Step<Setup> teacher_information(Setup& setup) {
  Console& con = setup.console;
  con.color(setup.text(), setup.background());
  clear_and_title(con);
  con.print_at(5, 22, "Teacher's name, school and phone do not");
  con.print_at(6, 22, "have to be changed with each class.");

  use_data_drive(setup);
  const std::string personal = data_file_name(setup, "personal");
  TeacherInfo info;  // a disk without `personal` shows the defaults; a save creates it
  if (setup.drives.file_exists(personal)) {
    info = read_teacher_file(setup.drives.read_file(personal));
  }
  setup.teacher = info;

  con.print_at(8, 27, shown_teacher_name(info));
  con.print_at(10, 27, shown_school_name(info));
  con.print_at(12, 27, shown_teacher_phone(info));
  con.foreground(setup.highlight());
  con.print_at(14, 27, "Is this correct? Y/N.");
  con.foreground(setup.text());
  const Key answer = flush_and_wait_key(con);
  if (answer == "Y" || answer == "y") return {&setup_menu};

  clear_and_title(con);
  con.print_at(5, 17, "Enter teacher's name (first, last.)");
  take_if_typed(info.teacher_name, read_line_at(con, 9, 17));
  con.print_at(11, 22, "Enter complete school name.");
  take_if_typed(info.school_name, read_line_at(con, 15, 22));
  con.print_at(17, 27, "Enter phone number.");
  take_if_typed(info.teacher_phone, read_line_at(con, 21, 27));
  // What was typed is held from now on, also when it is not written here: the next class
  // save writes it.
  setup.teacher = info;
  return {&save_teacher_information};
}

Step<Setup> save_teacher_information(Setup& setup) {
  Console& con = setup.console;
  con.foreground(kBlack);
  con.print_at(23, 3, "If this is correct, insert DATA disk and HIT <ENTER>. <*> escape");
  // Keys typed ahead are taken: the answer may come before the line is shown.
  if (con.read_key() == "*") return {&setup_menu};

  clear_and_title(con);
  con.print_at(15, 30, "ONE MOMENT - SAVING DATA.");
  con.refresh();  // shown while the file is written
  use_data_drive(setup);
  const TeacherInfo info = setup.teacher.value_or(TeacherInfo{});
  setup.drives.write_file(data_file_name(setup, "personal"), teacher_file_text(info));
  return {&setup_menu};
}

}  // namespace tally::setup
