#pragma once
// The grading option of a class: the "You have selected option" step and the four option
// screens.
#include "common/class_record.h"
#include "setup/setup.h"

namespace tally::setup {

enum class OptionStepEnd {
  kCategoryEntry,  // "*" or "8"
  kWeightReview,   // "N" or "n": the option stays
  kOptionScreens,
};

// "You have selected option": shown only for a class that has an option and is not a new
// class added to a disk with classes (always_choose); the others go to the option screens.
OptionStepEnd grading_option_step(Setup& setup, bool always_choose);

enum class OptionScreensEnd {
  kCategoryEntry,    // "*"
  kEndOfCategories,  // option 1 or 2 chosen: no weights are asked
  kEqualWeights,     // option 3 or 4 chosen
};

// The option screens in their cycle 1, 2, 3, 4, 1, ...; the key is read without discarding
// keys typed ahead. The chosen option's digit sets grading_option.
OptionScreensEnd choose_grading_option(Setup& setup);

}  // namespace tally::setup
