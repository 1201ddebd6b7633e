// Stands in for an operation that has not been built yet.
#include "common/screen.h"
#include "gradebook/operations.h"

namespace tally {

Step<Gradebook> not_available(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(con, c.text, c.window_background);
  con.print_at(12, 25, "THIS CHOICE IS NOT AVAILABLE YET");
  con.foreground(c.hint);
  con.print_at(14, 26, "HIT ANY KEY FOR THE MENU");
  con.foreground(c.text);
  wait_key(con);
  return {&main_menu};
}

}  // namespace tally
