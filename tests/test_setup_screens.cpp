// Setup's screens, every cell's character and colour, against the expected screens in
// tests/screens. TALLY_UPDATE_SCREENS=1 rewrites those files from what the screens show.
#include "support/screen_compare.h"
#include "test_setup_fixture.h"

namespace tally::testing {
namespace {

using SetupWholeScreen = SetupTest;

TEST_F(SetupWholeScreen, SetupMenu) {
  run();
  EXPECT_TRUE(screen_matches(hc.console.cells(), "setup_menu"));
}

TEST_F(SetupWholeScreen, DiskQuestion) {
  type("1");
  run();
  EXPECT_TRUE(screen_matches(hc.console.cells(), "setup_disk_question"));
}

TEST_F(SetupWholeScreen, ClassListAfterAnIllegalEntry) {
  dir.write("B/FILENAME", " 3 \r\nMATH.3,1\r\nHIST.5,2\r\nART.7,1\r\n");
  type("27\r");
  run();
  EXPECT_TRUE(screen_matches(hc.console.cells(), "setup_class_list"));
}

// The name refused for its length, then the period and the term typed.
TEST_F(SetupWholeScreen, NewClassAtTheCorrectCheck) {
  type("1\rGEOMETRY1\rGEOM\r41");
  run();
  EXPECT_TRUE(screen_matches(hc.console.cells(), "setup_new_class"));
}

}  // namespace
}  // namespace tally::testing
