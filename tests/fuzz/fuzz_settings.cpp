// Fuzz target: both settings readers, and the writer on what the screen programs read.
//
// What the readers promise: any bytes give the 13 settings, or kReadPastEnd when the file
// ends before the last one; nothing else escapes.
// What the writer promises for settings read: its file always reads, and from that first
// save on every save reads back the same settings (a fixed point). (The first save may
// change a value once: a bare text loses its leading blanks, a number is rounded to 7
// digits.)
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/failure.h"
#include "common/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  tally::Settings settings;
  bool read = true;
  try {
    settings = tally::parse_settings(input);
  } catch (const tally::Failure& failure) {
    if (failure.code() != tally::kReadPastEnd) __builtin_trap();
    read = false;
  }
  if (read) {
    // A written file that failed to read would escape as an exception, which the fuzzer
    // reports.
    const tally::Settings saved = tally::parse_settings(tally::settings_file_text(settings));
    if (tally::parse_settings(tally::settings_file_text(saved)) != saved) __builtin_trap();
  }
  try {
    tally::parse_orderform_settings(input);
  } catch (const tally::Failure& failure) {
    if (failure.code() != tally::kReadPastEnd) __builtin_trap();
  }
  return 0;
}
