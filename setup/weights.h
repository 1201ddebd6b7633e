#pragma once
// The weight screens of options 3 and 4: the review of the stored weights, the equal-weights
// question and the weight entry.
#include "common/class_record.h"
#include "setup/setup.h"

namespace tally::setup {

enum class WeightsEnd {
  kOptionStep,        // "*" or "8": back to "You have selected option"
  kEndOfCategories,   // the weights are stored
  kEqualWeights,      // from the review: the teacher wants other weights
};

// "ARE RELATIVE WEIGHTS LISTED BELOW OKAY?": kEndOfCategories for "Y", kEqualWeights for any
// other key but "*" and "8". A class of one category has nothing to weigh: its weight
// becomes 1 and no screen is shown.
WeightsEnd review_weights(Setup& setup);

// "Are all categories are to be weighted equally?", then for any other answer the weight
// entry. A class of one category: weight 1, no screen.
WeightsEnd ask_weights(Setup& setup);

// The weight entry, shown again after "*" or "8" and after a pass with nothing to divide by;
// it ends when a pass is stored.
void enter_weights(Setup& setup);

}  // namespace tally::setup
