// The student-list menu, where every class ends up in setup before it is saved, and the
// class list it shows.
#include "setup/student_list_menu.h"

#include <algorithm>
#include <string>

#include "common/number_text.h"
#include "common/screen.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

struct MenuLine {
  int row;
  const char* text;
  char key;
  Step<Setup> (*action)(Setup&);
};

Step<Setup> see_class_list(Setup& setup) {
  show_class_list(setup);
  return {&student_list_menu};
}
Step<Setup> alphabetize_class(Setup& setup) {
  alphabetize(setup);
  return {&student_list_menu};
}
Step<Setup> delete_student_step(Setup& setup) {
  delete_a_student(setup);
  return {&student_list_menu};
}

constexpr MenuLine kMenu[] = {
    {6, "1.     See class list.", '1', &see_class_list},
    {8, "2.     Alphabetize class list.", '2', &alphabetize_class},
    {10, "3.     Delete a student.", '3', &delete_student_step},
    {12, "4.     Add a student.", '4', &add_one_student},
    {14, "5.     Save and return here.", '5', &save_then_student_list},
    {16, "6.     Save and go to main menu.", '6', &save_then_setup_menu},
};

constexpr std::size_t kShownNameLength = 17;
constexpr int kPageLength = 42;

// " 1 . ADAMS, JOHN        9  20411": number, the name in 18 columns, grade level, ID.
std::string class_list_line(const ClassRecord& record, int i) {
  const Student& student = record.students[i];
  std::string name = student.name.substr(0, kShownNameLength);
  name.resize(kShownNameLength + 1, ' ');
  return std::string(i < 10 ? " " : "") + number_text(static_cast<float>(i)) + ". " + name +
         (student.grade_level < 10 ? " " : "") + number_text(student.grade_level) + " " +
         student.id.substr(0, 10);
}

void press_any_key(Setup& setup) {
  Console& con = setup.console;
  con.foreground(setup.second_highlight());
  con.print_at(23, 45, "PRESS ANY KEY");
  con.foreground(setup.text());
}

}  // namespace

Step<Setup> student_list_menu(Setup& setup) {
  Console& con = setup.console;
  setup.recovery.escape_allowed = true;
  new_screen(con, setup.text(), setup.background());
  for (const MenuLine& line : kMenu) con.print_at(line.row, 25, line.text);
  for (;;) {
    const Key key = flush_and_wait_key(con);
    for (const MenuLine& line : kMenu) {
      if (key == std::string(1, line.key)) return {line.action};
    }
  }
}

void show_class_list(Setup& setup) {
  Console& con = setup.console;
  const ClassRecord& record = setup.record;
  new_screen(con, setup.text(), setup.background());
  const int count = record.students_held();
  for (int i = 1; i <= count; ++i) {
    // Each page: 20 down the left from row 4 (the first) or scrolling up from row 24 (the
    // later ones), then 22 down the right from row 1.
    const int on_page = (i - 1) % kPageLength + 1;
    const std::string line = class_list_line(record, i);
    if (on_page > 20) {
      con.print_at(on_page - 20, 40, line);
    } else if (i <= 20) {
      con.print_at(3 + i, 1, line);
    } else {
      if (on_page == 1) con.print_at(23, 45, std::string(13, ' '));
      con.print_at(24, 1, line);
      con.new_line();
    }
    // A full page waits for a key even when it ends the list; the last wait follows.
    if (on_page == kPageLength) {
      press_any_key(setup);
      con.read_key();
    }
  }
  press_any_key(setup);
  flush_and_wait_key(con);
}

}  // namespace tally::setup
