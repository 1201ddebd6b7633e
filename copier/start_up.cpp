// The copier's start-up, its opening screen and the hand-over to the menu program.
#include "common/handover.h"
#include "common/screen.h"
#include "copier/copier.h"

namespace tally::copier {

Step<Copier> fresh_start(Copier& copier) {
  copier.settings = Settings{};
  copier.recovery = RecoveryState{};
  copier.data_drive.clear();
  copier.skip_title = false;
  return {&start_up};
}

Step<Copier> start_up(Copier& copier) {
  if (!copier.started) {
    // What a crash left of a save is put right before any file is read.
    copier.drives.finish_interrupted_saves();
    copier.started = true;
  }
  copier.job = CopyJob{};
  if (copier.skip_title) {
    copier.skip_title = false;
    return {&class_selection};
  }
  copier.recovery.location = kLocationReadSettings;
  copier.settings = parse_settings(copier.drives.read_file("sets"));
  return {&opening_screen};
}

Step<Copier> opening_screen(Copier& copier) {
  Console& con = copier.console;
  const ScreenColors c = screen_colors(copier.settings);
  con.color(c.text, c.window_background, c.screen_background);
  clear_and_title(con);
  con.print_at(7, 33, "CLASS COPIER");
  con.print_at(10, 5, " This program is included so that you can copy class rosters to any ");
  con.print_at(11, 5,
               " other class name.  Enter your class first using choice 1 from the TALLYMER");
  con.print_at(12, 5,
               " main menu (the first one when you load the QV program), then run this.    ");
  con.print_at(14, 5, "                               Any key continues. <*> exit.");
  if (wait_key(con) == "*") return {&leave};
  clear_and_title(con);
  return {&class_selection};
}

Step<Copier> leave(Copier& copier) {
  Console& con = copier.console;
  clear_and_title(con);
  copier.recovery.retry_point = RetryPoint::kHandOver;
  con.print_at(12, 35, "One Moment");
  con.refresh();
  copier.recovery.location = kLocationStartMenuProgram;
  hand_over(con, copier.drives, copier.settings.program_drive, "qv.exe");
  return {};  // only reached when a test's env stood in for the program start
}

}  // namespace tally::copier
