// The "D" of the assignment table: one assignment goes, with its name, code and grades.
#include <optional>

#include "common/screen.h"
#include "gradebook/operations.h"
#include "gradebook/view_grades.h"

namespace tally {

namespace {

// Assignments after the deleted one move down one place, each with every student's grade
// (also those of students a main file cut short left out of student_count).
void remove_assignment(ClassRecord& record, int deleted) {
  const int last = record.assignment_count;
  for (int k = deleted; k < last; ++k) {
    record.assignments[k] = record.assignments[k + 1];
    for (auto& grades : record.grades) grades[k] = grades[k + 1];
  }
  record.assignments[last] = {};
  for (auto& grades : record.grades) grades[last].clear();
  record.assignment_count = last - 1;
  // So that the next function key does not raise the count again.
  record.pending_assignment_count = record.assignment_count;
}

}  // namespace

Step<Gradebook> assignment_delete(Gradebook& gb) {
  Console& con = gb.console;
  ClassRecord& record = gb.open_class.record;
  const ScreenColors c = screen_colors(gb.run.settings);
  constexpr std::size_t kNumberRoom = 4;
  std::optional<int> deleted;
  for (;;) {
    con.foreground(c.hint);
    con.print_at(1, 19, "ASSIGNMENT # TO DELETE OR <ESC>                      ");
    con.locate(1, 51);
    deleted = typed_assignment_number(con.read_line(kNumberRoom), record.assignment_count);
    con.foreground(c.text);
    if (deleted) break;
    con.beep();
  }
  close_side_panel(con);
  remove_assignment(record, *deleted);
  return {&assignment_table};
}

}  // namespace tally
