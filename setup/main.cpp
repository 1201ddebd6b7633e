// The setup program: on the real terminal, in the directory it was started from.
#include <exception>
#include <filesystem>
#include <iostream>

#include "common/console.h"
#include "common/env.h"
#include "common/random.h"
#include "common/terminal_backend.h"
#include "setup/operations.h"

int main() {
  try {
    auto backend = tally::open_terminal_backend();
    tally::Console console(*backend);
    tally::SystemRandom random;
    tally::setup::Setup setup(console, tally::posix_env(), std::filesystem::current_path(),
                              random);
    return tally::setup::run_setup(setup);
  } catch (const std::exception& error) {
    // The terminal has been given back by now (the backend is gone).
    std::cerr << "setup: " << error.what() << "\n";
    return 2;
  }
}
