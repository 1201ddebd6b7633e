// QVCPYCLS, the class copier: on the real terminal, in the directory it was started from.
#include <exception>
#include <filesystem>
#include <iostream>

#include "common/console.h"
#include "common/env.h"
#include "common/terminal_backend.h"
#include "copier/copier.h"

int main() {
  try {
    auto backend = tally::open_terminal_backend();
    tally::Console console(*backend);
    tally::copier::Copier copier(console, tally::posix_env(), std::filesystem::current_path());
    return tally::copier::run_copier(copier);
  } catch (const std::exception& error) {
    // The terminal has been given back by now (the backend is gone).
    std::cerr << "QVCPYCLS: " << error.what() << "\n";
    return 2;
  }
}
