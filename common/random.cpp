/*
 * Mixes a device value with the low and high parts of the clock count as the seed, then draws
 * every number from that generator.
 */
#include "common/random.h"

#include <chrono>

namespace tally {

SystemRandom::SystemRandom() {
  std::random_device device;
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  std::seed_seq seed{device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
  generator_.seed(seed);
}

double SystemRandom::uniform() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

}  // namespace tally
