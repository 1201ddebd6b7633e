#include "common/terminal_palette.h"

#include <array>

namespace tally {

ColorDepth color_depth_for(int colors, int color_pairs) {
  if (colors >= 16 && color_pairs >= 128) return ColorDepth::kSixteen;
  if (colors >= 8 && color_pairs >= 64) return ColorDepth::kEight;
  return ColorDepth::kNone;
}

int curses_color(int pc_color) {
  // PC: black blue green cyan red magenta brown white; curses: black red green yellow blue
  // magenta cyan white.
  static constexpr std::array<int, 8> kBase = {0, 4, 2, 6, 1, 5, 3, 7};
  return kBase[pc_color & 7] + (pc_color & 8);
}

CellStyle cell_style(std::uint8_t attr, ColorDepth depth) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  CellStyle style;
  style.blink = (attr & 0x80) != 0;
  style.hidden = fg == bg;
  switch (depth) {
    case ColorDepth::kSixteen:
      style.pair = color_pair_number(curses_color(fg), curses_color(bg));
      break;
    case ColorDepth::kEight:
      // Bright foregrounds are bold; dark grey on black therefore lands on pair 0, the
      // terminal's default colours in bold.
      style.bold = fg >= 8;
      style.pair = color_pair_number(curses_color(fg & 7), curses_color(bg));
      break;
    case ColorDepth::kNone:
      style.bold = fg >= 8;
      style.reverse = bg != 0;
      break;
  }
  if (style.hidden && depth != ColorDepth::kNone) {
    // Any foreground will do for a blank; take one whose pair exists.
    style.pair = color_pair_number(bg == 0 ? 7 : 0, curses_color(bg));
  }
  return style;
}

}  // namespace tally
