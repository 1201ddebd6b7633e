// tallyexport: a class of a data drive folder as CSV on standard output.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tallyexport/command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tally::export_csv::run_tallyexport(args, std::filesystem::current_path(), std::cout,
                                            std::cerr);
}
