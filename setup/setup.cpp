#include "setup/setup.h"

namespace tally::setup {

Setup::Setup(Console& console_in, Env& env, std::filesystem::path start_dir, Random& random_in)
    : console(console_in), drives(std::move(start_dir), env), random(random_in) {}

const ClassEntry& Setup::current_entry() const {
  static const ClassEntry kNone;
  if (current_class < 1 || current_class > static_cast<int>(directory.size())) return kNone;
  return directory[current_class - 1];
}

}  // namespace tally::setup
