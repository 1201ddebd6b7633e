// Whole screens, every cell's character and colour, against the expected screens in
// tests/screens. TALLY_UPDATE_SCREENS=1 rewrites those files from what the screens show.
#include <filesystem>

#include "common/recovery.h"
#include "support/screen_compare.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

using WholeScreen = GradebookTest;

const ScreenCells& shown(const HeadlessConsole& h) { return h.console.cells(); }

TEST_F(WholeScreen, PageTitleAtFirstStart) {
  run();
  EXPECT_TRUE(screen_matches(shown(hc), "page_title"));
}

TEST_F(WholeScreen, ClassListOfThreeClasses) {
  type("\r");
  run();
  EXPECT_TRUE(screen_matches(shown(hc), "class_list"));
}

TEST_F(WholeScreen, SecondPageOfAHundredClasses) {
  std::string directory = " 100 \r\n";
  for (int i = 1; i <= 100; ++i) directory += "CLASS" + std::to_string(i) + ".4\r\n2\r\n";
  dir.write("B/filename", directory);
  type("\r+\r");
  run();
  EXPECT_TRUE(screen_matches(shown(hc), "class_list_page_2_of_3"));
}

TEST_F(WholeScreen, MainMenu) {
  open_class(1);
  run();
  EXPECT_TRUE(screen_matches(shown(hc), "main_menu"));
}

TEST_F(WholeScreen, EndScreen) {
  open_class(1);
  press(keys::kCtrlEnd);
  run();
  EXPECT_TRUE(screen_matches(shown(hc), "end_screen"));
}

// A main file missing at load: the failure is named and the data disk asked for.
TEST_F(WholeScreen, RecoveryAskingForADisk) {
  std::filesystem::remove(dir.path() / "B/ART.71");
  type("\r3\r");
  run();
  EXPECT_TRUE(screen_matches(shown(hc), "recovery_file_not_found"));
}

// A full disk while the main file is written: only the key is waited for.
TEST_F(WholeScreen, RecoveryWaitingForTheKey) {
  Settings settings = parse_settings(kSets);
  RecoveryState state;
  state.retry_point = RetryPoint::kSave;
  state.location = kLocationWriteMainFile;
  EXPECT_THROW(recover(hc.console, settings, state, "B:", Failure(kDiskFull, "")), InputEnded);
  EXPECT_TRUE(screen_matches(shown(hc), "recovery_disk_full"));
}

TEST_F(WholeScreen, SetupRecoveryAtTheStudentList) {
  SetupRecoveryState state;
  state.escape_allowed = true;
  std::string drive = "B:";
  hc.console.color(kText, kWindowBg);
  EXPECT_THROW(recover_setup(hc.console, state, drive, Failure(kWriteProtected, "")), InputEnded);
  EXPECT_TRUE(screen_matches(shown(hc), "setup_recovery_write_protected"));
}

}  // namespace
}  // namespace tally::testing
