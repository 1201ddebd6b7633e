#pragma once
// The settings file `sets`: 13 items, one per line.
#include <string>
#include <string_view>

#include "common/number_text.h"  // as_whole, for using the number settings

namespace tally {

struct Settings {
  float window_background = 0;
  float text_color = 0;
  float screen_background = 0;
  float hint_color = 0;
  float highlight_color = 0;
  float printer_escape = 0;
  float printer_heading_on = 0;
  float printer_heading_off = 0;
  std::string program_drive;
  std::string data_drive_letter;
  std::string printer_spacing_command;
  std::string printer_spacing_reset;
  float printer_form_feed = 0;
  bool operator==(const Settings&) const = default;
};

// The colour settings as whole numbers, as the screens use them.
struct ScreenColors {
  int window_background, text, screen_background, hint, highlight;
};
ScreenColors screen_colors(const Settings& settings);

// The reader of the three screen programs: 8 numbers, 4 texts, 1 number by the item rule.
// Throws Failure(kReadPastEnd) when the file ends before the 13th item.
Settings parse_settings(std::string_view bytes);

// The order form's reader: 8 whole numbers each followed by a skip to the next line (blank
// lines before a number are passed over; a line without a number gives 0; a fraction is
// cut off), the first character of each of the next 4 lines (empty for an empty line), then a
// whole number. Throws Failure(kReadPastEnd) when the file ends before the last number.
Settings parse_orderform_settings(std::string_view bytes);

// All 13 items one per line, CR LF: numbers in the number form, texts by append_item (unchanged
// unless they hold a comma, which a "," typed as a drive letter at the recovery prompt does,
// or start with a double quote).
std::string settings_file_text(const Settings& settings);

}  // namespace tally
