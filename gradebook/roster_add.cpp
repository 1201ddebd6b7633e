// F6: a student added after the last one, in the side panel.
#include "common/number_text.h"
#include "common/roster.h"
#include "common/screen.h"
#include "gradebook/operations.h"
#include "gradebook/roster_panel.h"

namespace tally {

Step<Gradebook> roster_add(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  con.color(c.text, c.window_background);
  open_side_panel(con);
  ClassRecord& record = gb.open_class.record;

  if (record.student_count >= kMaxStudents) {
    con.print_at(19, 47, "CLASS FULL. NO MORE THAN 100");
    con.print_at(20, 47, "STUDENTS.");
    con.foreground(c.hint);
    con.print_at(22, 47, "HIT ANY KEY");
    con.foreground(c.text);
    con.beep();
    wait_key(con);
    return resume_current_operation(gb);
  }

  con.print_at(19, 47, "ADD STUDENT. (last name first)");
  Student student;
  student.name = read_in_panel(con, 20, 47);
  // An empty line, or one that starts with a blank, a digit or a sign, adds nobody.
  if (student.name < "A" || student.name > "zzz") return resume_current_operation(gb);

  con.print_at(21, 47, "GRADE (NUMERIC)  ");
  student.grade_level = static_cast<float>(typed_value(read_in_panel(con, 21, con.col())));
  con.print_at(22, 47, "ID OR PHONE NUMBER.");
  student.id = read_in_panel(con, 23, 47);
  add_student(record, std::move(student), *gb.random);
  return resume_current_operation(gb);
}

}  // namespace tally
