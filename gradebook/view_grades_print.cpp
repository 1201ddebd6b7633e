// The category sheets of F3 on the printer: one category, or it and every higher one.
#include <string>
#include <vector>

#include "common/class_directory.h"
#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/category_screen.h"
#include "gradebook/io.h"
#include "gradebook/listing_text.h"
#include "gradebook/operations.h"
#include "gradebook/view_grades.h"

namespace tally {

namespace {

std::string category_sheet(const Gradebook& gb, int category) {
  const Settings& settings = gb.run.settings;
  const ClassRecord& record = gb.open_class.record;
  const ClassEntry& entry = gb.open_class.current_entry();
  const std::vector<int> assignments = assignments_of_category(record, category);
  const std::string title = category_title(record, category);

  std::string sheet;
  sheet += printer_code(settings.printer_heading_on) + period_of(entry.class_key) + "  " +
           class_name_with_dot(entry.class_key) + "  " + title + "  TERM " + entry.class_term +
           kPrinterLineEnd;
  sheet += gb.open_class.teacher.teacher_name + "   " + gb.run.page_title + kPrinterLineEnd;

  sheet += blanks(5);
  for (const int j : assignments) sheet += left_aligned(number_text(static_cast<float>(j)), 4);
  sheet += std::string("Avg") + kPrinterLineEnd;

  for (int i = 1; i <= record.student_count; ++i) {
    sheet += spacing_command(settings, gb.open_class.print_job.spacing) + listed_number(i);
    for (const int j : assignments) sheet += right_aligned(record.grades[i][j], 4);
    const std::string average =
        number_text_bare(static_cast<float>(shown_category_average(record, i, category)));
    sheet += blanks(5 - static_cast<int>(average.size())) + average + " " + kPrinterLineEnd;
  }
  sheet += spacing_reset(settings);

  // The legend names the ordinary assignments only; extra credit is a column without a name.
  for (const int j : assignments) {
    if (record.assignments[j].category != std::to_string(category)) continue;
    sheet += number_text(static_cast<float>(j)) + record.assignments[j].name + kPrinterLineEnd;
  }
  sheet += form_feed(settings);
  return sheet;
}

}  // namespace

Step<Gradebook> print_category_sheets(Gradebook& gb) {
  Console& con = gb.console;
  const ClassRecord& record = gb.open_class.record;
  PrintJob& job = gb.open_class.print_job;
  while (job.category >= 1 && job.category <= record.category_count) {
    clear_and_title(con);
    con.print_at(10, 30, "PRINTING " + category_title(record, job.category));
    con.refresh();  // shown while the printer takes the sheet
    const bool last = !job.all_higher || job.category == record.category_count;
    // The empty line that closes the print goes with the last sheet, so that a sheet the
    // printer stopped is printed again whole and nothing more.
    print_bytes(gb, kLocationPrintCategorySheets,
                category_sheet(gb, job.category) + (last ? kPrinterLineEnd : ""));
    if (last) break;
    ++job.category;
  }
  job.spacing.custom = false;
  return {&main_menu};
}

}  // namespace tally
