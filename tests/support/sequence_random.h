#pragma once
// A Random that gives the numbers it was handed, in turn and then again from the first.
#include <utility>
#include <vector>

#include "common/random.h"

namespace tally::testing {

class SequenceRandom : public Random {
 public:
  explicit SequenceRandom(std::vector<double> numbers) : numbers_(std::move(numbers)) {}
  double uniform() override {
    const double number = numbers_[next_ % numbers_.size()];
    ++next_;
    return number;
  }

 private:
  std::vector<double> numbers_;
  std::size_t next_ = 0;
};

}  // namespace tally::testing
