// Whole screens of setup's student list and student-list menu, every cell's character and
// colour, against the expected screens in tests/screens.
#include "common/keys.h"
#include "setup/student_list_entry.h"
#include "support/screen_compare.h"
#include "test_setup_student_list_fixture.h"

namespace tally::testing {
namespace {

using SetupStudentListScreens = SetupScreens;

TEST_F(SetupStudentListScreens, ListHeaderAtTheGradeOfTheSecondStudent) {
  type("SMITH, JOHN\r9\r555-1234\rJONES, ANN\r1");
  EXPECT_EQ(run_from(&setup::student_list_entry), kExitInputEnded);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "setup_student_list_entry"));
}

TEST_F(SetupStudentListScreens, StudentListMenu) {
  EXPECT_EQ(run_from(&setup::student_list_menu), kExitInputEnded);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "setup_student_list_menu"));
}

}  // namespace
}  // namespace tally::testing
