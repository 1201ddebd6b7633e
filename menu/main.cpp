// qv: the suite's main menu on the real terminal, in the directory it was started from.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "common/console.h"
#include "common/drives.h"
#include "common/env.h"
#include "common/terminal_backend.h"
#include "menu/main_menu.h"

int main() {
  try {
    std::unique_ptr<tally::ConsoleBackend> backend = tally::open_terminal_backend();
    tally::Console console(*backend);
    tally::Drives drives(std::filesystem::current_path(), tally::posix_env());
    // Every outcome ends qv quietly, also a terminal that went away: there is nobody left
    // to show anything to.
    tally::run_main_menu(console, drives);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "qv: %s\n", error.what());
    return 1;
  }
  return 0;
}
