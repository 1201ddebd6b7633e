// Deleting a student from the student-list menu.
#include <algorithm>
#include <string>

#include "common/number_text.h"
#include "common/roster.h"
#include "common/screen.h"
#include "setup/student_list_menu.h"

namespace tally::setup {

namespace {

bool starts_with_letter(const std::string& entry) {
  if (entry.empty()) return false;
  const char first = entry[0];
  return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

std::string first_three_upper(const std::string& text) {
  std::string first = text.substr(0, 3);
  for (char& c : first) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return first;
}

// The first student whose name's first three characters (the whole name when shorter) are
// the entry's first three (the whole entry when shorter), letter case aside: "SM" finds no
// SMITH, and "LIN" no LI.
int student_by_first_letters(const ClassRecord& record, const std::string& entry) {
  const std::string wanted = first_three_upper(entry);
  const int count = std::min(record.student_count, kMaxStudents);
  for (int s = 1; s <= count; ++s) {
    if (first_three_upper(record.students[s].name) == wanted) return s;
  }
  return 0;
}

// The student an entry names: by the first letters of a name, or by number; 0 for none.
int student_named(const ClassRecord& record, const std::string& entry) {
  if (starts_with_letter(entry)) return student_by_first_letters(record, entry);
  // The typed value is checked against the roster before it is rounded to a student number.
  const double value = typed_value(entry);
  if (value < 1 || value > std::min(record.student_count, kMaxStudents)) return 0;
  return as_whole(value);
}

bool wants_to_see_the_list(Setup& setup) {
  Console& con = setup.console;
  new_screen(con, setup.text(), setup.background());
  con.foreground(setup.highlight());
  con.print_line_at(7, 31, "Delete Student");
  con.foreground(setup.text());
  con.print_line_at(10, 21, "Do you want to see the list? Y/N");
  const Key key = con.read_key();
  return key == "Y" || key == "y";
}

}  // namespace

void delete_a_student(Setup& setup) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  while (wants_to_see_the_list(setup)) show_class_list(setup);
  con.print_line_at(14, 1, "                       Enter name or student number ");
  con.print_at(17, 1, std::string(25, ' '));
  const int number = student_named(record, con.read_line());
  if (number == 0) {
    con.print("        Student not in this class ");
    setup.pause(con);
    return;
  }
  const std::string name = record.students[number].name;
  con.print_at(15, 25, number_text(static_cast<float>(number)) + name);
  con.foreground(setup.highlight());
  con.print("     DELETE?   Y/N");
  con.foreground(setup.text());
  const Key key = con.read_key();
  if (key != "Y" && key != "y") return;
  new_screen(con, setup.text(), setup.border());
  con.print("                 Deleting " + name + " Please wait. ");
  delete_student(record, number);
}

}  // namespace tally::setup
