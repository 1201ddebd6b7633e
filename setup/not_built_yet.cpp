// Steps of setup that are not built yet: each says so and goes back to the setup menu.
#include "common/screen.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

Step<Setup> not_built_yet(Setup& setup) {
  clear_and_title(setup.console);
  setup.console.print_at(12, 30, "NOT BUILT YET");
  setup.console.print_at(14, 27, "<ENTER> TO RETURN TO MENU");
  flush_and_wait_key(setup.console);
  return {&setup_menu};
}

}  // namespace

Step<Setup> categories(Setup& setup) { return not_built_yet(setup); }
Step<Setup> student_list_entry(Setup& setup) { return not_built_yet(setup); }
Step<Setup> student_list_menu(Setup& setup) { return not_built_yet(setup); }
Step<Setup> add_one_student(Setup& setup) { return not_built_yet(setup); }

}  // namespace tally::setup
