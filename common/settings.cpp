/*
 * Converts the settings between file text and the struct. Both readers and the writer walk the
 * same two tables of member pointers and then handle the form feed number on its own, so the order
 * of the tables is the file layout: moving an entry changes all three together and makes existing
 * files read wrongly.
 */
#include "common/settings.h"

#include <cmath>

#include "common/item_reader.h"

namespace tally {
namespace {

// The number items of the record, in file order, around the four texts.
constexpr float Settings::*kLeadingNumbers[] = {
    &Settings::window_background, &Settings::text_color,        &Settings::screen_background,
    &Settings::hint_color,        &Settings::highlight_color,   &Settings::printer_escape,
    &Settings::printer_heading_on, &Settings::printer_heading_off};
constexpr std::string Settings::*kTexts[] = {
    &Settings::program_drive, &Settings::data_drive_letter, &Settings::printer_spacing_command,
    &Settings::printer_spacing_reset};

bool is_blank_line(std::string_view line) {
  // An empty line counts as blank too; a line holding a tab does not.
  return line.find_first_not_of(' ') == std::string_view::npos;
}

// A whole number on its own line, the rest of the line skipped; blank lines are passed over.
float whole_number_line(ItemReader& in) {
  std::string line = in.line();
  while (is_blank_line(line)) line = in.line();
  // Truncation goes toward zero, so 7.9 gives 7 and -7.9 gives -7.
  return static_cast<float>(as_whole(std::trunc(grade_value(line))));
}

}  // namespace

ScreenColors screen_colors(const Settings& s) {
  // Filled by position, so the order here must follow the members of ScreenColors.
  return ScreenColors{as_whole(s.window_background), as_whole(s.text_color),
                      as_whole(s.screen_background), as_whole(s.hint_color),
                      as_whole(s.highlight_color)};
}

Settings parse_settings(std::string_view bytes) {
  ItemReader in(bytes);
  Settings settings;
  // The reader only moves forward, so the numbers must be taken before the texts.
  for (auto field : kLeadingNumbers) settings.*field = in.number();
  for (auto field : kTexts) settings.*field = in.text();
  settings.printer_form_feed = in.number();
  return settings;
}

Settings parse_orderform_settings(std::string_view bytes) {
  ItemReader in(bytes);
  Settings settings;
  for (auto field : kLeadingNumbers) settings.*field = whole_number_line(in);
  // "B:" is cut to "B"; on an empty line substr(0, 1) gives an empty text and does not throw.
  for (auto field : kTexts) settings.*field = in.line().substr(0, 1);
  settings.printer_form_feed = whole_number_line(in);
  return settings;
}

std::string settings_file_text(const Settings& settings) {
  std::string text;
  for (auto field : kLeadingNumbers) text += number_text(settings.*field) + "\r\n";
  for (auto field : kTexts) {
    append_item(text, settings.*field);
    text += "\r\n";
  }
  text += number_text(settings.printer_form_feed) + "\r\n";
  return text;
}

}  // namespace tally
