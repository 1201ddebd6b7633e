// Alphabetizing the roster from the student-list menu.
#include "common/number_text.h"
#include "common/screen.h"
#include "setup/student_list_menu.h"
#include "setup/student_list_menu_sort.h"

namespace tally::setup {

// Any key other than G or g gives the standard order, not just Enter. The sort then works directly
// on setup.record.
void alphabetize(Setup& setup) {
  Console& con = setup.console;
  new_screen(con, setup.text(), setup.background());
  con.print_at(10, 1,
               "  If you want students alphabetized by grade/group (highest first), press 'G'.");
  con.print_at(12, 1, "                 For standard alphabetizing, press <Enter>.");
  const Key key = con.read_key();
  const SortOrder order = key == "G" || key == "g" ? SortOrder::kGradeGroup : SortOrder::kStandard;

  new_screen(con, setup.text(), setup.border());
  con.foreground(setup.background() + 16);
  con.print_at(10, 25, "PLEASE WAIT FOR CLASS COUNT BELOW.");
  con.foreground(setup.text());
  // Called before each pass while the sort is still running, so the refresh is what brings the
  // count to the screen in time. Capturing con by reference holds because sort_roster calls it
  // only before returning.
  sort_roster(setup.record, order, [&con](int pass) {
    con.print_at(15, 39, number_text(static_cast<float>(pass)));
    con.refresh();
  });
}

}  // namespace tally::setup
