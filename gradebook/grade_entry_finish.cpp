// The end of an assignment's entry: the finishing screen with the class average, the
// students missing and the distribution; counting the assignment again; and "@".
#include <algorithm>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/averages.h"
#include "gradebook/category_screen.h"
#include "gradebook/grade_entry.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

// A name is cut to 23 characters, so one at column 1 ends at column 23 and leaves a blank before
// column 25.
constexpr int kMissingColumns[] = {1, 25, 50};
constexpr int kFirstMissingRow = 4;
constexpr int kLastMissingRow = 17;  // the class average follows at row 18

std::string number(int value) { return number_text(static_cast<float>(value)); }

// The students missing the assignment, three to a line; when more are missing than the rows
// hold, the last place says how many more there are.
void list_missing(Console& con, const ClassRecord& record, const std::vector<int>& missing) {
  const std::size_t per_line = std::size(kMissingColumns);
  // Rows 4 to 17 are 14 rows of three, which makes 42 places.
  const std::size_t room = per_line * (kLastMissingRow - kFirstMissingRow + 1);
  for (std::size_t i = 0; i < missing.size() && i < room; ++i) {
    const int row = kFirstMissingRow + static_cast<int>(i / per_line);
    const int col = kMissingColumns[i % per_line];
    // With 50 missing, places 1 to 41 hold names and the last one counts 50 - 41 = 9 more. With
    // exactly 42 missing, the last place still holds a name.
    if (i + 1 == room && missing.size() > room) {
      con.print_at(row, col, "AND" + number(static_cast<int>(missing.size() - i)) + "MORE");
      break;
    }
    con.print_at(row, col, record.students[missing[i]].name.substr(0, 23));
  }
}

// Only reads the record, so finish_assignment has to write its "m-" marks before calling this for
// them to be in the tally.
void draw_finishing_screen(Gradebook& gb, int a) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  const ClassRecord& record = gb.open_class.record;
  const AssignmentTally tally = tally_assignment(record, a, true);
  con.color(c.text, c.window_background);
  con.cls();
  list_missing(con, record, tally.students_missing);
  con.foreground(c.highlight);
  con.print_at(2, 20, "     STUDENTS MISSING " + record.assignments[a].name.substr(0, 20));
  con.foreground(c.text);
  con.print_at(18, 1, std::string(29, ' ') + "CLASS AVERAGE = " +
                          number_text(tally.assignment_average));
  // An extra credit assignment gets the average but no line of letter grades.
  if (extra_credit_category(record, record.assignments[a].category) == 0) {
    con.print_at(19, 1, std::string(32, ' ') + "GRADE DISTRIBUTION");
    con.foreground(kRed);
    con.print_at(20, 1, "       A = " + number(tally.a) + ", B = " + number(tally.b) +
                            ", C = " + number(tally.c) + ", D = " + number(tally.d) +
                            ", F = " + number(tally.f) + ", MISSING: " + number(tally.missing));
  }
  con.foreground(c.hint);
  con.print_at(21, 1,
               "   <+> WILL COUNT THIS ASSIGNMENT AGAIN     <@> WILL CHANGE DISPLAY CATEGORY");
  con.print_at(22, 1, std::string(18, ' ') + "<F4> WILL DISPLAY ALL ASSIGNMENTS AND CLASS AVERAGES");
  con.foreground(c.text);
}

// "+": a copy of the assignment, with a new name or the same one, after the last.
void count_again(Gradebook& gb, int a) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  ClassRecord& record = gb.open_class.record;
  new_screen(con, c.text, c.window_background);
  // The pending count is tested because a new assignment on the screen may already hold the last
  // place without being counted. Returning here adds nothing, and the caller still counts that
  // assignment.
  if (record.pending_assignment_count >= kMaxAssignments) {
    con.beep();
    con.print_at(12, 12, "THE CLASS HOLDS 50 ASSIGNMENTS: NO ROOM TO COUNT IT AGAIN.");
    con.print_at(14, 30, "HIT ANY KEY");
    wait_key(con);
    return;
  }
  con.print_at(12, 30, "TYPE NEW NAME OR <ENTER>");
  con.print_at(14, 25, record.assignments[a].name.substr(0, kScreenCols - 24));
  // The cursor goes back to the start of the old name, so a new one is typed over it. An empty
  // line keeps the old name.
  con.locate(14, 25);
  const std::string name = con.read_line();
  const int copy = record.pending_assignment_count + 1;
  record.assignments[copy] = {name.empty() ? record.assignments[a].name : name,
                              record.assignments[a].category};
  // Every row of the grade table is copied, not just those of the students held.
  for (auto& grades : record.grades) grades[copy] = grades[a];
  record.pending_assignment_count = copy;
}

Step<Gradebook> leave_finishing_screen(Gradebook& gb, std::optional<Key> category_key) {
  OpenClass& open = gb.open_class;
  open.current_student = 1;
  // A new assignment and its copy start to count here: with 12 counted, a new 13 and a copy 14,
  // the count goes from 12 to 14. This comes before the category screen can start another entry,
  // which takes its number from the record.
  open.record.assignment_count = open.record.pending_assignment_count;
  if (category_key) return start_grade_entry(gb, category_key);
  return {&grade_entry};
}

}  // namespace

Step<Gradebook> finish_assignment(Gradebook& gb, bool with_star) {
  OpenClass& open = gb.open_class;
  ClassRecord& record = open.record;
  const int a = open.grade_entry.assignment;
  if (with_star) {
    for (int s = 1; s <= record.students_held(); ++s) {
      std::string& grade = record.grades[s][a];
      // The comparison is by text, not by worth. An empty grade sorts before "0" and becomes "m-",
      // while "0", "85" and "m-" itself do not sort before it and stay.
      if (grade < "0" && !is_not_counted_mark(grade)) grade = "m-";
    }
  }
  open.current_student = 1;
  draw_finishing_screen(gb, a);
  Console& con = gb.console;
  for (;;) {
    const Key key = wait_key(con);
    // On a US keyboard "=" and "2" are the unshifted "+" and "@", so both commands work without
    // Shift.
    if (key == "+" || key == "=") {
      count_again(gb, a);
      return leave_finishing_screen(gb, std::nullopt);
    }
    if (key == "@" || key == "2") {
      // Only a key typed ahead leaves for the category screen, which takes it as its first.
      const std::optional<Key> waiting = con.poll_key();
      // With nothing typed ahead the key has no effect, and the screen waits for another.
      if (!waiting) continue;
      con.print_at(23, 1, std::string(22, ' ') + "ENTER FIRST LETTER OF CATEGORY.");
      // Keys from wait_key arrive upper-cased, so the polled key is brought to the same form
      // before the category screen takes it.
      return leave_finishing_screen(gb, upper_cased_key(*waiting));
    }
    return leave_finishing_screen(gb, std::nullopt);
  }
}

Step<Gradebook> abort_assignment(Gradebook& gb) {
  ClassRecord& record = gb.open_class.record;
  const int pending = record.pending_assignment_count;
  // While an old assignment is corrected the two counts are equal, so nothing is removed, and
  // grades already stored during the correction stay changed.
  if (pending > record.assignment_count) {  // a new assignment, not counted yet: dropped
    record.assignments[pending] = {};
    for (auto& grades : record.grades) grades[pending].clear();
    record.pending_assignment_count = record.assignment_count;
  }
  gb.open_class.current_student = 1;
  return {&grade_entry};
}

}  // namespace tally
