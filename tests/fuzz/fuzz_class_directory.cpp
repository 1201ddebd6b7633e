// Fuzz target: the class directory reader, then both writers and a second read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/class_directory.h"
#include "common/failure.h"
#include "common/item_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<tally::ClassEntry> entries;
  try {
    entries = tally::read_class_directory(input);
  } catch (const tally::Failure& failure) {
    if (failure.code() != tally::kDamagedFile) __builtin_trap();
    return 0;
  }
  if (entries.size() > static_cast<std::size_t>(tally::kMaxClasses)) __builtin_trap();
  for (auto layout : {tally::FileLayout::kGradebook, tally::FileLayout::kSetup}) {
    const std::string written = tally::class_directory_text(entries, layout);
    if (tally::read_class_directory(written).size() > entries.size()) __builtin_trap();
  }
  return 0;
}
