// Categories, grading option and weights of a class, as one chain of steps: the review of the
// categories held, their entry, the grading option and, for options 3 and 4, the weights.
// Every screen can be left backwards with "*" up to the letter-grade entry; nothing here
// reaches the disk.
#include "setup/categories_screens.h"
#include "setup/grading_option.h"
#include "setup/operations.h"
#include "setup/weights.h"

namespace tally::setup {

namespace {

Step<Setup> category_entry(Setup& setup);
Step<Setup> option_step(Setup& setup);
Step<Setup> option_screens(Setup& setup);
Step<Setup> weight_review(Setup& setup);
Step<Setup> equal_weights(Setup& setup);

// A new term is cleared before its roster is shown.
Step<Setup> end_of_categories(Setup& setup) {
  if (setup.setup_mode == SetupMode::kNewTerm) return {&new_term_clearing};
  return {&student_list_menu};
}

Step<Setup> after_weights(Setup& setup, WeightsEnd end) {
  switch (end) {
    case WeightsEnd::kOptionStep: return {&option_step};
    case WeightsEnd::kEqualWeights: return {&equal_weights};
    case WeightsEnd::kEndOfCategories: break;
  }
  return end_of_categories(setup);
}

Step<Setup> category_entry(Setup& setup) {
  if (enter_categories(setup) == CategoryEntryEnd::kBackToLetterGrades) {
    return {&letter_minimums_entry};
  }
  return {&option_step};
}

Step<Setup> option_step(Setup& setup) {
  switch (grading_option_step(setup, setup.setup_mode == SetupMode::kNewClass)) {
    case OptionStepEnd::kCategoryEntry: return {&category_entry};
    case OptionStepEnd::kWeightReview: return {&weight_review};
    case OptionStepEnd::kOptionScreens: break;
  }
  return {&option_screens};
}

Step<Setup> option_screens(Setup& setup) {
  switch (choose_grading_option(setup)) {
    case OptionScreensEnd::kCategoryEntry: return {&category_entry};
    case OptionScreensEnd::kEqualWeights: return {&equal_weights};
    case OptionScreensEnd::kEndOfCategories: break;
  }
  return end_of_categories(setup);
}

Step<Setup> weight_review(Setup& setup) { return after_weights(setup, review_weights(setup)); }

Step<Setup> equal_weights(Setup& setup) { return after_weights(setup, ask_weights(setup)); }

}  // namespace

Step<Setup> categories(Setup& setup) {
  return wants_category_changes(setup) ? Step{&category_entry} : Step{&option_step};
}

}  // namespace tally::setup
