// Hands over to another program of the suite for real: handover_probe DRIVE FILE, run in a
// start directory. Exits with the failure code when the hand-over fails, 100 if it returns.
#include <cstdio>
#include <filesystem>

#include "common/console.h"
#include "common/drives.h"
#include "common/failure.h"
#include "common/handover.h"
#include "common/headless_backend.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: handover_probe DRIVE FILE\n");
    return 2;
  }
  tally::HeadlessBackend backend;
  tally::Console console(backend);
  const tally::Drives drives(std::filesystem::current_path());
  try {
    tally::hand_over(console, drives, argv[1], argv[2]);
  } catch (const tally::Failure& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return failure.code();
  }
  return 100;
}
