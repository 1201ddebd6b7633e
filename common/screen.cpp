/*
 * Builds the logo, windows and panels from PC line-drawing codes and wraps the console's key
 * reads. Drawing uses whatever colours are current, so a new screen sets its colours first. Of the
 * key waits, wait_key upper-cases, while the two flushing ones hand the key back as it came.
 */
#include "common/screen.h"

#include <algorithm>
#include <string>

namespace tally {

namespace {

constexpr char kCornerTopLeft = '\xC9';      // 201
constexpr char kCornerTopRight = '\xBB';     // 187
constexpr char kCornerBottomLeft = '\xC8';   // 200
constexpr char kCornerBottomRight = '\xBC';  // 188
constexpr char kLineAcross = '\xCD';         // 205
constexpr char kLineDown = '\xBA';           // 186
constexpr char kJunctionDown = '\xCB';       // 203
constexpr char kJunctionRight = '\xCC';      // 204
constexpr char kFullBlock = '\xDB';          // 219

std::string repeated(int count, char ch) {
  // A negative count would turn into a huge size_t, so it is raised to 0.
  return std::string(static_cast<std::size_t>(std::max(count, 0)), ch);
}

}  // namespace

void clear_and_title(Console& console) {
  console.cls();
  draw_title_logo(console);
  console.locate(4, 1);
}

void draw_title_logo(Console& console) {
  // Printing the logo moves the cursor, so its place is noted here and restored at the end.
  const int row = console.row(), col = console.col();
  // A ledger with a tab in its top right corner, 13 columns wide, in double lines only:
  //   ╔══════════╦╗
  //   ╠══════════╝║
  //   ╚═══════════╝
  console.print_at(1, 1, kCornerTopLeft + repeated(10, kLineAcross) + kJunctionDown +
                             kCornerTopRight);
  console.print_at(2, 1, kJunctionRight + repeated(10, kLineAcross) + kCornerBottomRight +
                             kLineDown);
  console.print_at(3, 1, kCornerBottomLeft + repeated(11, kLineAcross) + kCornerBottomRight);
  console.locate(row, col);
}

void draw_window(Console& console, int top, int left, int height, int width) {
  // Out-of-range sizes are folded into range rather than building negative-length strings.
  width = std::clamp(width, 3, 67);
  height = std::max(height, 1);
  const int inner = width - 2;
  console.print_at(top, left, kCornerTopLeft + repeated(inner, kLineAcross) + kCornerTopRight);
  const std::string side_row =
      kLineDown + repeated(inner, ' ') + kLineDown + repeated(2, kFullBlock);
  // The last turn also draws a side row where the bottom border goes. The border then covers all
  // of it but the two shadow cells.
  for (int row = top + 1; row <= top + height; ++row) console.print_at(row, left, side_row);
  console.print_at(top + height, left,
                   kCornerBottomLeft + repeated(inner, kLineAcross) + kCornerBottomRight);
  // Starting two columns in, the shadow ends level with the right one: for left 45 and width 33 it
  // covers columns 47 to 79.
  console.print_at(top + height + 1, left + 2, repeated(width, kFullBlock));
}

Key wait_key(Console& console) { return upper_cased_key(console.read_key()); }

Key upper_cased_key(Key key) {
  if (key.empty()) return key;
  // Where char is signed, codes above 127 would be negative and escape the test; as unsigned, 130
  // becomes 98.
  const auto first = static_cast<unsigned char>(key[0]);
  // Arithmetic upper-casing: every first-character code above 96 drops by 32. Keys without a
  // character start with the zero character and so are never changed.
  if (first > 96) key = Key(1, static_cast<char>(first - 32));
  return key;
}

Key flush_and_wait_key(Console& console) {
  // Emptied first so that a key typed before the prompt cannot answer it.
  console.flush_keys();
  return console.read_key();
}

Key flush_and_poll_key(Console& console, bool keep_polling) {
  console.flush_keys();
  if (keep_polling) return console.read_key();
  return console.poll_key().value_or(Key{});
}

void open_side_panel(Console& console) {
  for (int row = 18; row <= 23; ++row) console.print_at(row, 45, repeated(33, ' '));
  draw_window(console, 18, 45, 5, 33);
}

void close_side_panel(Console& console) {
  // Wider and lower than the frame, to take the shadow too: 33 columns plus 2, down to row 24.
  for (int row = 17; row <= 24; ++row) console.print_at(row, 45, repeated(35, ' '));
}

void new_screen(Console& console, int fg, int bg) {
  // Must come before the clearing, which fills the screen with the current background.
  console.color(fg, bg);
  clear_and_title(console);
}

}  // namespace tally
