// Whole screens of setup's grading option and weights, every cell's character and colour,
// against the expected screens in tests/screens.
#include "setup/grading_option.h"
#include "setup/weights.h"
#include "support/screen_compare.h"
#include "test_setup_student_list_fixture.h"

namespace tally::testing {
namespace {

using SetupCategoryScreens = SetupScreens;

TEST_F(SetupCategoryScreens, GradingOptionThree) {
  type("  ");
  run_out_of_keys(setup::choose_grading_option);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "setup_grading_option_3"));
}

TEST_F(SetupCategoryScreens, WeightEntryWithACategoryThatWillNotCount) {
  record().category_count = 3;
  record().categories[1].title = "Tests";
  record().categories[2].title = "Quizzes";
  record().categories[3].title = "Homework";
  type("50\r0\r20\r");
  run_out_of_keys(setup::enter_weights);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "setup_weight_entry"));
}

}  // namespace
}  // namespace tally::testing
