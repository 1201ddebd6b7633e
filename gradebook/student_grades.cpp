// The student grade screen and its hard copy.
#include "gradebook/student_grades.h"

#include <algorithm>
#include <vector>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/averages.h"
#include "gradebook/category_screen.h"
#include "gradebook/io.h"

namespace tally {

namespace {

const std::string kDoubleRule(kScreenCols, '\xCD');
const std::string kLastPageLegend = " HIT <*> for Hard copy or ANY KEY to return.";
const std::string kMorePagesLegend = " HIT <*> for Hard copy or ANY KEY for more.  ";

constexpr int kFirstBodyRow = 11;  // below the heading, the rules and the name line
constexpr int kLastBodyRow = 22;   // the rule and the legend follow; row 25 takes the
                                   // rule a hard copy writes once more
constexpr int kBodyRowsPerPage = kLastBodyRow - kFirstBodyRow + 1;

struct BodyRow {
  std::string text;  // at most 80 characters
  bool hint = false;
};

// A text as screen rows of 80 characters, as the screen would wrap it.
void add_wrapped(std::vector<BodyRow>& rows, const std::string& text) {
  // An empty text still takes one row, since the loop below would add none; a text of 170
  // characters becomes rows of 80, 80 and 10.
  if (text.empty()) rows.push_back({});
  for (std::size_t at = 0; at < text.size(); at += kScreenCols)
    rows.push_back({text.substr(at, kScreenCols)});
}

std::string whole_number_text(float average) {
  return number_text(static_cast<float>(shown_average(average)));
}

// Lays out the whole body before any paging: for each category its title, then its grades in
// assignment order, with averages only in kWithAverages. show_student_grades then slices the rows
// into pages.
std::vector<BodyRow> body_rows(const ClassRecord& record, int s, StudentGradesMode mode) {
  const bool averages = mode == StudentGradesMode::kWithAverages;
  // The clamp keeps the loop over assignments within kMaxAssignments; a count of 0 leaves the
  // grade line empty.
  const int last = std::clamp(mode == StudentGradesMode::kFromGradeEntry
                                  ? record.pending_assignment_count
                                  : record.assignment_count,
                              0, kMaxAssignments);
  const int n = record.categories_held();
  std::vector<BodyRow> rows;
  for (int c = 1; c <= n; ++c) {
    add_wrapped(rows, record.categories[c].title);
    // An average of -1 marks a category as not assigned: the notice replaces its grades in all
    // three modes, even where averages are not shown.
    if (record.category_average[s][c] == -1.0f) {
      rows.push_back({"NOT ASSIGNED ", true});
      continue;
    }
    std::string line;
    for (int a = 1; a <= last; ++a) {
      const std::string& code = record.assignments[a].category;
      if (ordinary_category(record, code) == c || extra_credit_category(record, code) == c)
        line += record.grades[s][a] + " ";
    }
    if (averages) line += " AVG. = " + whole_number_text(record.category_average[s][c]);
    add_wrapped(rows, line);
    // The extra credit entries sit n places behind the ordinary averages: with 5 categories held,
    // category 2 has its own at index 7.
    if (averages && record.category_average[s][n + c] > 0)
      rows.push_back({"Including Extra Credit."});
  }
  // This blank row is added even without categories, so the list is never empty and at least one
  // page is drawn.
  rows.push_back({});
  if (averages) rows.push_back({"    GRADE = " + whole_number_text(record.overall_average(s))});
  return rows;
}

struct PageLayout {
  int legend_row;  // R: the rows 7 to R - 2 are what a hard copy prints
};

// Draws up to 12 body rows, beginning with rows[first], and puts the rule right under the last
// one. Five rows fill 11 to 15, so the rule is on 16, the legend on 17, and a hard copy takes rows
// 7 to 15.
PageLayout draw_page(Gradebook& gb, int s, const std::vector<BodyRow>& rows, std::size_t first,
                     bool last_page) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  const ClassRecord& record = gb.open_class.record;
  const Student& student = record.students[s];
  new_screen(con, c.text, c.window_background);
  con.print_at(5, 1, kDoubleRule);
  con.print_at(7, 1, "Grades for " + class_as_of_text(gb));
  con.print_at(8, 1, kDoubleRule);
  con.print_at(9, 1, (student.name + "   " + number_text(student.grade_level) + "  " +
                      student.id).substr(0, kScreenCols));
  int row = kFirstBodyRow;
  for (std::size_t i = first; i < rows.size() && row <= kLastBodyRow; ++i, ++row) {
    con.foreground(rows[i].hint ? c.hint : c.text);
    con.print_at(row, 1, rows[i].text);
  }
  con.foreground(c.text);
  con.print_at(row, 1, kDoubleRule);
  con.print_at(row + 1, 1, std::string(20, ' '));
  con.color(c.window_background, c.text);
  con.print(last_page ? kLastPageLegend : kMorePagesLegend);
  con.color(c.text, c.window_background);
  return {row + 1};
}

// Takes the rows from the console itself, so the page must still be on the screen; the legend and
// the rule above it are left out.
void print_hard_copy(Gradebook& gb, const PageLayout& page) {
  std::string bytes = std::string(kScreenCols, '-') + "\r\n" + "            Grades for " +
                      class_as_of_text(gb) + "\r\n";
  for (int row = 7; row <= page.legend_row - 2; ++row) bytes += gb.console.row_text(row);
  gb.console.print_at(page.legend_row + 1, 1, kDoubleRule);
  print_bytes(gb, kLocationPrintStudentGrades, bytes);
}

}  // namespace

std::string class_as_of_text(const Gradebook& gb) {
  const ClassEntry& entry = gb.open_class.current_entry();
  return class_name_with_dot(entry.class_key) + ", Period " + period_of(entry.class_key) +
         ", Term " + entry.class_term + ", as of " + date_text(gb.today());
}

void show_student_grades(Gradebook& gb, int student, StudentGradesMode mode) {
  const ClassRecord& record = gb.open_class.record;
  if (student < 1 || student > std::min(record.student_count, kMaxStudents)) return;
  const std::vector<BodyRow> rows = body_rows(record, student, mode);
  gb.console.tone();
  // With 30 rows the pages start at 0, 12 and 24; 24 + 12 reaches past the end, which makes the
  // third page the last.
  for (std::size_t first = 0; first < rows.size(); first += kBodyRowsPerPage) {
    const bool last_page = first + kBodyRowsPerPage >= rows.size();
    const PageLayout page = draw_page(gb, student, rows, first, last_page);
    while (wait_key(gb.console) == "*") print_hard_copy(gb, page);
  }
}

}  // namespace tally
