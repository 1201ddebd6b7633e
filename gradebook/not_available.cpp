// Stands in for an operation that has not been built yet.
#include "common/screen.h"
#include "gradebook/operations.h"

namespace tally {

Step not_available(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.settings);
  con.color(c.text, c.window_background);
  clear_and_title(con);
  con.print_at(12, 25, "THIS CHOICE IS NOT AVAILABLE YET");
  con.foreground(c.hint);
  con.print_at(14, 26, "HIT ANY KEY FOR THE MENU");
  con.foreground(c.text);
  wait_key(con);
  return {&main_menu};
}

}  // namespace tally
