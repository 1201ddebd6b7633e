// tallyprint: the printer stream of the programs as PDF pages.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tallyprint/command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const char* search_path = std::getenv("PATH");
  const tally::print::CommandContext context{std::filesystem::current_path(),
                                             search_path ? search_path : "", std::cin, std::cout,
                                             std::cerr};
  return tally::print::run_tallyprint(args, context);
}
