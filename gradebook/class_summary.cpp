// The class summary: on screen one student at a time, or printed with the class statistics;
// then its end menu.
#include "gradebook/class_summary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/averages.h"
#include "gradebook/io.h"
#include "gradebook/operations.h"
#include "gradebook/reports_text.h"
#include "gradebook/student_grades.h"

namespace tally {

namespace {

constexpr const char* kLineEnd = kPrinterLineEnd;


// A column heading: the title padded with 7 blanks, cut to `width`.
std::string heading_of(const ClassRecord& record, int category, std::size_t width) {
  // Padding comes before the cut so that short titles still fill the column: "Quiz" at width 6
  // becomes "Quiz" and two blanks. Seven blanks are enough for widths up to 7, even with an empty
  // title.
  return (record.categories[category].title + blanks(7)).substr(0, width);
}

// The student number, one column further in below 10.
std::string student_number(int s) {
  return (s < 10 ? " " : "") + number_text(static_cast<float>(s));
}

// An average as a whole number, right-aligned so that its last digit is in the 7th column.
std::string printed_average(float average) {
  const float shown = static_cast<float>(shown_average(average));
  return blanks(6 - static_cast<int>(number_text_bare(shown).size())) + number_text(shown);
}

// One printed row: number, name or ID, overall average, category averages, conduct. Names are cut
// to 14 characters and IDs to 10, so the field of 15 leaves a gap after either. The conduct text
// is appended even when the heading has no CONDUCT column.
std::string summary_row(const ClassRecord& record, int s, bool by_names) {
  const Student& student = record.students[s];
  const std::string who = by_names ? student.name.substr(0, 14) : student.id.substr(0, 10);
  std::string row =
      student_number(s) + padded(who, 15) + printed_average(record.overall_average(s));
  for (int k = 1; k <= record.categories_held(); ++k) {
    const float average = record.category_average[s][k];
    // A negative category average marks a category without an average and is shown as dashes, so
    // it must not go through the rounding.
    row += average < 0 ? "      --" : printed_average(average);
  }
  return row + blanks(6) + student.conduct + kLineEnd;
}

// Pads a print line with blanks up to a print column (1-based).
void tab_to(std::string& line, std::size_t column) {
  // For column 11 the line is filled to 10 characters, so that the next text begins in the 11th. A
  // line already that long is left as it is, and the text then follows directly. The column must
  // be at least 1, as the subtraction is unsigned.
  if (line.size() < column - 1) line += blanks(static_cast<int>(column - 1 - line.size()));
}

std::string statistics_lines(const ClassRecord& record) {
  const ClassStatistics stats = class_statistics(record);
  std::string text = kLineEnd;
  text += "    CLASS AVERAGE = " + number_text(shown_class_average(stats.class_average)) +
          "  INC AND W/D NOT INCLUDED" + kLineEnd;
  text += kLineEnd;
  text += " GRADE DISTRIBUTION                                    -P = PROGRESS REPORTS";
  text += kLineEnd;
  text += "  A        B        C        D        F    INC-W/D     INC  = INCOMPLETE";
  text += kLineEnd;
  std::string counts = " " + number_text(static_cast<float>(stats.a));
  // Each number begins with a blank for its sign, so the columns lie one to the left of the
  // heading letters: the count for B starts at 11 and its first digit stands under the B in column
  // 12. Changing the heading line means changing these columns as well.
  const std::pair<std::size_t, int> later[] = {
      {11, stats.b}, {20, stats.c}, {29, stats.d}, {38, stats.f}, {47, stats.inc_wd}};
  for (const auto& [column, count] : later) {
    tab_to(counts, column);
    counts += number_text(static_cast<float>(count));
  }
  text += counts + "      W/D = WITHDRAWN" + kLineEnd;
  return text + kLineEnd;
}

std::string weight_lines(const ClassRecord& record) {
  // Only grading options 3 and 4 list weights; for the others this single line replaces the table.
  if (record.grading_option != 3 && record.grading_option != 4) {
    return std::string("ALL GRADES ARE WEIGHTED EQUALLY.") + kLineEnd;
  }
  const int n = record.categories_held();
  float sum = 0;
  for (int k = 1; k <= n; ++k) sum += record.categories[k].weight;
  std::string text = std::string(" CATEGORY WEIGHTS ARE LISTED BELOW") + kLineEnd;
  for (int k = 1; k <= n; ++k) {
    // Weights are shown as shares of their sum, so they need not add up to 100: weights 2 and 3
    // print as 40 and 60 percent. A sum of zero would divide by zero, so it gives 0 for each
    // category.
    float percent = sum == 0 ? 0.0f : record.categories[k].weight / sum * 100.0f;
    // Catches infinite or NaN results, which extreme weights can still produce with a sum other
    // than zero.
    if (!std::isfinite(percent)) percent = 0;
    text += padded(record.categories[k].title.substr(0, 29), 30) +
            picture_text(percent, "##.###") + "%" + kLineEnd;
  }
  // Adds one empty line per category below the table, so the listing grows by two lines for each
  // category.
  for (int k = 1; k <= n; ++k) text += kLineEnd;
  return text;
}

}  // namespace

bool any_conduct_entry(const ClassRecord& record) {
  for (int s = 1; s <= record.students_held(); ++s) {
    // The comparison goes by character codes: "E" or "INC" counts, while an empty text, "0" and a
    // bare "-P" do not, since "-" sorts before "0".
    if (record.students[s].conduct > "0") return true;
  }
  return false;
}

// Puts the listing together in print order without changing the class, so it can be called again
// for another copy. The averages must be up to date beforehand, as the rows read them from the
// record.
std::string class_summary_text(const Gradebook& gb, bool by_names, const PrintSpacing& spacing) {
  const ClassRecord& record = gb.open_class.record;
  const Settings& settings = gb.run.settings;
  const ClassEntry& entry = gb.open_class.current_entry();

  std::string text = std::string("PD.") + printer_code(settings.printer_heading_on) +
                     period_of(entry.class_key) + "  SUMMARY  " +
                     class_name_with_dot(entry.class_key) +
                     printer_code(settings.printer_heading_off) + " " + gb.run.page_title +
                     kLineEnd;
  text += gb.open_class.teacher.teacher_name + blanks(27) + "TERM " + entry.class_term + kLineEnd;
  text += "      STUDENT       AVERAGE";
  for (int k = 1; k <= record.categories_held(); ++k) text += " " + heading_of(record, k, 6);
  if (any_conduct_entry(record)) text += "  CONDUCT";
  text += kLineEnd;

  for (int s = 1; s <= record.students_held(); ++s) {
    text += spacing_command(settings, spacing) + summary_row(record, s, by_names);
  }
  // Ends the custom spacing before the statistics, which carry no spacing command of their own.
  text += spacing_reset(settings);
  text += statistics_lines(record);
  text += weight_lines(record);
  return text + form_feed(settings);
}

namespace {

// The heading drawn over the rows of the summary on screen; `logo` holds the three rows of
// the title logo as the frame drew them, since the rows below scroll it away.
void draw_screen_heading(Gradebook& gb, const std::string (&logo)[3]) {
  Console& con = gb.console;
  const ClassRecord& record = gb.open_class.record;
  const ClassEntry& entry = gb.open_class.current_entry();
  const ScreenColors c = screen_colors(gb.run.settings);
  con.foreground(c.hint);
  std::string columns = blanks(10) + " AVG";
  // Each heading is five columns wide, matching the step of 5 in draw_screen_row. The first title
  // covers columns 29 to 32, and the first average starts in column 30, with its digits from 31
  // on.
  for (int k = 1; k <= record.categories_held(); ++k) columns += " " + heading_of(record, k, 4);
  if (any_conduct_entry(record)) columns += "   CONDUCT";
  con.print_at(3, 14, columns);
  con.foreground(c.text);
  con.print_at(1, 14, blanks(11) + " <?> TO SEE ALL GRADES   <*> TO END" + blanks(21));
  con.print_at(2, 12, blanks(kScreenCols - 11));
  con.print_at(2, 20, entry.class_key + " Term " + entry.class_term + ". " +
                          gb.run.page_title.substr(0, 40));
  // Last, as the blanking of row 2 reaches into the logo.
  for (int row = 1; row <= 3; ++row) con.print_at(row, 1, logo[row - 1]);
}

void draw_screen_row(Gradebook& gb, int s) {
  Console& con = gb.console;
  const ClassRecord& record = gb.open_class.record;
  // Students 1 to 21 take rows 4 to 24. From student 22 on, the screen scrolls and the new row
  // goes to the bottom, provided no larger row number is ever used.
  int row = 3 + s;
  if (row > 24) {
    con.locate(24, 1);
    con.new_line();  // rows 1 to 24 move up one row
    row = 24;
  }
  const auto whole = [](float average) {
    return number_text(static_cast<float>(shown_average(average)));
  };
  con.print_at(row, 1, student_number(s) + record.students[s].name.substr(0, 20));
  con.print_at(row, 25, whole(record.overall_average(s)));
  const int n = record.categories_held();
  for (int k = 1; k <= n; ++k) {
    const float average = record.category_average[s][k];
    con.print_at(row, 5 * k + 25, average < 0 ? "  --" : whole(average));
  }
  // Printed from where the cursor stands after the last average, so the column moves right as
  // categories are added.
  con.print(blanks(7) + record.students[s].conduct);
}

void summary_on_screen(Gradebook& gb) {
  Console& con = gb.console;
  std::string logo[3];
  // Must happen before the first student row is drawn, since scrolling would destroy the logo.
  // Thirteen characters reach just up to column 14, where the heading text begins.
  for (int row = 1; row <= 3; ++row) logo[row - 1] = con.row_text(row).substr(0, 13);
  for (int s = 1; s <= gb.open_class.record.students_held(); ++s) {
    // The row comes first because it may scroll the heading away; draw_screen_heading then
    // restores rows 1 to 3.
    draw_screen_row(gb, s);
    draw_screen_heading(gb, logo);
    const Key key = wait_key(con);
    if (key == "*") return;
    if (key == "?" || key == "/") {
      show_student_grades(gb, s, StudentGradesMode::kWithAverages);
      const ScreenColors c = screen_colors(gb.run.settings);
      // The grades view has replaced the summary, so the rows shown earlier are gone. The next
      // student's row is still placed by its number, and the heading is drawn again along with it.
      new_screen(con, c.text, c.window_background);  // the frame alone: no key legend
    }
  }
}

void summary_printed(Gradebook& gb, const PrintSpacing& spacing) {
  Console& con = gb.console;
  con.print_at(10, 36, "<N>AMES ");
  con.print_at(12, 30, "<I>D NUMBERS");
  // Any key other than N prints the ID numbers.
  const bool by_names = wait_key(con) == "N";
  clear_and_title(con);
  con.print_at(10, 35, "PRINTING....");
  con.refresh();
  print_bytes(gb, kLocationPrintClassSummary, class_summary_text(gb, by_names, spacing));
}

}  // namespace

Step<Gradebook> class_summary(Gradebook& gb) {
  Console& con = gb.console;
  enable_function_keys(gb);
  PrintSpacing spacing;
  const char answer = ask_print_or_screen(gb, spacing);
  const ScreenColors c = screen_colors(gb.run.settings);
  con.color(c.text, c.window_background);
  clear_and_title(con);
  draw_key_legend(con);
  // Any answer but S goes to the printer, and both ways lead on to the end menu.
  if (answer == 'S') {
    summary_on_screen(gb);
  } else {
    summary_printed(gb, spacing);
  }
  return {&summary_end_menu};
}

Step<Gradebook> summary_end_menu(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  con.color(c.text, c.window_background);
  open_side_panel(con);
  con.color(kWhite, kRed);
  con.print_at(24, 65, " <Ctrl+End>END ");  // over the panel's shadow, so that it shows
  con.color(c.text, c.window_background);
  con.print_at(20, 47, "SEE <A>GAIN OR ANOTHER COPY");
  con.print_at(22, 47, "<*> PRINT PROGRESS RPT");
  con.beep();
  for (;;) {
    const Key key = wait_key(con);
    // Starts over from the question about printer or screen, so the second copy may take the other
    // form.
    if (key == "A") return {&class_summary};
    if (key == "*") {
      // The letter grades are assigned here, before the report menu takes over.
      assign_letter_grades(gb.open_class.record);
      return {&report_menu};
    }
  }
}

}  // namespace tally
