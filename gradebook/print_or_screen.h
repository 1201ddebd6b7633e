#pragma once
// The question before a listing: hard copy (with normal or custom line spacing) or screen.
#include "gradebook/gradebook.h"

namespace tally {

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

}  // namespace tally
