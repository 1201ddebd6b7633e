#pragma once
// The question before a listing: hard copy (with normal or custom line spacing) or screen.
#include <string>

#include "common/settings.h"

namespace tally {

struct Gradebook;

// Line spacing of a printed listing: when custom, every line is preceded by the printer's
// spacing command with the character of this code (0 to 255).
struct PrintSpacing {
  bool custom = false;
  int code = 0;
};

// Asks and returns the key: '@' or '2' (print), 'S' (screen). "#" or "3" asks for the
// spacing code first, sets spacing.custom and returns '@'. A code of 13 becomes 12; an
// answer that is not a whole number from 0 to 255 beeps and is asked again.
char ask_print_or_screen(Gradebook& gb, PrintSpacing& spacing);

// The printer bytes of the settings: the spacing command with the chosen code (nothing when
// the spacing is normal), the spacing reset with its line end, and the end of a report (the
// form feed and a line end). Codes of the settings outside 0 to 255 are held to that range.
std::string spacing_command(const Settings& settings, const PrintSpacing& spacing);
std::string spacing_reset(const Settings& settings);
std::string form_feed(const Settings& settings);
// The character of a code setting.
char printer_code(float code);

// A line end on the printer.
inline constexpr const char* kPrinterLineEnd = "\r\n";

}  // namespace tally
