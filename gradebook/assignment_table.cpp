// F4: every assignment with its class average and grade distribution, and renaming one.
#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/averages.h"
#include "gradebook/category_screen.h"
#include "gradebook/operations.h"
#include "gradebook/student_grades.h"

namespace tally {

namespace {

// The letter headings stand five columns apart, the same step draw_assignment_row uses between its
// counts, so the two have to change together.
const std::string kColumnHeading =
    "     ASSIGNMENT                     AVERAGE       A    B    C    D    F    M";

// The table pauses for a key after these rows and starts a new page, also when the row is
// the last one.
bool page_ends_after(int assignment) { return assignment == 19 || assignment == 40; }

// Draws at the cursor's current row and leaves the cursor at the start of the next, so draw_table
// sets a position only for the first row of a page.
void draw_assignment_row(Gradebook& gb, int a) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  const ClassRecord& record = gb.open_class.record;
  const Assignment& assignment = record.assignments[a];
  const AssignmentTally tally = tally_assignment(record, a, false);
  // Kept because the prints below move the cursor, while the average and the counts must land on
  // this same row.
  const int row = con.row();
  con.print(number_text(static_cast<float>(a)));
  con.foreground(c.hint);
  con.print(category_title(record, ordinary_category(record, assignment.category)).substr(0, 4));
  con.foreground(c.text);
  con.print(" " + assignment.name.substr(0, 25));
  con.print_at(row, 40, number_text(static_cast<float>(shown_average(tally.assignment_average))));
  // In the order of the heading's A B C D F M.
  const int counts[] = {tally.a, tally.b, tally.c, tally.d, tally.f, tally.missing};
  int col = 50;
  for (int count : counts) {
    con.print_at(row, col, number_text(static_cast<float>(count)));
    col += 5;
  }
  con.locate(row + 1, 1);
}

// The first page has its rows from screen row 5, so assignments 1 to 19 end on row 23. Later pages
// repeat only the heading and start at row 2, so 20 to 40 end on row 22.
void draw_table(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  con.color(c.text, c.window_background);
  con.cls();
  con.print_at(2, 12, "Averages for " + class_as_of_text(gb));
  con.print_at(4, 1, kColumnHeading);
  con.locate(5, 1);
  const int count = gb.open_class.record.assignments_held();
  for (int a = 1; a <= count; ++a) {
    draw_assignment_row(gb, a);
    if (page_ends_after(a)) {
      wait_key(con);
      con.cls();
      con.print_at(1, 1, kColumnHeading);
      con.locate(2, 1);
    }
  }
}

// Reads the number at row 1, column 51 until it names an assignment.
int ask_assignment_number(Gradebook& gb) {
  Console& con = gb.console;
  const int count = gb.open_class.record.assignments_held();
  for (;;) {
    con.print_at(1, 22, "   CHANGE WHICH ASSIGNMENT                 ");
    con.locate(1, 51);
    const double value = typed_value(con.read_line(4));
    // With 12 assignments, 2.5, 0 and 13 are all refused with a beep and asked again; 12 is taken.
    if (value == std::floor(value) && value >= 1 && value <= count)
      return static_cast<int>(value);
    con.beep();
  }
}

void rename_assignment(Gradebook& gb) {
  Console& con = gb.console;
  const int a = ask_assignment_number(gb);
  open_side_panel(con);
  con.print_at(21, 47, "Enter NEW Assignment name ");
  con.locate(23, 47);
  const std::string name = con.read_line();
  close_side_panel(con);
  // The record keeps the whole name, though the table shows just its first 25 characters.
  gb.open_class.record.assignments[a].name = name;
}

}  // namespace

Step<Gradebook> assignment_table(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  // Has to come first, since it clears the screen that the legend and the prompt are then written
  // on.
  draw_table(gb);
  draw_key_legend(con);
  con.foreground(c.highlight);
  con.print_at(1, 22, "<C>HANGE/<D>ELETE ASSIGNMENT or <ESC>");
  con.foreground(c.text);
  for (;;) {
    const Key key = wait_key(con);
    // The number prompt ends only on a valid number, so it must not be opened for a class without
    // assignments.
    if (key == "C" && gb.open_class.record.assignment_count >= 1) {
      rename_assignment(gb);
      // Running the step again redraws the table from its first page, with the new name.
      return {&assignment_table};
    }
    if (key == "D") return {&assignment_delete};
    if (key == "C") con.beep();  // "C" without assignments names none
  }
}

}  // namespace tally
