// Fuzz target: both settings readers, and the writer on what the screen programs read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/failure.h"
#include "common/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    const tally::Settings settings = tally::parse_settings(input);
    const std::string written = tally::settings_file_text(settings);
    try {
      tally::parse_settings(written);
    } catch (const tally::Failure& failure) {
      if (failure.code() != tally::kReadPastEnd) __builtin_trap();
    }
  } catch (const tally::Failure& failure) {
    if (failure.code() != tally::kReadPastEnd) __builtin_trap();
  }
  try {
    tally::parse_orderform_settings(input);
  } catch (const tally::Failure& failure) {
    if (failure.code() != tally::kReadPastEnd) __builtin_trap();
  }
  return 0;
}
