// Setup's start-up, its menu and the hand-over to qv.
#include <string>
#include <vector>

#include "test_setup_fixture.h"

namespace tally::testing {
namespace {

using SetupMenu = SetupTest;

TEST_F(SetupMenu, StartsWithABeepAndShowsTheMenuInTheSettingsColours) {
  EXPECT_EQ(run(), kExitInputEnded);
  EXPECT_EQ(hc.backend.beeps(), 1);
  EXPECT_EQ(text_at(5, 20, 26), "1.  Initialize a new class");
  EXPECT_EQ(text_at(14, 20, 29), "5.  Enter grades. (Main menu)");
  EXPECT_EQ(text_at(21, 25, 40), "<*> ESCAPE (LOAD QV)   <@> QUIT (TO DOS)");
  EXPECT_EQ(attr(5, 20), make_attr(kSetupText, kSetupBg));
  EXPECT_EQ(hc.console.border(), kSetupBorder);
  EXPECT_EQ(setup->drive_prefix, "B:");
}

TEST_F(SetupMenu, FiveAndStarStartQvFromTheProgramDrive) {
  for (const char* key : {"5", "*"}) {
    SCOPED_TRACE(key);
    TestSetup t;
    t.type(key);
    EXPECT_EQ(t.run(), kExitDone);
    ASSERT_EQ(t.env.executed().size(), 1u);
    EXPECT_EQ(t.env.executed()[0].filename(), "qv");
  }
}

TEST_F(SetupMenu, AtSignEndsTheProgramAndOtherKeysDoNothing) {
  type("06q\r");
  press(function_key(1));
  press(keys::kUp);
  EXPECT_EQ(run(), kExitInputEnded);
  EXPECT_EQ(text_at(5, 20, 26), "1.  Initialize a new class");
  type("@");
  EXPECT_EQ(run_from(&setup::setup_menu), kExitDone);
  EXPECT_TRUE(env.executed().empty());
}

TEST_F(SetupMenu, KeysTypedAheadOfTheMenuAreDiscarded) {
  hc.backend.type_ahead("@");
  EXPECT_EQ(run(), kExitInputEnded);
  EXPECT_EQ(text_at(5, 20, 26), "1.  Initialize a new class");
}

// A qv that can't be started asks for the program disk; the letter typed becomes the program
// drive and the start is tried again from there.
TEST_F(SetupMenu, AFailedStartOfQvAsksForTheProgramDiskAndRetriesOnTheTypedDrive) {
  std::filesystem::remove_all(dir.path() / "A");
  type("5");
  EXPECT_EQ(run(), kExitInputEnded);
  EXPECT_EQ(text_at(12, 17, 53), "INSERT PROGRAM DISK AND ENTER DRIVE DESIGNATION (A-G)");
  type("C");
  EXPECT_EQ(answer_failure(), kExitDone);
  EXPECT_EQ(setup->settings.program_drive, "C");
  EXPECT_EQ(env.executed().size(), 1u);
}

// Away from the student list, a drive typed at the recovery prompt becomes the data drive and
// setup goes on at its menu.
TEST_F(SetupMenu, ADriveTypedAtTheRecoveryBecomesTheDataDrive) {
  std::filesystem::rename(dir.path() / "B", dir.path() / "C");
  std::filesystem::create_directory(dir.path() / "B");
  type("3");
  run();
  EXPECT_TRUE(shows(8, 28, "FILE NOT FOUND IN DRIVE B:"));
  type("c");
  answer_failure();
  EXPECT_EQ(setup->settings.data_drive_letter, "c");
  EXPECT_TRUE(shows(5, 20, "1.  Initialize a new class"));
  type("3");
  run_from(&setup::setup_menu);
  EXPECT_TRUE(shows(5, 1, " 1 . PERIOD 3 MATH., TERM 1 "));
}

TEST_F(SetupMenu, AMissingSetsIsAskedForAgainUntilItIsThere) {
  std::filesystem::rename(dir.path() / "sets", dir.path() / "sets.away");
  EXPECT_EQ(run(), kExitInputEnded);
  EXPECT_EQ(text_at(8, 28, 24), "FILE NOT FOUND IN DRIVE ");
  std::filesystem::rename(dir.path() / "sets.away", dir.path() / "sets");
  type("*");
  EXPECT_EQ(answer_failure(), kExitInputEnded);
  EXPECT_EQ(text_at(5, 20, 26), "1.  Initialize a new class");
}

}  // namespace
}  // namespace tally::testing
