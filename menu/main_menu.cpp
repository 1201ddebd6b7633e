#include "menu/main_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "common/failure.h"
#include "common/handover.h"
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

class MainMenu {
 public:
  MainMenu(Console& console, Drives& drives) : console_(console), drives_(drives) {}

  MenuOutcome run() {
    Step step = Step::kReadSettings;
    for (;;) {
      switch (step) {
        case Step::kReadSettings: step = read_settings(); break;
        case Step::kShowMenu: step = show_menu(); break;
        case Step::kLeave: return MenuOutcome::kLeftToSystem;
        case Step::kHandedOver: return MenuOutcome::kHandedOver;
      }
    }
  }

 private:
  enum class Step { kReadSettings, kShowMenu, kLeave, kHandedOver };

  int window() const { return screen_colors(settings_).window_background; }
  int text() const { return screen_colors(settings_).text; }
  int screen() const { return screen_colors(settings_).screen_background; }
  int hint() const { return screen_colors(settings_).hint; }
  int highlight() const { return screen_colors(settings_).highlight; }

  Step read_settings() {
    recovery_ = RecoveryState{};
    recovery_.location = kReadingSettings;
    try {
      settings_ = parse_settings(drives_.read_file("sets"));
      settings_read_ = true;
      return Step::kShowMenu;
    } catch (const Failure& failure) {
      // `sets` lies in the start directory itself, so the message names no drive.
      return recover_from(failure, "");
    }
  }

  Step recover_from(const Failure& failure, const std::string& drive_shown) {
    const Continuation next = recover(console_, settings_, recovery_, drive_shown, failure);
    if (next == Continuation::kStartUp) return Step::kReadSettings;
    if (settings_read_) return Step::kShowMenu;  // with the program drive just typed, if any
    // Without `sets` there is no menu to show: starting the menu program again means reading
    // `sets` again. A failure the routine answers without asking waits for a key first, so
    // a failure that repeats cannot spin.
    if (next != Continuation::kStartMenuProgram) wait_key(console_);
    return Step::kReadSettings;
  }

  void draw_menu() {
    console_.color(text(), screen());
    clear_and_title(console_);
    console_.color(text(), window(), screen());
    draw_window(console_, kWindowTop, kWindowLeft, kWindowHeight, kWindowWidth);
    const int first = kWindowLeft + 1, last = kWindowLeft + kWindowWidth - 2;

    const std::string_view name = "TALLYMER MAIN MENU", motto = "THE TEACHER'S GRADE BOOK";
    console_.foreground(highlight());
    console_.print_at(6, centred(first, last, name.size()), name);
    console_.foreground(text());
    console_.print_at(7, centred(first, last, motto.size()), motto);

    const std::string_view caption = " CHOOSE ANY OF THE FOLLOWING ";
    console_.color(window(), text());
    console_.print_at(9, centred(first, last, caption.size()), caption);
    console_.color(text(), window());
    for (std::size_t i = 0; i < kChoices.size(); ++i)
      console_.print_at(kFirstChoiceRow + static_cast<int>(i), kChoiceColumn, kChoices[i].label);
    console_.foreground(hint());
    console_.print_at(kLeaveRow, kChoiceColumn, kLeaveLabel);
    console_.foreground(text());

    if (!note_.empty()) {
      console_.color(kNoteColor, screen());
      console_.print_at(kNoteRow, centred(1, kScreenCols, note_.size()), note_);
      console_.color(text(), window());
      note_.clear();
    }
  }

  Step show_menu() {
    draw_menu();
    for (;;) {
      const Key key = wait_key(console_);
      if (key == kLeaveKey) return Step::kLeave;
      for (const Choice& choice : kChoices)
        if (key == choice.key) return start(choice);
      // Every other key (function and cursor keys, Alt keys, stray text) is ignored.
    }
  }

  Step start(const Choice& choice) {
    console_.color(text(), window(), screen());
    clear_and_title(console_);
    console_.print_at(12, 35, "One Moment");
    recovery_ = RecoveryState{};
    recovery_.location = kStartingProgram;
    try {
      hand_over(console_, drives_, settings_.program_drive, choice.program_file);
      return Step::kHandedOver;
    } catch (const Failure& failure) {
      if (failure.code() == kFileNotFound) {
        note_ = not_installed_note(choice);
        console_.beep();
        return Step::kShowMenu;
      }
      // The drive that failed is the program drive: ask for the program disk and name it.
      recovery_.program_disk_flag = 1;
      return recover_from(failure, settings_.program_drive + ":");
    }
  }

  static std::string not_installed_note(const Choice& choice) {
    return "SORRY, " + std::string(choice.title) + " IS NOT INSTALLED";
  }

  Console& console_;
  Drives& drives_;
  Settings settings_;
  bool settings_read_ = false;
  RecoveryState recovery_;
  std::string note_;  // shown under the window the next time the menu is drawn
};

}  // namespace

MenuOutcome run_main_menu(Console& console, Drives& drives) {
  return MainMenu(console, drives).run();
}

}  // namespace tally
