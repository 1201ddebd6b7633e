// F2, grade entry: the category, the assignment (a new one, or one to correct) and the mode.
#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/category_screen.h"
#include "gradebook/grade_entry.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

constexpr int kListRows = 15;  // assignments per column of the list
constexpr int kListColumns[] = {4, 34, 64};

// The assignments of the chosen category, by number, in columns of 15 from row 4.
void list_assignments(Gradebook& gb, const std::string& code) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  const ClassRecord& record = gb.open_class.record;
  const int count = record.assignments_held();
  if (count == 0) return;
  con.color(c.text, c.window_background);
  con.cls();
  const int category = std::max(ordinary_category(record, code), extra_credit_category(record, code));
  con.foreground(c.highlight);
  con.print_at(2, 25, category_title(record, category).substr(0, kScreenCols - 24));
  const double selected = grade_value(code);
  int line = 0;
  for (int a = 1; a <= count; ++a) {
    if (grade_value(record.assignments[a].category) != selected) continue;
    const int column = line / kListRows;
    if (column >= static_cast<int>(std::size(kListColumns))) break;  // no room for more
    const int col = kListColumns[column];
    const int row = 4 + line % kListRows;
    const std::string number = std::to_string(a);
    con.foreground(c.highlight);
    con.print_at(row, col, number);
    con.foreground(c.text);
    const int room = std::max(kScreenCols - col - static_cast<int>(number.size()) - 2, 0);
    con.print(". " + record.assignments[a].name.substr(0, std::min(room, 27)));
    ++line;
  }
  con.foreground(c.text);
}

std::string extra_credit_prefix(const ClassRecord& record, const std::string& code) {
  const int category = extra_credit_category(record, code);
  if (category == 0) return "";
  return "Extra " + std::to_string(category) + ". " +
         category_title(record, category).substr(0, 12) + ", ";
}

// A new assignment after the last: named, coded, every grade empty. It is pending: it counts
// once finished or at the next function key.
int create_assignment(ClassRecord& record, const std::string& line, const std::string& code) {
  const int a = record.assignment_count + 1;
  record.assignments[a] = {extra_credit_prefix(record, code) + line, code};
  for (auto& grades : record.grades) grades[a].clear();
  record.pending_assignment_count = a;
  return a;
}

// Step 3: the number of the assignment to enter, or 0 for the category screen again.
int choose_assignment(Gradebook& gb, const std::string& code) {
  Console& con = gb.console;
  ClassRecord& record = gb.open_class.record;
  const int count = record.assignments_held();
  con.print_at(20, 1, std::string(kScreenCols, ' '));
  con.print_at(20, 1, "  Enter assignment #" + number_text_bare(static_cast<float>(count + 1)) +
                          " name and date, OR NUMBER of assignment to be corrected.");
  for (;;) {
    con.print_at(21, 1, std::string(kScreenCols, ' '));
    con.locate(21, 1);
    const std::string line = con.read_line();
    if (line.empty()) return 0;
    const double value = typed_value(line);
    if (line.size() < 3 && value < count + 1) {
      // A short entry names an assignment to correct; one that names none is refused.
      if (value >= 1 && value == std::floor(value)) {
        record.pending_assignment_count = count;
        return static_cast<int>(value);
      }
      con.beep();
      continue;
    }
    if (count >= kMaxAssignments) {
      con.beep();
      con.print_at(20, 1, std::string(kScreenCols, ' '));
      con.print_at(20, 1, "  THE CLASS HOLDS 50 ASSIGNMENTS, NO MORE. ENTER A NUMBER TO CORRECT.");
      continue;
    }
    return create_assignment(record, line, code);
  }
}

// Step 4: true for entry by name, false for alphabetical entry.
bool ask_by_name(Gradebook& gb, int assignment) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  con.color(c.text, c.window_background);
  con.cls();
  con.foreground(c.highlight);
  con.print_at(1, 20, gb.open_class.record.assignments[assignment].name.substr(0, 60));
  con.foreground(c.text);
  con.print_at(2, 20, "<A>LPHABETICAL ENTRY ...    OR BY <N>AME?");
  return wait_key(con) != "A";
}

}  // namespace

Step<Gradebook> start_grade_entry(Gradebook& gb, std::optional<Key> first) {
  OpenClass& open = gb.open_class;
  open.current_operation = kOperationGradeEntry;
  const std::string code = choose_category(gb, CategoryScreenForm::kGradeEntry, first);
  list_assignments(gb, code);
  const int assignment = choose_assignment(gb, code);
  if (assignment == 0) return {&grade_entry};
  open.grade_entry = {assignment, ask_by_name(gb, assignment), 0};
  open.current_operation = kOperationGradeEntryResume;
  open.current_student = 1;
  return enter_grades(gb);
}

Step<Gradebook> grade_entry(Gradebook& gb) { return start_grade_entry(gb, std::nullopt); }

Step<Gradebook> grade_entry_resume(Gradebook& gb) {
  const ClassRecord& record = gb.open_class.record;
  const int last = std::min(std::max(record.assignment_count, record.pending_assignment_count),
                            kMaxAssignments);
  const int assignment = gb.open_class.grade_entry.assignment;
  // The assignment may have been deleted meanwhile: then entry starts afresh.
  if (assignment < 1 || assignment > last) return {&grade_entry};
  return enter_grades(gb);
}

}  // namespace tally
