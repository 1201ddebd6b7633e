// F9: drop the lowest grade or change all grades below a score, for one category and the
// whole class at once.
#include "gradebook/drop_low_grades.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/averages.h"
#include "gradebook/category_screen.h"
#include "gradebook/listing_text.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

// Codes are compared as text, not by value, so "1" and "01" would be two categories here.
bool in_category(const ClassRecord& record, int assignment, const std::string& category_code) {
  return record.assignments[assignment].category == category_code;
}

// The loops below run from 1 up to this number, so a count above kMaxAssignments is cut before it
// serves as an index.
int assignments_in_record(const ClassRecord& record) {
  return std::min(record.assignment_count, kMaxAssignments);
}

void frame(Gradebook& gb) {
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(gb.console, c.text, c.window_background);
}

// "REPLACE (m-)?", one key as typed, then "One Moment" while the grades change.
Key ask_replace_missing(Gradebook& gb) {
  Console& con = gb.console;
  frame(gb);
  con.print_at(10, 35, "REPLACE (m-)?");
  const Key answer = con.read_key();
  frame(gb);
  con.print_at(12, 35, "One Moment");
  // The work that follows reads no key, so the message is refreshed here, before the caller starts
  // changing grades.
  con.refresh();
  return answer;
}

std::string ask_lowest_score(Gradebook& gb) {
  Console& con = gb.console;
  frame(gb);
  con.print_at(10, 30, "ENTER LOWEST GRADE");
  for (;;) {
    // 45 blanks from column 35 reach column 79 and wipe a refused answer before the prompt is
    // printed again.
    con.print_at(12, 35, std::string(45, ' '));
    con.print_at(12, 35, "? ");
    const std::string typed = con.read_line();
    // Blanks around the score are not part of it, as the item rule of the files reads it.
    const auto first = typed.find_first_not_of(' ');
    if (first != std::string::npos) {
      const std::string score = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
      if (is_score_text(score)) return score;
    }
    con.beep();
  }
}

}  // namespace

// With grades 70, 55, 55 the first 55 becomes "nw". A second run skips that mark and takes the
// other 55, so each run costs a student one more grade.
void drop_lowest_grades(ClassRecord& record, const std::string& category_code,
                        bool missing_drops) {
  for (int s = 1; s <= record.student_count; ++s) {
    double lowest = 999;  // the lowest so far starts as the text "999"
    int marked = 0;
    for (int j = 1; j <= assignments_in_record(record); ++j) {
      if (!in_category(record, j, category_code)) continue;
      const std::string& grade = record.grades[s][j];
      if (!missing_drops && is_missing_mark(grade)) continue;
      if (is_not_counted_mark(grade)) continue;
      if (grade_value(grade) < lowest) {
        lowest = grade_value(grade);
        marked = j;
      }
    }
    // The change waits until the student's whole row is compared, as only one grade may go. 0
    // means that none qualified, since assignments are numbered from 1.
    if (marked != 0) record.grades[s][marked] = "nw";
  }
}

void raise_grades_below(ClassRecord& record, const std::string& category_code,
                        const std::string& score, bool missing_raised) {
  // The value serves the comparison, while the text itself is what gets stored: with "60", a 59.5
  // becomes "60" and a 60 stays as it was.
  const double floor_value = grade_value(score);
  for (int s = 1; s <= record.student_count; ++s) {
    for (int j = 1; j <= assignments_in_record(record); ++j) {
      if (!in_category(record, j, category_code)) continue;
      std::string& grade = record.grades[s][j];
      if (!missing_raised && is_missing_mark(grade)) continue;
      if (is_not_counted_mark(grade)) continue;
      if (grade_value(grade) < floor_value) grade = score;
    }
  }
}

bool is_score_text(const std::string& text) {
  // Counts the digits in a row from a position, 0 when that position is already the end of the
  // text.
  const auto digits_from = [&](std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end - at;
  };
  const std::size_t whole = digits_from(0);
  if (whole < 1 || whole > 3) return false;
  if (whole == text.size()) return true;
  // The text is longer than its digits here, so this index is valid.
  if (text[whole] != '.') return false;
  const std::size_t fraction = digits_from(whole + 1);
  // "100.25" gives 3 + 1 + 2 = 6, its full length. "7." fails with no fraction digit, and "7.5x"
  // fails because 3 is not 4.
  return fraction >= 1 && fraction <= 3 && whole + 1 + fraction == text.size();
}

Step<Gradebook> drop_low_grades(Gradebook& gb) {
  Console& con = gb.console;
  ClassRecord& record = gb.open_class.record;
  // The category screen in its drop form draws its own frame and turns the function keys on.
  const std::string code = choose_category(gb, CategoryScreenForm::kDrop);

  frame(gb);
  con.new_line();
  con.new_line();
  const std::string title = category_title(record, ordinary_category(record, code));
  // Half the title's length is taken off column 18: 10 characters start at column 13, while 40
  // would give -2 and start at column 1.
  print_clipped(con, con.row(), std::max(1, 18 - static_cast<int>(title.size()) / 2), title);
  con.print_at(5, 30, "1. DROP THE LOWEST GRADE.");
  con.print_at(8, 30, "2. CHANGE ALL GRADES BELOW A SCORE.");
  Key choice;
  while (choice != "1" && choice != "2") choice = con.read_key();

  if (choice == "1") {
    const Key answer = ask_replace_missing(gb);
    // Any answer but N lets "m-" be dropped. The other choice has the opposite default and raises
    // "m-" only on Y.
    drop_lowest_grades(record, code, answer != "N" && answer != "n");
    return {&main_menu};
  }
  // The score comes first because the next question ends by showing "One Moment", which must stay
  // up while the grades change.
  const std::string score = ask_lowest_score(gb);
  const Key answer = ask_replace_missing(gb);
  raise_grades_below(record, code, score, answer == "Y" || answer == "y");
  return {&resume_current_operation};
}

}  // namespace tally
