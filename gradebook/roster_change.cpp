// F7: a student changed or deleted, found by name or number, in the side panel.
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "common/roster.h"
#include "common/screen.h"
#include "gradebook/operations.h"
#include "gradebook/roster_panel.h"

namespace tally {

namespace {

// A search text from "A" to "Z" or from "a" to "z" (as whole strings, so "Z" and "z" with
// more after them are outside) names a student; any other is a student number.
bool is_name_search(std::string_view text) {
  return (text >= "A" && text <= "Z") || (text >= "a" && text <= "z");
}

}  // namespace

int student_from_search(const ClassRecord& record, std::string_view text) {
  if (is_name_search(text)) return find_student_by_name(record, text);
  const double number = typed_value(text);
  if (number < 1 || number > record.student_count) return 0;
  return as_whole(number);
}

namespace {

// Asks until the search text finds a student; 0 when the teacher gave an empty text or one
// starting with a blank.
int ask_for_student(Gradebook& gb, const ScreenColors& c) {
  Console& con = gb.console;
  for (;;) {
    con.color(c.text, c.window_background);
    con.print_at(20, 47, "ENTER NAME OR STUDENT NUMBER ");
    con.print_at(21, 47, std::string(25, ' '));
    const std::string search = read_in_panel(con, 21, 47);
    if (search.empty() || search[0] == ' ') return 0;
    const int number = student_from_search(gb.open_class.record, search);
    if (number != 0) return number;
    con.beep();
  }
}

void delete_dialog(Gradebook& gb, const ScreenColors& c, int number) {
  Console& con = gb.console;
  ClassRecord& record = gb.open_class.record;
  con.print_at(20, 47, std::string(30, ' '));
  con.print_at(21, 47, number_text(static_cast<float>(number)) + record.students[number].name);
  con.foreground(c.hint + 16);
  con.print_at(19, 47, "DELETE? Y/N" + std::string(20, ' '));
  con.foreground(c.text);
  if (wait_key(con) != "Y") return;
  delete_student(record, number);
  close_side_panel(con);
}

// Each field shows its current value; Enter alone keeps it.
void change_dialog(Gradebook& gb, const ScreenColors& c, int number) {
  Console& con = gb.console;
  Student& student = gb.open_class.record.students[number];
  con.print_at(19, 47, "Type FULL name or <Enter>");
  con.print_at(20, 47, std::string(30, ' '));
  con.print_at(21, 47, std::string(30, ' '));

  con.foreground(c.hint);
  con.print_at(20, 47, student.name);
  con.foreground(c.highlight);
  if (std::string name = read_in_panel(con, 20, 47); !name.empty()) student.name = name;

  con.foreground(c.text);
  con.print_at(21, 47, "GRADE/<Enter>");
  con.foreground(c.hint);
  con.print_at(21, 64, number_text(student.grade_level));
  con.foreground(c.highlight);
  if (std::string level = read_in_panel(con, 21, 65); !level.empty()) {
    student.grade_level = static_cast<float>(typed_value(level));
  }

  con.foreground(c.text);
  con.print_at(22, 47, "ID NUMBER/<Enter>");
  con.foreground(c.hint);
  con.print_at(23, 47, student.id);
  con.foreground(c.highlight);
  if (std::string id = read_in_panel(con, 23, 47); !id.empty()) student.id = id;
  con.foreground(c.text);
  close_side_panel(con);
}

}  // namespace

Step<Gradebook> roster_change(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  con.color(c.text, c.window_background);
  open_side_panel(con);
  con.foreground(c.hint + 16);
  con.print_at(19, 47, "<C>HANGE OR <D>ELETE STUDENT?");
  con.foreground(c.text);
  Key choice;
  do {
    choice = wait_key(con);
  } while (choice != "C" && choice != "D");
  const std::string title = choice == "C" ? "CHANGE STUDENT" : "DELETE STUDENT";
  con.print_at(19, 47, title + std::string(16, ' '));

  const int number = ask_for_student(gb, c);
  if (number == 0) return resume_current_operation(gb);
  if (choice == "D") {
    delete_dialog(gb, c, number);
  } else {
    change_dialog(gb, c, number);
  }
  return resume_current_operation(gb);
}

}  // namespace tally
