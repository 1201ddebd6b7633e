// The two ways students come into a class in setup: the full-screen list of a new class,
// and one student added from the student-list menu.
#include <string>

#include "common/number_text.h"
#include "common/roster.h"
#include "common/screen.h"
#include "setup/operations.h"
#include "setup/student_list_entry.h"

namespace tally::setup {

Step<Setup> student_list_entry(Setup& setup) {
  new_screen(setup.console, setup.text(), setup.background());
  enter_student_list(setup);
  return {&letter_minimums_entry};
}

Step<Setup> add_one_student(Setup& setup) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  con.color(setup.text(), setup.background());
  // The roster menu is where unsaved changes can still be saved, so a full class goes back
  // there.
  if (record.student_count >= kSetupMaxStudents) {
    con.print_at(10, 25, "Class full. NO MORE THAN 90 STUDENTS.");
    con.beep();
    setup.pause(con);
    return {&student_list_menu};
  }
  new_screen(con, setup.text(), setup.background());
  con.locate(7, 1);
  con.foreground(setup.highlight());
  con.print_line_at(7, 1, "         Enter name (last name first). NO SPACES IN LAST NAME.");
  con.foreground(setup.text());
  con.print(std::string(30, ' '));
  Student student;
  student.name = con.read_line();
  // An empty line, or one that begins below "A" (digit, blank, punctuation) or after "zzz".
  if (student.name < "A" || student.name > "zzz") return {&student_list_menu};
  con.new_line();
  con.new_line();
  con.print("    Enter grade student is in (Numeric).   ");
  student.grade_level = static_cast<float>(typed_value(con.read_line()));
  con.new_line();
  con.new_line();
  con.print("    Enter ID or phone number.              ");
  student.id = con.read_line();
  add_student(record, student, setup.random);
  return {&student_list_menu};
}

}  // namespace tally::setup
