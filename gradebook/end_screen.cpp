// The end screen of Ctrl+End: another class, the menu program, or a save by F10.
#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/operations.h"

namespace tally {

Step<Gradebook> end_screen(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(con, c.text, c.screen_background);
  con.color(c.window_background, c.highlight);
  con.print_at(1, 66, " <F10> TO SAVE ");
  con.print_at(2, 66, "      " + number_text(static_cast<float>(gb.run.save_count)) + "      ");
  con.color(c.text, c.window_background);
  draw_window(con, 10, 18, 6, 44);
  con.print_at(11, 23, "TO GET ANOTHER CLASS ENTER <*>");
  con.foreground(c.hint);
  con.print_at(13, 30, "TO END HIT <#> ");
  con.print_at(15, 30, "<F10) TO SAVE");
  con.foreground(c.text);

  // The function keys stay live: F10 saves, Esc goes back to the main menu.
  for (;;) {
    const Key key = wait_key(con);
    if (key == "#" || key == "3") return {&start_menu_program};
    if (key == "*") return close_class(gb);
  }
}

}  // namespace tally
