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
  std::string& title = gb.run.page_title;
  const std::string today = date_text(gb.today());
  if (title.substr(0, 8) != today.substr(0, 8)) title = today + title;
}

}  // namespace

Step<Gradebook> fresh_start(Gradebook& gb) {
  gb.run = RunState{};
  return {&start_up};
}

Step<Gradebook> start_up(Gradebook& gb) {
  if (!gb.started) {
    // What a crash left of a save is put right before any file is read.
    gb.drives.finish_interrupted_saves();
    gb.started = true;
  }
  leave_class(gb);
  gb.open_class = OpenClass{};
  if (gb.run.skip_title) {
    gb.run.skip_title = false;
    return {&class_selection};
  }
  gb.run.recovery.location = kLocationReadSettings;
  gb.run.settings = parse_settings(gb.drives.read_file("sets"));

  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(con, c.text, c.screen_background);
  con.color(c.text, c.window_background, c.screen_background);
  draw_window(con, 9, 12, 4, 56);
  con.print_at(10, 24, "ENTER PAGE TITLE, OR <ENTER>");
  con.foreground(c.hint);
  con.print_at(11, 32, "<*>ESCAPE TO DOS");
  con.foreground(c.highlight);
  con.print_at(12, 20, gb.run.page_title);
  apply_date_rule(gb);

  con.foreground(c.text);
  con.locate(12, 20);
  const std::string typed = con.read_line(kTitleRoom);
  if (!typed.empty()) gb.run.page_title = typed;
  if (gb.run.page_title == "*") return {&start_menu_program};
  return {&class_selection};
}

Step<Gradebook> start_menu_program(Gradebook& gb) {
  clear_and_title(gb.console);
  gb.run.recovery.retry_point = RetryPoint::kHandOver;
  gb.console.print_at(12, 35, "One Moment");
  gb.console.refresh();
  gb.run.recovery.location = kLocationStartMenuProgram;
  hand_over(gb.console, gb.drives, gb.run.settings.program_drive, "qv.exe");
  return {};  // only reached when a test's env stood in for the program start
}

}  // namespace tally
