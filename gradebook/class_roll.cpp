// F1: the class roll, on the printer as a roll sheet or on the screen in two columns of 20.
#include <string>

#include "common/class_directory.h"
#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/io.h"
#include "gradebook/listing_text.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

// The listing fills rows 5 to 24 of the left column and then the same rows of the right one, so
// the arithmetic in class_roll_listing depends on this length.
constexpr int kColumnLength = 20;
constexpr int kScreenfulOfStudents = 2 * kColumnLength;

// Builds the whole sheet as one string, printer commands included, so that print_class_roll can
// send it in a single call.
std::string roll_sheet(const Gradebook& gb) {
  const Settings& settings = gb.run.settings;
  const ClassRecord& record = gb.open_class.record;
  const ClassEntry& entry = gb.open_class.current_entry();
  const char heading_on = printer_code(settings.printer_heading_on);
  const std::string& page_title = gb.run.page_title;

  std::string sheet;
  sheet += heading_on + period_of(entry.class_key) + "  ";
  // The padding shrinks as the class key grows, which keeps the teacher's name in place for keys
  // of different lengths.
  sheet += heading_on + class_name_with_dot(entry.class_key) +
           blanks(14 - static_cast<int>(entry.class_key.size())) +
           gb.open_class.teacher.teacher_name + kPrinterLineEnd;
  sheet += heading_on + page_title + blanks(30 - static_cast<int>(page_title.size())) +
           " TERM  " + entry.class_term + printer_code(settings.printer_heading_off) +
           kPrinterLineEnd;
  sheet += kPrinterLineEnd;
  sheet += std::string("      Name              Grade Student No.") + kPrinterLineEnd;
  for (int i = 1; i <= record.student_count; ++i) {
    const Student& student = record.students[i];
    // The spacing command is repeated before each student's row and undone once after the last,
    // ahead of the form feed.
    sheet += spacing_command(settings, gb.open_class.print_job.spacing);
    // Names are cut to 20 characters in a field of 22, so even the longest leaves a gap before the
    // grade. Grades below 10 get one more blank to line up with two-digit ones.
    sheet += listed_number(i) + left_aligned(first_chars(student.name, 20), 22) +
             (student.grade_level < 10 ? " " : "") + number_text(student.grade_level) +
             student.id + kPrinterLineEnd;
  }
  sheet += spacing_reset(settings);
  sheet += form_feed(settings);
  return sheet;
}

std::string roll_entry(const Student& student, int number) {
  // The field is one narrower than on the printed sheet and the ID is cut to 7 characters, because
  // two entries share a screen row.
  return listed_number(number) + ". " + left_aligned(first_chars(student.name, 20), 21) +
         (student.grade_level < 10 ? " " : "") + number_text(student.grade_level) +
         first_chars(student.id, 7);
}

bool pauses_after(int number, int student_count) {
  // With 45 students the listing stops at 40 and at 45. Past 100 it runs on without a stop until
  // the last student.
  return number == 40 || number == 80 || number == 100 || number == student_count;
}

}  // namespace

Step<Gradebook> class_roll(Gradebook& gb) {
  // Clears the spacing left by an earlier job before the question fills it in again;
  // print_class_roll reads it from there, as it runs as a separate step.
  gb.open_class.print_job = {};
  const char answer = ask_print_or_screen(gb, gb.open_class.print_job.spacing);
  clear_and_title(gb.console);
  if (answer == 'S') return {&class_roll_listing};
  return {&print_class_roll};
}

Step<Gradebook> print_class_roll(Gradebook& gb) {
  Console& con = gb.console;
  clear_and_title(con);
  con.print_at(10, 35, " printing . . .");
  con.refresh();  // shown while the printer takes the sheet
  print_bytes(gb, kLocationPrintClassRoll, roll_sheet(gb));
  // The chosen spacing holds for this one sheet.
  gb.open_class.print_job.spacing.custom = false;
  return {&main_menu};
}

Step<Gradebook> class_roll_listing(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  const ClassRecord& record = gb.open_class.record;
  // Lets resume_current_operation come back straight to the listing after a roster change, without
  // asking about printer or screen again.
  gb.open_class.current_operation = kOperationClassRollListing;
  new_screen(con, c.text, c.window_background);
  con.foreground(kRed);
  con.print_at(4, 1,
               "          NAME           GRADE    ID             NAME           GRADE    ID");
  con.foreground(c.text);
  enable_function_keys(gb);

  for (int i = 1; i <= record.student_count; ++i) {
    const std::string entry = roll_entry(record.students[i], i);
    if (i <= kColumnLength) {
      print_clipped(con, 4 + i, 1, entry);
    } else if (i <= kScreenfulOfStudents) {
      // Blanks to the end of the row cover what the key legend left on row 24.
      print_clipped(con, 4 + i - kColumnLength, 40, left_aligned(entry, kScreenCols));
    } else {
      // From student 41 on, the entries follow in a single column at the bottom, each pushing the
      // older rows up.
      con.locate(24, 1);
      con.new_line();  // the screen moves up one row
      print_clipped(con, 24, 1, entry);
    }
    // An empty class never gets here, so the step returns to the main menu without waiting for a
    // key.
    if (pauses_after(i, record.student_count)) wait_key(con);
  }
  return {&main_menu};
}

}  // namespace tally
