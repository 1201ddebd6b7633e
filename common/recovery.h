#pragma once
// Disk and device error recovery: names the failure on a cleared screen, asks for a disk and
// a drive letter where that helps, and tells the program where to continue.
#include <string>

#include "common/console.h"
#include "common/failure.h"
#include "common/settings.h"

namespace tally {

// Which operation a typed drive letter restarts. Each operation sets it as its first step.
enum class RetryPoint {
  kHandOver = 0,        // start the main-menu program from the typed program drive
  kClassLoad = 1,       // load the class again
  kSave = 2,            // save again from the beginning
  kClassSelection = 3,  // read the class directory again
};

// Selectors the operations set before they start.
struct RecoveryState {
  RetryPoint retry_point = RetryPoint::kHandOver;
  bool program_disk_flag = false;  // ask for the program disk (once)
  bool menu_reached = false;       // the gradebook's main menu has been shown
  int location = 0;                // program location shown beside the failure code
};

// Where the gradebook (or the copier) goes on after the routine.
enum class Continuation {
  kStartUp,           // install again, read `sets` again, first screen
  kMainMenu,          // gradebook main menu; copier: its new-class-name screen
  kClassSelection,    // class selection; copier: its class list
  kReloadClass,       // load the class again (new data drive letter)
  kRestartSave,       // save again from its beginning (new data drive letter)
  kStartMenuProgram,  // start the main-menu program from the new program drive
  kRetryPrint,        // the print the printer stopped, again; the class in memory stays
};

// The gradebook and copier form. data_drive is the two-character prefix shown in the
// messages. The typed key is stored unchecked as settings.program_drive (kHandOver) or
// settings.data_drive_letter (the other retry points); a key that names no drive makes the
// restarted operation fail and come back here. After "CHECK PRINTER." no drive is asked
// for: any key but "*" retries the print (kRetryPrint), and "*" goes back as everywhere.
// Text in the colour of its background (all colours are 0 before `sets` is read) is shown
// white on black. An armed key pressed at the prompt throws
// TrappedKey like any other key wait, which leaves the routine to the program's dispatcher.
Continuation recover(Console& console, Settings& settings, RecoveryState& state,
                     const std::string& data_drive, const Failure& failure);

// Setup's form.
struct SetupRecoveryState {
  bool program_disk_flag = false;  // setup's program_disk_wanted: ask for the program disk
  bool escape_allowed = false;     // setup's roster_menu_active: on at the student list
};

enum class SetupContinuation {
  kSetupMenu,
  kStudentListResume,
  kDriveTyped,  // a drive was typed: the program goes on where the new drive can be used
};

// drive_prefix is setup's data drive prefix ("B:"), changed by a typed drive letter (any key
// that is not a letter gives "A:"; either way kDriveTyped). Drawn in the current colours. The key that answers the
// prompt is taken as typed, typed-ahead keys included; only a program error empties the
// type-ahead before its wait.
SetupContinuation recover_setup(Console& console, SetupRecoveryState& state,
                                std::string& drive_prefix, const Failure& failure);

}  // namespace tally
