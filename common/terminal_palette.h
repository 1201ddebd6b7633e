#pragma once
// The PC text palette on a curses terminal: 16 foregrounds on 8 backgrounds where the
// terminal has 16 colours, bold for the bright foregrounds where it has 8, and bold and
// reverse video where it has none.
#include <cstdint>

namespace tally {

enum class ColorDepth { kNone, kEight, kSixteen };

// The depth to use with the colours and colour pairs the terminal offers.
ColorDepth color_depth_for(int colors, int color_pairs);

// The curses colour of a PC colour 0-15 (the PC and curses order red and blue the other way
// round); 8-15 are the bright forms.
int curses_color(int pc_color);

// The pair that holds a curses foreground 0-15 on a curses background 0-7. Pair 0 (black on
// black) is the terminal's own default pair and is not set up.
inline int color_pair_number(int curses_fg, int curses_bg) { return curses_fg * 8 + curses_bg; }

struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool hidden = false;  // text in the colour of its background: shown as a blank
  bool operator==(const CellStyle&) const = default;
};

// How a PC attribute byte (bits 0-3 foreground, 4-6 background, 7 blink) is shown.
CellStyle cell_style(std::uint8_t attr, ColorDepth depth);

}  // namespace tally
