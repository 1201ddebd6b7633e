#include "menu/main_menu.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/failure.h"
#include "common/handover.h"
#include "common/program_loop.h"
#include "common/recovery.h"
#include "common/screen.h"
#include "common/settings.h"

namespace tally {
namespace {

struct Choice {
  std::string_view key;           // as wait_key gives it
  std::string_view label;         // the line shown in the window
  std::string_view program_file;  // the file name handed over to
  std::string_view title;         // how a message names the program
};

constexpr std::array<Choice, 4> kChoices{{
    {"1", "<1>  SET UP A CLASS OR A NEW TERM", "SETUP.EXE", "CLASS SETUP"},
    {"2", "<2>  ENTER GRADES (GRADEBOOK)", "GRADEBOOK", "THE GRADEBOOK"},
    {"3", "<3>  COPY A CLASS", "QVCPYCLS.EXE", "THE CLASS COPIER"},
    {"4", "<4>  PRINT AN ORDER FORM", "ORDERFORM", "THE ORDER FORM"},
}};
constexpr std::string_view kLeaveKey = "*";
constexpr std::string_view kLeaveLabel = "<*>  LEAVE TO THE OPERATING SYSTEM";

// The window: rows 4 to 20 (with its shadow), columns 20 to 62.
constexpr int kWindowTop = 4, kWindowLeft = 20, kWindowHeight = 15, kWindowWidth = 41;
constexpr int kChoiceColumn = 24, kFirstChoiceRow = 11, kLeaveRow = 16, kNoteRow = 23;
constexpr int kNoteColor = 4;  // notes inside screens are red

// Program locations shown beside the failure code on the recovery screen.
constexpr int kReadingSettings = 1, kStartingProgram = 2;

// Column that centres text inside columns first to last.
int centred(int first, int last, std::size_t length) {
  const int room = last - first + 1;
  return first + (room > static_cast<int>(length) ? (room - static_cast<int>(length)) / 2 : 0);
}

// The menu program's state for one run.
struct Menu {
  Menu(Console& console_in, Drives& drives_in) : console(console_in), drives(drives_in) {}

  Console& console;
  Drives& drives;
  Settings settings;
  bool settings_read = false;
  RecoveryState recovery;
  std::optional<Failure> failure;  // held by the program loop until the recovery answers it
  std::string drive_shown;         // the drive the recovery screen names
  const Choice* chosen = nullptr;  // the program being started
  std::string note;                // shown under the window the next time the menu is drawn
  MenuOutcome outcome = MenuOutcome::kLeftToSystem;

  int window() const { return screen_colors(settings).window_background; }
  int text() const { return screen_colors(settings).text; }
  int screen() const { return screen_colors(settings).screen_background; }
  int hint() const { return screen_colors(settings).hint; }
  int highlight() const { return screen_colors(settings).highlight; }
};

Step<Menu> show_menu(Menu& menu);

Step<Menu> read_settings(Menu& menu) {
  menu.recovery = RecoveryState{};
  menu.recovery.location = kReadingSettings;
  menu.drive_shown = "";  // `sets` lies in the start directory itself: the message names no drive
  menu.settings = parse_settings(menu.drives.read_file("sets"));
  menu.settings_read = true;
  return {&show_menu};
}

// Without `sets` there is no menu to show. A failure the recovery answers without asking
// waits for a key before `sets` is read again, so a failure that repeats cannot spin.
Step<Menu> key_then_read_settings(Menu& menu) {
  wait_key(menu.console);
  return {&read_settings};
}

void draw_menu(Menu& menu) {
  Console& con = menu.console;
  new_screen(con, menu.text(), menu.screen());
  con.color(menu.text(), menu.window(), menu.screen());
  draw_window(con, kWindowTop, kWindowLeft, kWindowHeight, kWindowWidth);
  const int first = kWindowLeft + 1, last = kWindowLeft + kWindowWidth - 2;

  const std::string_view name = "TALLYMER MAIN MENU", motto = "THE TEACHER'S GRADE BOOK";
  con.foreground(menu.highlight());
  con.print_at(6, centred(first, last, name.size()), name);
  con.foreground(menu.text());
  con.print_at(7, centred(first, last, motto.size()), motto);

  const std::string_view caption = " CHOOSE ANY OF THE FOLLOWING ";
  con.color(menu.window(), menu.text());
  con.print_at(9, centred(first, last, caption.size()), caption);
  con.color(menu.text(), menu.window());
  for (std::size_t i = 0; i < kChoices.size(); ++i)
    con.print_at(kFirstChoiceRow + static_cast<int>(i), kChoiceColumn, kChoices[i].label);
  con.foreground(menu.hint());
  con.print_at(kLeaveRow, kChoiceColumn, kLeaveLabel);
  con.foreground(menu.text());

  if (!menu.note.empty()) {
    con.color(kNoteColor, menu.screen());
    con.print_at(kNoteRow, centred(1, kScreenCols, menu.note.size()), menu.note);
    con.color(menu.text(), menu.window());
    menu.note.clear();
  }
}

Step<Menu> start_chosen_program(Menu& menu) {
  Console& con = menu.console;
  new_screen(con, menu.text(), menu.window());
  con.print_at(12, 35, "One Moment");
  menu.recovery = RecoveryState{};
  menu.recovery.location = kStartingProgram;
  menu.drive_shown = menu.settings.program_drive + ":";
  hand_over(con, menu.drives, menu.settings.program_drive, menu.chosen->program_file);
  menu.outcome = MenuOutcome::kHandedOver;
  return {};  // only reached when a test's env stood in for the program start
}

Step<Menu> show_menu(Menu& menu) {
  draw_menu(menu);
  for (;;) {
    const Key key = wait_key(menu.console);
    if (key == kLeaveKey) {
      menu.outcome = MenuOutcome::kLeftToSystem;
      return {};
    }
    for (const Choice& choice : kChoices) {
      if (key == choice.key) {
        menu.chosen = &choice;
        return {&start_chosen_program};
      }
    }
    // Every other key (function and cursor keys, Alt keys, stray text) is ignored.
  }
}

std::string not_installed_note(const Choice& choice) {
  return "SORRY, " + std::string(choice.title) + " IS NOT INSTALLED";
}

Continuation recover_menu(Menu& menu, const Failure& failure) {
  if (menu.recovery.location == kStartingProgram) {
    // A program that is not installed is reported on the menu itself.
    if (failure.code() == kFileNotFound) {
      menu.note = not_installed_note(*menu.chosen);
      menu.console.beep();
      return Continuation::kMainMenu;
    }
    // The drive that failed is the program drive: ask for the program disk.
    menu.recovery.program_disk_flag = true;
  }
  return recover(menu.console, menu.settings, menu.recovery, menu.drive_shown, failure);
}

Step<Menu> continue_at(Menu& menu, Continuation where) {
  if (where == Continuation::kStartUp) return {&read_settings};
  if (menu.settings_read) return {&show_menu};  // with the program drive just typed, if any
  if (where == Continuation::kStartMenuProgram) return {&read_settings};  // a drive was typed
  return {&key_then_read_settings};
}

// qv arms no keys; were one trapped, the menu would start over from `sets`.
Step<Menu> dispatch(Menu&, const Key&) { return {&read_settings}; }

constexpr ProgramHooks<Menu, Continuation> kHooks{&dispatch, &recover_menu, &continue_at};

}  // namespace

MenuOutcome run_main_menu(Console& console, Drives& drives) {
  drives.finish_interrupted_saves();  // what a crash left of a save, before `sets` is read
  Menu menu(console, drives);
  if (run_program(menu, Step{&read_settings}, kHooks) == kExitInputEnded) {
    return MenuOutcome::kInputEnded;
  }
  return menu.outcome;
}

}  // namespace tally
