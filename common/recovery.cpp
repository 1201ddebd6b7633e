/*
 * Answers a Failure with a screen that names it, usually reads one key, and returns where the
 * program goes on. recover and recover_setup both sort the failure code into a kind through one
 * table, then choose their own message and next step for that kind. The key either leaves the
 * screen or supplies the drive for another try, which is written into the caller's settings or
 * drive prefix before returning. Both forms also use up the caller's program_disk_flag when they
 * ask for a disk.
 */
#include "common/recovery.h"

#include <string>

#include "common/number_text.h"
#include "common/screen.h"

namespace tally {

namespace {

// The kinds of failure the recovery forms tell apart. Both forms choose by kind; only what
// each shows and does for a kind differs.
enum class FailureKind {
  kDriveNotAvailable,
  kDiskNotReady,
  kPrinter,
  kWriteProtected,
  kFileNotFound,
  kDiskFull,
  kBadFileNumber,
  kBadFileName,
  kOutOfMemory,
  kOther,
};

struct CodeKind {
  int code;
  FailureKind kind;
};

// Codes that need the same answer from the user share a kind, such as the four printer codes. Each
// code stands here once; the first match would win. A new code without a row is taken as kOther,
// for which both forms just ask for a disk.
constexpr CodeKind kFailureKinds[] = {
    {kPathNotFound, FailureKind::kDriveNotAvailable},
    {kDiskNotReady, FailureKind::kDiskNotReady},
    {kDeviceIoError, FailureKind::kDiskNotReady},
    {kDiskMediaError, FailureKind::kDiskNotReady},
    {kDeviceFault, FailureKind::kPrinter},
    {kDeviceTimeout, FailureKind::kPrinter},
    {kDeviceUnavailable, FailureKind::kPrinter},
    {kOutOfPaper, FailureKind::kPrinter},
    {kWriteProtected, FailureKind::kWriteProtected},
    {kFileNotFound, FailureKind::kFileNotFound},
    {kBadFileMode, FailureKind::kFileNotFound},
    {kDiskFull, FailureKind::kDiskFull},
    {kBadFileNumber, FailureKind::kBadFileNumber},
    {kBadFileName, FailureKind::kBadFileName},
    {kOutOfMemory, FailureKind::kOutOfMemory},
};

FailureKind kind_of(int code) {
  for (const CodeKind& entry : kFailureKinds) {
    if (entry.code == code) return entry.kind;
  }
  return FailureKind::kOther;
}

// What the gradebook and copier form does after naming the failure.
enum class NextStep { kAskForDisk, kWaitForKey, kWaitToRetryPrint, kClassSelection, kMainMenu };

// An extended key has two characters, so it fails the size test and is not taken for a letter.
bool is_letter(const Key& key) {
  if (key.size() != 1) return false;
  const char c = key[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Printable keys are shown as typed; control and extended keys show nothing.
void show_key(Console& console, int row, int col, const Key& key) {
  // Without the cast, a character above 127 would be negative where char is signed, and would not
  // be shown.
  if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) console.print_at(row, col, key);
}

// The settings' colours, except that text in the colour of its background (as before `sets`
// has been read, when everything is 0) is shown white on black instead.
ScreenColors message_colours(const Settings& settings) {
  ScreenColors colours = screen_colors(settings);
  // Only the low four bits of the text colour and the low three of the background are compared.
  // Text 23 on background 7 therefore counts as unreadable too, since 23 & 15 is 7, and becomes 7
  // on 0.
  if ((colours.text & 15) == (colours.window_background & 7)) {
    colours.text = 7;
    colours.window_background = 0;
  }
  return colours;
}

// Prints the message for the failure's kind and tells recover what to do next. A bad file number
// and lack of memory print nothing, as recover then goes on without a key; a bad file name and
// unknown codes get only the disk prompt.
NextStep name_failure(Console& console, const std::string& data_drive, int code) {
  switch (kind_of(code)) {
    case FailureKind::kDriveNotAvailable:
      console.print_at(10, 30, "DRIVE " + data_drive + " IS NOT AVAILABLE");
      return NextStep::kAskForDisk;
    case FailureKind::kDiskNotReady:
      console.print_at(8, 28, "DISK NOT READY IN DRIVE " + data_drive);
      return NextStep::kAskForDisk;
    case FailureKind::kPrinter:
      console.print_at(8, 28, "CHECK PRINTER.");
      return NextStep::kWaitToRetryPrint;
    case FailureKind::kWriteProtected:
      console.print_at(8, 28, "DISK IS WRITE PROTECTED ");
      return NextStep::kAskForDisk;
    case FailureKind::kFileNotFound:
      console.print_at(8, 28, "FILE NOT FOUND IN DRIVE " + data_drive);
      return NextStep::kAskForDisk;
    case FailureKind::kDiskFull:
      console.print_at(8, 15, "DISK FULL");
      return NextStep::kWaitForKey;
    case FailureKind::kBadFileNumber:
      return NextStep::kClassSelection;
    case FailureKind::kOutOfMemory:
      return NextStep::kMainMenu;
    case FailureKind::kBadFileName:
    case FailureKind::kOther:
      return NextStep::kAskForDisk;
  }
  return NextStep::kAskForDisk;
}

// The flag serves for one prompt. It is cleared before the key is read, so it is used up even when
// an armed key abandons the screen, and the next prompt asks for the data disk unless the flag is
// set again.
void ask_for_disk(Console& console, RecoveryState& state) {
  if (state.program_disk_flag) {
    state.program_disk_flag = false;
    console.print_at(12, 17, "INSERT PROGRAM DISK AND ENTER DRIVE (A-G)");
  } else {
    console.print_at(12, 24, "INSERT DATA DISK AND ENTER DRIVE (A-G)");
  }
  console.print_at(14, 35, "<*>ESCAPE");
}

Continuation act_on_key(Console& console, Settings& settings, RecoveryState& state,
                        const Key& key) {
  // Tested before the retry point, so the escape key is not stored as a drive. Until the menu has
  // been reached there is no menu to go back to, and the program starts up again.
  if (key == "*") return state.menu_reached ? Continuation::kMainMenu : Continuation::kStartUp;
  // The retry point tells which operation failed, and so which drive the key names: the program
  // drive for a hand-over, the data drive for the others.
  switch (state.retry_point) {
    case RetryPoint::kHandOver:
      settings.program_drive = key;
      clear_and_title(console);
      state.retry_point = RetryPoint::kHandOver;
      console.print_at(12, 35, "One Moment");
      return Continuation::kStartMenuProgram;
    case RetryPoint::kClassLoad:
      settings.data_drive_letter = key;
      return Continuation::kReloadClass;
    case RetryPoint::kSave:
      settings.data_drive_letter = key;
      return Continuation::kRestartSave;
    case RetryPoint::kClassSelection:
      settings.data_drive_letter = key;
      return Continuation::kClassSelection;
  }
  return Continuation::kClassSelection;  // a retry point no operation sets
}

}  // namespace

Continuation recover(Console& console, Settings& settings, RecoveryState& state,
                     const std::string& data_drive, const Failure& failure) {
  const ScreenColors colours = message_colours(settings);
  new_screen(console, colours.text, colours.window_background);
  // Shows the failure code and the location side by side. number_text puts a blank on both sides
  // of a positive number, so code 24 at location 130 reads " 24  130 ".
  console.print_at(1, 25, number_text(static_cast<float>(failure.code())) +
                              number_text(static_cast<float>(state.location)));

  const NextStep next = name_failure(console, data_drive, failure.code());
  switch (next) {
    // These two kinds return before any key is read, and leave the drive settings and the retry
    // point alone.
    case NextStep::kClassSelection:
      return Continuation::kClassSelection;
    case NextStep::kMainMenu:
      return Continuation::kMainMenu;
    case NextStep::kAskForDisk:
      ask_for_disk(console, state);
      break;
    case NextStep::kWaitForKey:
    case NextStep::kWaitToRetryPrint:
      break;
  }
  const Key key = wait_key(console);
  show_key(console, 13, 40, key);
  // A printer that was off is no reason to load the class again and lose what was not
  // saved: the key retries the print instead of naming a drive.
  if (next == NextStep::kWaitToRetryPrint && key != "*") return Continuation::kRetryPrint;
  // A printer failure gets here only with "*", which leaves for the main menu or start-up; for the
  // other kinds the key may also name a drive.
  return act_on_key(console, settings, state, key);
}

namespace {

enum class SetupNextStep { kAskForDisk, kWaitForKey, kProgramError };

// The setup form's counterpart of name_failure. Here a bad file name or number is a program error
// that no change of disk can answer, while lack of memory leads to the disk prompt.
SetupNextStep name_setup_failure(Console& console, const std::string& drive_prefix, int code) {
  switch (kind_of(code)) {
    case FailureKind::kDriveNotAvailable:
      console.print_at(8, 28, "INCORRECT DRIVE DESIGNATION");
      console.print_at(10, 30, "DRIVE " + drive_prefix + " IS NOT AVAILABLE");
      return SetupNextStep::kAskForDisk;
    case FailureKind::kDiskNotReady:
      console.print_at(8, 28, "DISK NOT READY IN DRIVE " + drive_prefix);
      return SetupNextStep::kAskForDisk;
    case FailureKind::kPrinter:
      console.print_at(8, 28, "CHECK THE PRINTER OR CABLE AND HIT <ENTER>.");
      return SetupNextStep::kWaitForKey;
    case FailureKind::kWriteProtected:
      console.print_at(8, 28, "DISK IS WRITE PROTECTED ");
      console.print_at(10, 30, "DRIVE " + drive_prefix + " IS NOT AVAILABLE.");
      return SetupNextStep::kAskForDisk;
    case FailureKind::kFileNotFound:
      console.print_at(8, 28, "FILE NOT FOUND IN DRIVE " + drive_prefix);
      return SetupNextStep::kAskForDisk;
    case FailureKind::kDiskFull:
      console.print_at(8, 15, "DISK FULL - INSERT FORMATTED DISK AND DRIVE DESIGNATION");
      return SetupNextStep::kWaitForKey;
    case FailureKind::kBadFileName:
    case FailureKind::kBadFileNumber:
      console.print_at(8, 25, "PROGRAM ERROR #" + number_text(static_cast<float>(code)));
      return SetupNextStep::kProgramError;
    case FailureKind::kOutOfMemory:
    case FailureKind::kOther:
      return SetupNextStep::kAskForDisk;
  }
  return SetupNextStep::kAskForDisk;
}

}  // namespace

// Unlike recover, it takes no retry point: the caller gets kDriveTyped with the new drive_prefix
// and goes on from there. The old prefix is still needed for the message, so it is replaced only
// after the key is read.
SetupContinuation recover_setup(Console& console, SetupRecoveryState& state,
                                std::string& drive_prefix, const Failure& failure) {
  clear_and_title(console);
  const SetupNextStep next = name_setup_failure(console, drive_prefix, failure.code());
  if (next == SetupNextStep::kProgramError) {
    // No drive is asked for here, so drive_prefix keeps its value.
    flush_and_wait_key(console);
    return SetupContinuation::kSetupMenu;
  }
  if (next == SetupNextStep::kAskForDisk) {
    if (state.program_disk_flag) {
      state.program_disk_flag = false;
      console.print_at(12, 17, "INSERT PROGRAM DISK AND ENTER DRIVE DESIGNATION (A-G)");
    } else {
      console.print_at(12, 17, "INSERT DATA DISK AND ENTER DRIVE DESIGNATION (A-G)");
    }
  }
  console.print_at(19, 35, "<*> ESCAPE");
  if (state.escape_allowed) {
    console.print_at(21, 10, "<@> EXIT PROGRAM <WARNING -- ANYTHING NOT SAVED WILL BE LOST>");
  }
  const Key key = console.read_key();  // keys typed ahead are taken; no upper-casing, no echo
  // What the exit keys do depends on escape_allowed. With it, "@" goes to the setup menu and "*"
  // back to the student list. Without it, "*" goes to the setup menu and "@" is an ordinary key,
  // which gives drive A below. The plain "*" test must stay after the student list one, or that
  // would not be reached.
  if (state.escape_allowed && key == "@") return SetupContinuation::kSetupMenu;
  if (state.escape_allowed && key == "*") return SetupContinuation::kStudentListResume;
  if (key == "*") return SetupContinuation::kSetupMenu;
  // A letter keeps its case, so "b" gives "b:"; Enter, a digit or a cursor key gives "A:".
  drive_prefix = (is_letter(key) ? key : Key("A")) + ":";
  clear_and_title(console);
  return SetupContinuation::kDriveTyped;
}

}  // namespace tally
