// Fuzz target: the class directory reader, then both writers and a second read.
//
// What the reader promises: any bytes give at most kMaxClasses entries, or the file is
// refused as damaged (kDamagedFile); nothing else escapes.
// What each layout's writer promises for a list read: it reads back with as many entries,
// and from that first save on every save reads back the same list (a fixed point). (The
// first save may change an entry once: a bare item loses its leading blanks, and setup
// writes a key or term that sorts before "0" as an empty text.)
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
    const auto saved = tally::read_class_directory(tally::class_directory_text(entries, layout));
    if (saved.size() != entries.size()) __builtin_trap();
    if (tally::read_class_directory(tally::class_directory_text(saved, layout)) != saved) {
      __builtin_trap();
    }
  }
  return 0;
}
