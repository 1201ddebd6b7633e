#pragma once
// The category weights as the weight screens store and show them.
#include <string>
#include <vector>

#include "common/class_record.h"

namespace tally::setup {

// Stores one pass of the weight entry: weight i of categories 1 to n becomes entered[i - 1]
// divided by the sum of the pass. A pass that leaves nothing sound to divide by (a sum that
// is 0 or below or too large for a number, or a weight below 0) is refused: false, and the
// weights stay as they were.
bool store_relative_weights(ClassRecord& record, const std::vector<float>& entered);

// Equal weights: 1 for every category (not 1 / n).
void store_equal_weights(ClassRecord& record);

// A stored weight as the review shows it: INT(weight x 10000 + 0.5) / 100 as a number
// (blanks around it) and "%": 0.5 gives " 50 %".
std::string weight_percent_text(float weight);

}  // namespace tally::setup
