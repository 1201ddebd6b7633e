#pragma once
// Where the random tag of a new student comes from. Tests put a fixed sequence in its place.
#include <random>

namespace tally {

class Random {
 public:
  virtual ~Random() = default;
  // A fresh uniform number in [0, 1).
  virtual double uniform() = 0;
};

// The program's source, seeded once from the system's entropy and the time of day.
class SystemRandom : public Random {
 public:
  SystemRandom();
  double uniform() override;

 private:
  std::mt19937 generator_;
};

}  // namespace tally
