// The grade change of the category screen, in the side panel.
#include <optional>
#include <string>

#include "common/screen.h"
#include "gradebook/gradebook.h"
#include "gradebook/view_grades.h"

namespace tally {

void change_grade(Gradebook& gb, int student) {
  Console& con = gb.console;
  ClassRecord& record = gb.open_class.record;
  const ScreenColors c = screen_colors(gb.run.settings);
  // The typed lines stay inside the panel, whose right border is column 77.
  constexpr std::size_t kNumberRoom = 26;
  constexpr std::size_t kGradeRoom = 16;

  std::optional<int> assignment;
  while (!assignment) {
    open_side_panel(con);
    con.foreground(c.hint);
    con.print_at(19, 50, "CHANGE WHICH GRADE");
    con.locate(21, 50);
    assignment = typed_assignment_number(con.read_line(kNumberRoom), record.assignment_count);
    if (!assignment) {
      // The panel is drawn again in the highlight colour for the next try.
      con.locate(23, 50);
      con.foreground(c.highlight);
      con.beep();
    }
  }
  con.foreground(c.text);
  con.print_at(22, 50, "NEW GRADE ");
  if (const std::optional<std::string> grade = changed_grade(con.read_line(kGradeRoom))) {
    record.grades[student][*assignment] = *grade;
  }
  close_side_panel(con);
}

}  // namespace tally
