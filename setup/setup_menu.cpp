// Start-up, the setup menu and the hand-over to the main-menu program.
#include "common/handover.h"
#include "common/screen.h"
#include "common/settings.h"
#include "setup/operations.h"

namespace tally::setup {

Step<Setup> start_up(Setup& setup) {
  if (!setup.started) {
    // What a crash left of a save is put right before any file is read.
    setup.drives.finish_interrupted_saves();
    setup.started = true;
  }
  setup.console.beep();
  setup.settings = parse_settings(setup.drives.read_file("sets"));
  setup.settings_read = true;
  use_data_drive(setup);
  setup.console.color(setup.text(), setup.background());
  return {&setup_menu};
}

Step<Setup> setup_menu(Setup& setup) {
  Console& con = setup.console;
  setup.recovery.escape_allowed = false;
  setup.handing_over = false;
  setup.recovery.program_disk_flag = false;  // only the start of qv asks for the program disk
  con.color(setup.text(), setup.background(), setup.border());
  clear_and_title(con);
  con.print_at(5, 20, "1.  Initialize a new class");
  con.print_at(7, 20, "2.  New term of an existing class,");
  con.print_at(8, 20, "    Or correct a previous class.");
  con.print_at(10, 20, "3.  Add names, delete names or alphabetize.");
  con.print_at(12, 20, "4.  Enter or change teacher name, school or phone.");
  con.print_at(14, 20, "5.  Enter grades. (Main menu)");
  con.print_at(21, 25, "<*> ESCAPE (LOAD QV)   <@> QUIT (TO DOS)");

  for (;;) {
    const Key key = flush_and_wait_key(con);
    if (key == "1") {
      setup.setup_mode = SetupMode::kFreshDisk;
      return {&disk_question};
    }
    if (key == "2" || key == "3") {
      setup.setup_mode = SetupMode::kExistingClass;
      setup.list_purpose = key == "2" ? ListPurpose::kNewTermOrCorrection : ListPurpose::kRoster;
      return {&class_list};
    }
    if (key == "4") return {&teacher_information};
    if (key == "5" || key == "*") return {&start_menu_program};
    if (key == "@") return {};
  }
}

Step<Setup> start_menu_program(Setup& setup) {
  clear_and_title(setup.console);
  setup.handing_over = true;
  setup.recovery.program_disk_flag = true;
  hand_over(setup.console, setup.drives, setup.settings.program_drive, "QV.EXE");
  return {};  // only reached when a test's env stood in for the program start
}

}  // namespace tally::setup
