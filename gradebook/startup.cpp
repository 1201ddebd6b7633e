// Start-up: reading `sets`, the page-title screen, and the hand-over to the menu program.
#include "common/handover.h"
#include "common/screen.h"
#include "common/settings.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

// Room for the typed title inside the page-title window (columns 20 to 66).
constexpr std::size_t kTitleRoom = 47;

// A title that does not start like today's date gets the date put in front of it.
void apply_date_rule(Gradebook& gb) {
  const std::string today = date_text(gb.today());
  if (gb.page_title.substr(0, 8) != today.substr(0, 8)) gb.page_title = today + gb.page_title;
}

}  // namespace

Step fresh_start(Gradebook& gb) {
  leave_class(gb);
  static_cast<GradebookValues&>(gb) = GradebookValues{};
  return {&start_up};
}

Step start_up(Gradebook& gb) {
  leave_class(gb);
  gb.record.assignment_count = 0;
  if (gb.skip_title) {
    gb.skip_title = false;
    return {&class_selection};
  }
  gb.recovery.location = kLocationReadSettings;
  gb.settings = parse_settings(gb.drives.read_file("sets"));

  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.settings);
  con.color(c.text, c.screen_background);
  clear_and_title(con);
  con.color(c.text, c.window_background, c.screen_background);
  draw_window(con, 9, 12, 4, 56);
  con.print_at(10, 24, "ENTER PAGE TITLE, OR <ENTER>");
  con.foreground(c.hint);
  con.print_at(11, 32, "<*>ESCAPE TO DOS");
  con.foreground(c.highlight);
  con.print_at(12, 20, gb.page_title);
  apply_date_rule(gb);

  con.foreground(c.text);
  con.locate(12, 20);
  const std::string typed = con.read_line(kTitleRoom);
  if (!typed.empty()) gb.page_title = typed;
  if (gb.page_title == "*") return {&start_menu_program};
  return {&class_selection};
}

Step start_menu_program(Gradebook& gb) {
  clear_and_title(gb.console);
  gb.recovery.retry_point = 0;
  gb.console.print_at(12, 35, "One Moment");
  gb.console.refresh();
  gb.recovery.location = kLocationStartMenuProgram;
  hand_over(gb.console, gb.drives, gb.settings.program_drive, "qv.exe");
  return {};  // only reached when a test has replaced the program start
}

}  // namespace tally
