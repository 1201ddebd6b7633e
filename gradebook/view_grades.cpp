// F3: view, print or change the grades of one category. The start screen chooses the
// category and asks print or screen; the category screen shows one student at a time.
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/category_screen.h"
#include "gradebook/listing_text.h"
#include "gradebook/operations.h"
#include "gradebook/student_grades.h"
#include "gradebook/view_grades.h"

namespace tally {

namespace {

constexpr int kEntriesPerColumn = 12;
constexpr int kListColumns[] = {1, 27, 54};
constexpr int kListedEntries = kEntriesPerColumn * 3;  // the rest would run into the student line

// Categories offered on the start screen: the titles up to the first empty one.
int titled_categories(const ClassRecord& record) {
  int count = 0;
  while (count < record.category_count && count < kMaxCategories &&
         !record.categories[count + 1].title.empty()) {
    ++count;
  }
  return count;
}

int category_key_value(const Key& key, int categories) {
  if (key.size() != 1 || key[0] < '1' || key[0] > '0' + categories) return 0;
  return key[0] - '0';
}

// Rows 1 to 16: the title row, the key hints, the assignment list and the column heading.
void draw_category_screen(Gradebook& gb, int category, const std::vector<int>& assignments) {
  Console& con = gb.console;
  const ClassRecord& record = gb.open_class.record;
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(con, c.text, c.window_background);
  print_clipped(con, 1, 14, left_aligned(blanks(12) + category_title(record, category), 65));
  con.print_at(21, 5, "ENTER FIRST LETTER OF NAME OR");
  con.print_at(22, 2, " >>FORWARD <<REVERSE  TO SEE GRADES");
  draw_key_legend(con);
  con.print_at(23, 2, "<?> SEE ALL GRADES    <*> CHANGE GRADE");

  for (int e = 0; e < static_cast<int>(assignments.size()) && e < kListedEntries; ++e) {
    const int j = assignments[e];
    const int row = 4 + e % kEntriesPerColumn;
    const int col = kListColumns[e / kEntriesPerColumn];
    con.foreground(c.highlight);
    con.print_at(row, j < 10 ? col + 1 : col, std::to_string(j));
    con.foreground(c.text);
    con.print_at(row, col + 2, first_chars(record.assignments[j].name, 23));
  }

  std::string heading = "   STUDENT    ";
  for (const int j : assignments) heading += right_aligned(std::to_string(j), 2) + "  ";
  con.foreground(c.highlight);
  print_clipped(con, 16, 2, heading + " AVERAGE         ");
  con.foreground(c.text);
}

// Row 17: the displayed student's number, name, grades in the category and shown average.
void draw_student_line(Gradebook& gb, int category, const std::vector<int>& assignments) {
  Console& con = gb.console;
  const ClassRecord& record = gb.open_class.record;
  const ScreenColors c = screen_colors(gb.run.settings);
  print_clipped(con, 17, 1, blanks(kScreenCols));
  print_clipped(con, 18, 1, blanks(kScreenCols));
  if (record.student_count < 1) return;
  int& s = gb.open_class.current_student;
  if (s < 1) s = record.student_count;
  if (s > record.student_count) s = 1;

  std::string grades = listed_number(s) + ". " + first_chars(record.students[s].name, 6) + " ";
  for (const int j : assignments) grades += right_aligned(record.grades[s][j], 4);
  const std::string average = number_text_bare(
      static_cast<float>(shown_category_average(record, s, category)));
  con.foreground(c.text);
  print_clipped(con, 17, 1, grades);
  con.foreground(c.highlight);
  print_clipped(con, 17, 1 + static_cast<int>(grades.size()),
                blanks(7 - static_cast<int>(average.size())) + average + " ");
  con.foreground(c.text);
}

bool is_letter(const Key& key) { return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace

Step<Gradebook> view_grades(Gradebook& gb) {
  Console& con = gb.console;
  const ClassRecord& record = gb.open_class.record;
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(con, c.text, c.screen_background);
  enable_function_keys(gb);
  con.color(c.text, c.window_background);
  draw_window(con, 2, 28, 6 + record.category_count, 26);
  con.print_at(3, 30, "VIEW, PRINT, OR CHANGE.");
  draw_category_list(con, record, false);

  // Keys as typed; anything but the number of a category is passed over without a sound.
  int category = 0;
  while (category == 0) category = category_key_value(con.read_key(), titled_categories(record));
  gb.open_class.view_grades.category = category;

  PrintJob& job = gb.open_class.print_job;
  job = {};
  if (ask_print_or_screen(gb, job.spacing) != '@') return {&category_screen};
  con.print_at(21, 5, "               TO PRINT ALL HIGHER CATAGORIES HIT <A>.               ");
  const Key key = con.read_key();
  job.category = category;
  job.all_higher = key == "a" || key == "A";
  return {&print_category_sheets};
}

Step<Gradebook> category_screen(Gradebook& gb) {
  Console& con = gb.console;
  const ClassRecord& record = gb.open_class.record;
  const int category = gb.open_class.view_grades.category;
  if (category < 1 || category > record.category_count) return {&view_grades};
  const std::vector<int> assignments = assignments_of_category(record, category);
  draw_category_screen(gb, category, assignments);

  int& student = gb.open_class.current_student;
  int search_pointer = 1;
  bool draw_line = true;
  for (;;) {
    if (draw_line) draw_student_line(gb, category, assignments);
    draw_line = true;
    const Key key = wait_key(con);
    if (record.student_count < 1) continue;  // nobody to show, step to or change
    if (key == "*" || key == "8") {
      change_grade(gb, student);
    } else if (key == "?" || key == "/") {
      show_student_grades(gb, student, StudentGradesMode::kFromViewGrades);
      clear_and_title(con);
      draw_line = false;  // the next key draws the student line on the cleared screen
    } else if (key == "<" || key == ",") {
      --student;
    } else if (is_letter(key)) {
      if (const int found = next_student_with_initial(record, key[0], search_pointer)) {
        student = found;
      }
    } else {
      ++student;  // ">", ".", the space bar and every other key
    }
  }
}

}  // namespace tally
