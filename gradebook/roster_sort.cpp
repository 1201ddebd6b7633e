// F8: the roster sorted by name, by ID or by grade level, in the side panel.
#include "common/roster.h"
#include "common/screen.h"
#include "gradebook/operations.h"

namespace tally {

Step<Gradebook> roster_sort(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  con.color(c.text, c.window_background);
  open_side_panel(con);
  con.print_at(19, 47, "ALPHABETIZE BY <G>RADE/GROUP,");
  con.print_at(20, 47, "ID NUMBER <L>OW <H>IGH FIRST,");
  con.print_at(21, 57, "<S>TANDARD");
  Key order;
  do {
    order = wait_key(con);
  } while (order != "G" && order != "H" && order != "L" && order != "S");
  con.foreground(c.hint + 16);
  con.print_at(22, 57, "ONE MOMENT");
  con.foreground(c.text);
  con.refresh();

  ClassRecord& record = gb.open_class.record;
  if (order == "S") exchange_sort(record, &name_after);
  if (order == "L") exchange_sort(record, &id_after);
  if (order == "H") exchange_sort(record, &id_before);
  if (order == "G") {
    // Grouped by level, highest first, then alphabetical within each level.
    exchange_sort(record, &grade_level_below);
    exchange_sort(record, &name_after_in_level);
  }
  return resume_current_operation(gb);
}

}  // namespace tally
