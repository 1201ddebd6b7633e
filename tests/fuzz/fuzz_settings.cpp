// Fuzz target: both settings readers, and the writer on what the screen programs read.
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
    // Saved and read again, then saved once more, the settings read back the same. A written
    // file that fails to read escapes as an exception, which the fuzzer reports.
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
