// The disk and device error recovery: both forms, every message, every way on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/drives.h"
#include "common/recovery.h"
#include "support/test_support.h"

namespace tally {
namespace {

using testing::HeadlessConsole;

// A piece of text expected on the 80-column screen. Rows and columns count from 1, so the top left
// corner is 1, 1.
struct Text {
  int row, col;
  std::string text;
};

// Reads back just as many cells as the expected text has, so text that runs on past it still
// passes, and an empty list checks nothing. Tests that need blank space compare whole rows
// instead.
void expect_texts(const HeadlessConsole& h, const std::vector<Text>& texts) {
  for (const Text& t : texts) {
    EXPECT_EQ(h.text_at(t.row, t.col, t.text.size()), t.text) << t.row << "," << t.col;
  }
}

// The two drive letters differ so that a test can tell which one a key changed. Colours 14 on 1
// are what the attribute checks look for later.
Settings readable_settings() {
  Settings s;
  s.window_background = 1;
  s.text_color = 14;
  s.program_drive = "A";
  s.data_drive_letter = "B";
  return s;
}

const std::string kDataPrompt = "INSERT DATA DISK AND ENTER DRIVE (A-G)";
const std::string kProgramPrompt = "INSERT PROGRAM DISK AND ENTER DRIVE (A-G)";

TEST(Recovery, NamesEachFailureAtItsPlaceThenTakesTheDriveKey) {
  struct Case {
    int code;
    std::vector<Text> messages;
    // False for code 61, which still takes a drive key but shows neither the disk prompt nor the
    // escape hint.
    bool asks_for_disk;
  };
  const std::vector<Case> cases = {
      {76, {{10, 30, "DRIVE B: IS NOT AVAILABLE"}}, true},
      {71, {{8, 28, "DISK NOT READY IN DRIVE B:"}}, true},
      {57, {{8, 28, "DISK NOT READY IN DRIVE B:"}}, true},
      {72, {{8, 28, "DISK NOT READY IN DRIVE B:"}}, true},
      {70, {{8, 28, "DISK IS WRITE PROTECTED "}}, true},
      {53, {{8, 28, "FILE NOT FOUND IN DRIVE B:"}}, true},
      {54, {{8, 28, "FILE NOT FOUND IN DRIVE B:"}}, true},
      {61, {{8, 15, "DISK FULL"}}, false},
      {62, {}, true},  // read past the end: the readers finish cut files, so any other
      {64, {}, true},
      {5, {}, true},
  };
  // Console, settings and state are made anew for each code, so a drive letter or a message left
  // by one case cannot satisfy the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HeadlessConsole h;
    Settings settings = readable_settings();
    RecoveryState state;
    // The retry point decides both results checked below: the class is loaded again, and the typed
    // letter goes to the data drive while the program drive stays "A".
    state.retry_point = RetryPoint::kClassLoad;
    state.location = 12;
    // Typed small on purpose: the letter must come back as a capital both in the settings and in
    // the echo at row 13.
    h.backend.script_text("c");

    EXPECT_EQ(recover(h.console, settings, state, "B:", Failure(c.code, "")),
              Continuation::kReloadClass);
    EXPECT_EQ(settings.data_drive_letter, "C");
    EXPECT_EQ(settings.program_drive, "A");

    EXPECT_EQ(h.console.char_at(1, 1), 201);  // title logo
    // Code and location each have a space on both sides, so code 76 at location 12 reads " 76  12
    // " with two spaces in the middle.
    expect_texts(h, {{1, 25, " " + std::to_string(c.code) + "  12 "}});
    expect_texts(h, c.messages);
    // An empty message list passes expect_texts unseen, so for codes 62, 64 and 5 the two message
    // rows are compared with 80 blanks.
    if (c.messages.empty()) {
      for (int row : {8, 10}) EXPECT_EQ(h.row(row), std::string(80, ' '));
    }
    if (c.asks_for_disk) {
      expect_texts(h, {{12, 24, kDataPrompt}, {14, 35, "<*>ESCAPE"}});
    } else {
      EXPECT_EQ(h.row(12), std::string(80, ' '));
      EXPECT_EQ(h.row(14), std::string(80, ' '));
    }
    expect_texts(h, {{13, 40, "C"}});
    // Column 14 lies just left of the leftmost message on row 8, so this cell shows that the
    // cleared background, and not only the text, has the colours from the settings.
    EXPECT_EQ(h.console.cell(8, 14).attr, make_attr(14, 1));
  }
}

// A printer failure names no drive: whatever the retry point, a key retries the print and
// "*" goes back, and no drive letter changes.
TEST(Recovery, PrinterFailureRetriesThePrintOrGoesBack) {
  struct Case {
    Key key;
    bool menu_reached;
    Continuation expected;
  };
  const std::vector<Case> cases = {
      {"c", true, Continuation::kRetryPrint},
      {"\r", true, Continuation::kRetryPrint},
      {"1", false, Continuation::kRetryPrint},
      {"*", true, Continuation::kMainMenu},
      {"*", false, Continuation::kStartUp},
  };
  // Four codes, three retry points and five keys give 60 runs. The retry point must make no
  // difference to the result, unlike with disk failures.
  for (const int code : {24, 25, 27, 68}) {
    for (const RetryPoint retry :
         {RetryPoint::kClassLoad, RetryPoint::kSave, RetryPoint::kHandOver}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(code) + " key " + c.key);
        HeadlessConsole h;
        Settings settings = readable_settings();
        RecoveryState state;
        state.retry_point = retry;
        state.menu_reached = c.menu_reached;
        state.location = 30;
        h.backend.script(c.key);

        EXPECT_EQ(recover(h.console, settings, state, "B:", Failure(code, "")), c.expected);
        // "B:" is handed in and keys such as "c" would be valid drives, yet neither letter may
        // change, because the key only answers the printer message.
        EXPECT_EQ(settings.data_drive_letter, "B");
        EXPECT_EQ(settings.program_drive, "A");
        // The retry point has to survive a printer failure, as the state still describes the
        // operation that was under way before it.
        EXPECT_EQ(state.retry_point, retry);
        expect_texts(h, {{1, 25, " " + std::to_string(code) + "  30 "},
                         {8, 28, "CHECK PRINTER."}});
        // Row 10 would hold the drive notice, row 12 the disk prompt and row 14 the escape hint.
        // All stay blank here, even though "*" is accepted.
        for (int row : {10, 12, 14}) EXPECT_EQ(h.row(row), std::string(80, ' '));
      }
    }
  }
}

TEST(Recovery, FailuresThatGoOnWithoutAKey) {
  struct Case {
    int code;
    Continuation expected;
  };
  const std::vector<Case> cases = {
      {52, Continuation::kClassSelection},
      {7, Continuation::kMainMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HeadlessConsole h;
    Settings settings = readable_settings();
    RecoveryState state;
    state.retry_point = RetryPoint::kClassLoad;
    // Set beforehand so that the check after the call shows that these failures leave the flag for
    // a later disk prompt.
    state.program_disk_flag = true;
    // A key is waiting but must not be read: one key left afterwards proves that the call returned
    // without asking.
    h.backend.script_text("x");

    EXPECT_EQ(recover(h.console, settings, state, "B:", Failure(c.code, "")), c.expected);
    EXPECT_EQ(h.backend.keys_left(), 1u);
    EXPECT_TRUE(state.program_disk_flag);
    EXPECT_EQ(settings.data_drive_letter, "B");
    EXPECT_EQ(h.row(12), std::string(80, ' '));
  }
}

// Code 71 is used throughout, so the differences come from the key, the retry point and whether
// the menu was reached. "*" is decided first and leaves both drives alone. Otherwise retry point 0
// stores the key as the program drive, 1 to 3 store it as the data drive, and other numbers store
// nothing and go to class selection.
TEST(Recovery, KeyChoosesWhereToGoOn) {
  struct Case {
    Key key;
    bool menu_reached;
    int retry_point;  // as a number, so that values no operation sets can be given
    Continuation expected;
    std::string program_drive;
    std::string data_drive_letter;
  };
  // For example, "h" at retry point 0 makes the program drive "H" and keeps data drive "B", while
  // "e" at 2 keeps "A" and makes the data drive "E". With 7 or -1 the "g" is read but changes
  // neither.
  const std::vector<Case> cases = {
      {"*", false, 2, Continuation::kStartUp, "A", "B"},
      {"*", true, 2, Continuation::kMainMenu, "A", "B"},
      {"*", true, 0, Continuation::kMainMenu, "A", "B"},
      {"h", false, 0, Continuation::kStartMenuProgram, "H", "B"},
      {"d", true, 1, Continuation::kReloadClass, "A", "D"},
      {"e", true, 2, Continuation::kRestartSave, "A", "E"},
      {"f", false, 3, Continuation::kClassSelection, "A", "F"},
      {"g", true, 7, Continuation::kClassSelection, "A", "B"},
      {"g", false, -1, Continuation::kClassSelection, "A", "B"},
      {"1", false, 1, Continuation::kReloadClass, "A", "1"},  // stored unchecked
      {"\r", false, 2, Continuation::kRestartSave, "A", "\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " menu " + std::to_string(c.menu_reached) + " retry " +
                 std::to_string(c.retry_point));
    HeadlessConsole h;
    Settings settings = readable_settings();
    RecoveryState state;
    state.menu_reached = c.menu_reached;
    state.retry_point = static_cast<RetryPoint>(c.retry_point);
    h.backend.script(c.key);

    EXPECT_EQ(recover(h.console, settings, state, "B:", Failure(71, "")), c.expected);
    EXPECT_EQ(settings.program_drive, c.program_drive);
    EXPECT_EQ(settings.data_drive_letter, c.data_drive_letter);
    EXPECT_EQ(state.retry_point, static_cast<RetryPoint>(c.retry_point));
    // Of the ways on in this table, the menu program start is the one checked for a redrawn
    // screen.
    if (c.expected == Continuation::kStartMenuProgram) {
      // The failure screen gives way to the title logo and "One Moment".
      EXPECT_EQ(h.row(8), std::string(80, ' '));
      expect_texts(h, {{12, 35, "One Moment"}});
      EXPECT_EQ(h.console.char_at(2, 1), 204);
    }
  }
}

TEST(Recovery, ProgramDiskFlagAsksForTheProgramDiskOnceOnlyWhereADiskIsAskedFor) {
  // Settings and state are shared by the three consoles below on purpose: the test follows one
  // flag through three failures in a row, and their order matters.
  Settings settings = readable_settings();
  RecoveryState state;
  state.program_disk_flag = true;
  state.retry_point = RetryPoint::kClassLoad;

  HeadlessConsole full;
  full.backend.script_text("c");
  recover(full.console, settings, state, "B:", Failure(61, ""));  // disk full: no disk prompt
  EXPECT_TRUE(state.program_disk_flag);
  EXPECT_EQ(full.row(12), std::string(80, ' '));

  // The first failure that does ask for a disk uses the flag up: it words the prompt for the
  // program disk and then clears it.
  HeadlessConsole missing;
  missing.backend.script_text("c");
  recover(missing.console, settings, state, "B:", Failure(53, ""));
  expect_texts(missing, {{12, 17, kProgramPrompt}, {14, 35, "<*>ESCAPE"}});
  EXPECT_FALSE(state.program_disk_flag);

  HeadlessConsole next;
  next.backend.script_text("c");
  recover(next.console, settings, state, "B:", Failure(53, ""));
  expect_texts(next, {{12, 24, kDataPrompt}});
  // The program prompt starts at column 17 and the data prompt at 24, so these seven blanks show
  // that nothing of the longer wording was drawn.
  EXPECT_EQ(next.text_at(12, 17, 7), "       ");
}

TEST(Recovery, MissingSettingsAtStartUpIsReadableAndNamesTheProgramDrive) {
  HeadlessConsole h;
  // Used as they are, these settings would draw colour 0 on colour 0 and the message could not be
  // seen.
  Settings unread;  // every colour is 0 before `sets` has been read
  RecoveryState state;
  h.backend.script_text("a");

  // The drive prefix is empty because no drive is known yet. With the state untouched, the key "a"
  // is taken as the program drive, as at retry point 0 in the key table.
  EXPECT_EQ(recover(h.console, unread, state, "", Failure(53, "")),
            Continuation::kStartMenuProgram);
  EXPECT_EQ(unread.program_drive, "A");

  // A second set of objects is needed because the first run has already stored a program drive.
  // Here "*" is pressed before any menu was reached, so the way on is the start.
  HeadlessConsole again;
  RecoveryState fresh;
  Settings still_unread;
  again.backend.script_text("*");
  EXPECT_EQ(recover(again.console, still_unread, fresh, "", Failure(53, "")),
            Continuation::kStartUp);
  expect_texts(again, {{8, 28, "FILE NOT FOUND IN DRIVE "}, {12, 24, kDataPrompt}});
  // Colour 7 on 0 stands in for the unread colours. The cell at row 20 holds no text and shows
  // that the whole screen was cleared with it.
  EXPECT_EQ(again.console.cell(8, 28).attr, make_attr(7, 0));
  EXPECT_EQ(again.console.cell(20, 1).attr, make_attr(7, 0));
}

TEST(Recovery, ExtendedKeyShowsNothingAndIsStoredAsTyped) {
  HeadlessConsole h;
  Settings settings = readable_settings();
  RecoveryState state;
  state.retry_point = RetryPoint::kClassLoad;
  // A function key has no character to echo, so row 13 stays blank, yet the whole key value lands
  // in the data drive.
  h.backend.script(function_key(1));
  EXPECT_EQ(recover(h.console, settings, state, "B:", Failure(71, "")),
            Continuation::kReloadClass);
  EXPECT_EQ(settings.data_drive_letter, function_key(1));
  EXPECT_EQ(h.row(13), std::string(80, ' '));
}

TEST(Recovery, ArmedKeyAtThePromptReachesTheDispatcher) {
  HeadlessConsole h;
  Settings settings = readable_settings();
  RecoveryState state;
  state.retry_point = RetryPoint::kSave;
  // With Esc armed, reading it throws TrappedKey out of recover before a drive is stored, which is
  // why the data drive must still be "B". Code 61 serves because it waits for a key too.
  h.console.arm_traps({keys::kEsc});
  h.backend.script(keys::kEsc);
  EXPECT_THROW(recover(h.console, settings, state, "B:", Failure(61, "")), TrappedKey);
  EXPECT_EQ(settings.data_drive_letter, "B");
}

TEST(Recovery, DriveKeyThatIsNotALetterFailsAgainAndComesBack) {
  testing::ScratchDir dir;
  dir.write("B/filename", "x\r\n");
  const Drives drives(dir.path());
  Settings settings = readable_settings();
  RecoveryState state;
  state.retry_point = RetryPoint::kClassSelection;

  HeadlessConsole first;
  first.backend.script_text("1");
  EXPECT_EQ(recover(first.console, settings, state, "B:", Failure(71, "")),
            Continuation::kClassSelection);
  // The unchecked key gives the prefix "1:", which the read below has to refuse with a Failure.
  // That failure is passed to recover as it is, closing the loop a user would go through.
  const std::string data_drive = settings.data_drive_letter + ":";
  try {
    drives.read_file(data_drive + "filename");
    FAIL() << "a drive named 1 was read";
  } catch (const Failure& failure) {
    HeadlessConsole again;
    again.backend.script_text("b");
    EXPECT_EQ(recover(again.console, settings, state, data_drive, failure),
              Continuation::kClassSelection);
    expect_texts(again, {{12, 24, kDataPrompt}});
  }
  // The letter "b" typed on the second screen was stored as "B", so the path built from the
  // settings now reaches the file.
  EXPECT_EQ(drives.read_file(settings.data_drive_letter + ":filename"), "x\r\n");
}

const std::string kSetupDataPrompt = "INSERT DATA DISK AND ENTER DRIVE DESIGNATION (A-G)";

TEST(SetupRecovery, NamesEachFailureAtItsPlace) {
  struct Case {
    int code;
    std::vector<Text> messages;
    bool asks_for_disk;
  };
  const std::vector<Case> cases = {
      {76, {{8, 28, "INCORRECT DRIVE DESIGNATION"}, {10, 30, "DRIVE B: IS NOT AVAILABLE"}}, true},
      {71, {{8, 28, "DISK NOT READY IN DRIVE B:"}}, true},
      {57, {{8, 28, "DISK NOT READY IN DRIVE B:"}}, true},
      {72, {{8, 28, "DISK NOT READY IN DRIVE B:"}}, true},
      {25, {{8, 28, "CHECK THE PRINTER OR CABLE AND HIT <ENTER>."}}, false},
      {24, {{8, 28, "CHECK THE PRINTER OR CABLE AND HIT <ENTER>."}}, false},
      {68, {{8, 28, "CHECK THE PRINTER OR CABLE AND HIT <ENTER>."}}, false},
      {27, {{8, 28, "CHECK THE PRINTER OR CABLE AND HIT <ENTER>."}}, false},
      {70, {{8, 28, "DISK IS WRITE PROTECTED "}, {10, 30, "DRIVE B: IS NOT AVAILABLE."}}, true},
      {53, {{8, 28, "FILE NOT FOUND IN DRIVE B:"}}, true},
      {54, {{8, 28, "FILE NOT FOUND IN DRIVE B:"}}, true},
      {61, {{8, 15, "DISK FULL - INSERT FORMATTED DISK AND DRIVE DESIGNATION"}}, false},
      {62, {}, true},
      {7, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HeadlessConsole h;
    // recover_setup is given no settings, so it has to draw in the colours the console already
    // has. The attribute check at the end of the loop looks for this 3 on 5.
    h.console.color(3, 5);
    SetupRecoveryState state;
    std::string prefix = "B:";
    // With escape_allowed left at its default, "*" leads to the setup menu and the prefix passed
    // by reference stays "B:".
    h.backend.script_text("*");

    EXPECT_EQ(recover_setup(h.console, state, prefix, Failure(c.code, "")),
              SetupContinuation::kSetupMenu);
    EXPECT_EQ(prefix, "B:");
    EXPECT_EQ(h.console.char_at(1, 1), 201);
    // substr counts from 0, so this covers columns 14 to 80, the 67 cells right of the logo, where
    // recover would print code and location.
    EXPECT_EQ(h.row(1).substr(13), std::string(67, ' '));  // no failure code shown
    expect_texts(h, c.messages);
    if (c.messages.empty()) {
      EXPECT_EQ(h.row(8), std::string(80, ' '));
    }
    if (c.asks_for_disk) {
      expect_texts(h, {{12, 17, kSetupDataPrompt}});
    } else {
      EXPECT_EQ(h.row(12), std::string(80, ' '));
    }
    expect_texts(h, {{19, 35, "<*> ESCAPE"}});
    // Row 21 is kept for the exit offer, which appears when escape_allowed is set.
    EXPECT_EQ(h.row(21), std::string(80, ' '));
    EXPECT_EQ(h.console.cell(19, 35).attr, make_attr(3, 5));
  }
}

TEST(SetupRecovery, ProgramErrorsWaitForAnyFreshKeyAndReturnToTheMenu) {
  for (int code : {64, 52}) {
    SCOPED_TRACE(code);
    HeadlessConsole h;
    SetupRecoveryState state;
    // Escape is allowed so that a "*" treated as an answer to a prompt would lead to the student
    // list and not to the menu.
    state.escape_allowed = true;
    std::string prefix = "B:";
    // This key was typed before the message appeared and must be thrown away. Had it been
    // accepted, both "q" and "z" would be left instead of one key.
    h.backend.type_ahead("*");
    h.backend.script_text("qz");

    EXPECT_EQ(recover_setup(h.console, state, prefix, Failure(code, "")),
              SetupContinuation::kSetupMenu);
    expect_texts(h, {{8, 25, "PROGRAM ERROR # " + std::to_string(code) + " "}});
    EXPECT_EQ(h.row(19), std::string(80, ' '));
    EXPECT_EQ(prefix, "B:");
    EXPECT_EQ(h.backend.keys_left(), 1u);  // "q" answered, "z" still to come
  }
}

TEST(SetupRecovery, KeyChoosesWhereToGoOn) {
  struct Case {
    Key key;
    bool escape_allowed;
    SetupContinuation expected;
    std::string prefix;
  };
  // "@" and "[" are the character codes just outside "A" to "Z". Letters keep their case and may
  // lie beyond G, so "z" gives "z:", while other keys fall back to "A:". "@" leaves for the menu
  // only while escape is allowed.
  const std::vector<Case> cases = {
      {"@", true, SetupContinuation::kSetupMenu, "B:"},
      {"*", true, SetupContinuation::kStudentListResume, "B:"},
      {"*", false, SetupContinuation::kSetupMenu, "B:"},
      {"@", false, SetupContinuation::kDriveTyped, "A:"},
      {"c", true, SetupContinuation::kDriveTyped, "c:"},
      {"D", false, SetupContinuation::kDriveTyped, "D:"},
      {"z", false, SetupContinuation::kDriveTyped, "z:"},
      {"\r", false, SetupContinuation::kDriveTyped, "A:"},
      {"1", false, SetupContinuation::kDriveTyped, "A:"},
      {"[", false, SetupContinuation::kDriveTyped, "A:"},
      {function_key(1), false, SetupContinuation::kDriveTyped, "A:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + (c.escape_allowed ? " with escape" : ""));
    HeadlessConsole h;
    SetupRecoveryState state;
    state.escape_allowed = c.escape_allowed;
    std::string prefix = "B:";
    h.backend.script(c.key);

    EXPECT_EQ(recover_setup(h.console, state, prefix, Failure(71, "")), c.expected);
    EXPECT_EQ(prefix, c.prefix);
    // An unchanged prefix marks the cases in which no drive was typed. This works because no case
    // in the table types "b".
    if (c.prefix != "B:") {
      // A new drive clears the failure screen back to the title logo.
      EXPECT_EQ(h.row(8), std::string(80, ' '));
      EXPECT_EQ(h.row(19), std::string(80, ' '));
      EXPECT_EQ(h.console.char_at(1, 1), 201);
    } else {
      EXPECT_EQ(h.row(13), std::string(80, ' ')) << "the key is not echoed";
    }
  }
}

TEST(SetupRecovery, ExitOfferOnlyAtTheStudentListAndProgramDiskWhenFlagged) {
  HeadlessConsole h;
  SetupRecoveryState state;
  state.escape_allowed = true;
  state.program_disk_flag = true;
  std::string prefix = "B:";
  h.backend.script_text("*");
  // The state is carried over to the second console below, so the flag must outlast this printer
  // failure to be used up by the missing file.
  recover_setup(h.console, state, prefix, Failure(25, ""));  // printer: no disk prompt
  expect_texts(h, {{21, 10, "<@> EXIT PROGRAM <WARNING -- ANYTHING NOT SAVED WILL BE LOST>"}});
  EXPECT_TRUE(state.program_disk_flag);

  HeadlessConsole disk;
  disk.backend.script_text("*");
  recover_setup(disk.console, state, prefix, Failure(53, ""));
  expect_texts(disk, {{12, 17, "INSERT PROGRAM DISK AND ENTER DRIVE DESIGNATION (A-G)"}});
  EXPECT_FALSE(state.program_disk_flag);
}

TEST(SetupRecovery, APromptTakesAKeyTypedAheadUnchanged) {
  HeadlessConsole h;
  SetupRecoveryState state;
  std::string prefix = "B:";
  // Unlike a program error, a drive prompt accepts a key typed before it appeared: "e" gives "e:"
  // and the scripted "*" stays unread.
  h.backend.type_ahead("e");
  h.backend.script_text("*");
  EXPECT_EQ(recover_setup(h.console, state, prefix, Failure(71, "")),
            SetupContinuation::kDriveTyped);
  EXPECT_EQ(prefix, "e:");
  EXPECT_EQ(h.backend.keys_left(), 1u);
}

}  // namespace
}  // namespace tally
