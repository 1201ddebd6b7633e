/*
 * Turns typed numbers into shares of their sum and shares into percent text; a pass is checked in
 * full before the record is touched.
 */
#include "setup/weights_rules.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"

namespace tally::setup {

bool store_relative_weights(ClassRecord& record, const std::vector<float>& entered) {
  const int n = record.categories_held();
  if (entered.size() < static_cast<std::size_t>(n)) return false;
  float sum = 0;
  for (int i = 0; i < n; ++i) {
    // Negated so that NaN is refused too, as it fails every comparison.
    if (!(entered[i] >= 0)) return false;
    sum += entered[i];
  }
  if (!(sum > 0) || !std::isfinite(sum)) return false;
  // Entries 1 and 3 have the sum 4 and become 0.25 and 0.75.
  for (int i = 0; i < n; ++i) record.categories[i + 1].weight = entered[i] / sum;
  return true;
}

void store_equal_weights(ClassRecord& record) {
  const int n = record.categories_held();
  for (int c = 1; c <= n; ++c) record.categories[c].weight = 1;
}

std::string weight_percent_text(float weight) {
  // Rounds to two decimals: 1/3 gives 3333.83, cut to 3333, then 33.33.
  const float percent = std::floor(weight * 10000.0f + 0.5f) / 100.0f;
  return number_text(percent) + "%";
}

}  // namespace tally::setup
