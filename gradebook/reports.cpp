// F5: the report menu, the printing prompt, the printing run and the menu after it.
#include "common/screen.h"
#include "gradebook/averages.h"
#include "gradebook/io.h"
#include "gradebook/operations.h"
#include "gradebook/progress_report.h"

namespace tally {

namespace {

void report_screen(Gradebook& gb) {
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(gb.console, c.text, c.window_background);
}

}  // namespace

// The averaging pass runs before the menu is drawn because the progress reports print the averages
// and letters left by the last pass.
Step<Gradebook> reports(Gradebook& gb) {
  compute_averages(gb.console, gb.open_class.record, true);
  return {&report_menu};
}

// Recomputes the averages as reports does, but lands on the summary instead of the menu.
Step<Gradebook> reports_resume(Gradebook& gb) {
  compute_averages(gb.console, gb.open_class.record, false);
  return {&class_summary};
}

// Loops until one of the three choices is typed; the unshifted 8, 3 and 4 count as *, # and $.
// Function keys work while the menu waits, so each choice disarms them before handing over.
Step<Gradebook> report_menu(Gradebook& gb) {
  Console& con = gb.console;
  report_screen(gb);
  enable_function_keys(gb);
  con.print_at(11, 12, "<$> CHANGE CONDUCT GRADE AND COMMENTS ON PROGRESS REPORTS");
  con.print_at(13, 10, "<*> PRINT PROGRESS REPORTS FOR ENTIRE CLASS WITHOUT COMMENTS");
  for (;;) {
    con.print_at(19, 30, "<#> PRINT SUMMARY");
    const Key key = wait_key(con);
    if (key == "*" || key == "8") {
      con.disarm_traps();
      gb.open_class.reports.whole_class = true;
      return {&print_progress_reports};
    }
    if (key == "#" || key == "3") {
      con.disarm_traps();  // the summary switches them on again
      return {&class_summary};
    }
    if (key == "$" || key == "4") {
      con.disarm_traps();
      return {&conduct_entry};
    }
  }
}

Step<Gradebook> printing_prompt(Gradebook& gb) {
  Console& con = gb.console;
  report_screen(gb);
  con.print_at(8, 16, " TO PRINT PROGRESS REPORTS POSITION PERFORATIONS");
  con.print_at(10, 22, "EVEN WITH THE PRINT HEAD AND HIT <#>");
  con.print_at(12, 17, " HIT <*> FOR SUMMARY  - HIT <M> FOR MAIN MENU.");
  for (;;) {
    const Key key = wait_key(con);
    if (key == "#" || key == "3") {
      // Limits the run to students with a report mark, whatever an earlier whole-class run left in
      // the flag.
      gb.open_class.reports.whole_class = false;
      return {&print_progress_reports};
    }
    if (key == "*" || key == "8") return {&class_summary};
    if (key == "M") return {&main_menu};
  }
}

// Reads the selection from whole_class and leaves it alone while copies are repeated, so <1> and
// the retry after a printer failure print the same students.
Step<Gradebook> print_progress_reports(Gradebook& gb) {
  Console& con = gb.console;
  con.disarm_traps();  // also for "ANOTHER COPY", whose menu had switched them on
  report_screen(gb);
  con.print_at(10, 30, "PRINTING....");
  con.refresh();
  print_bytes(gb, kLocationPrintProgressReports,
              progress_reports_text(gb, gb.open_class.reports.whole_class));

  // Function keys come back only once print_bytes has returned, so none can leave this step
  // halfway through the printing.
  enable_function_keys(gb);
  con.print_at(10, 30, "    ANOTHER COPY <1>");
  con.print_at(12, 34, "SUMMARY      <2>");
  con.print_at(14, 34, "MENU         <3>");
  for (;;) {
    const Key key = wait_key(con);
    if (key == "1") return {&print_progress_reports};
    if (key == "2" || key == "3") {
      gb.open_class.reports.whole_class = false;
      // MENU goes through save, which writes the class and closes it before start-up.
      return key == "2" ? Step{&class_summary} : Step{&save};
    }
  }
}

}  // namespace tally
