// Title logo, framed windows, the side panel and the key waits.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/cp437.h"
#include "common/screen.h"
#include "support/test_support.h"

namespace tally {
namespace {

using testing::HeadlessConsole;

// Draws on a headless console and reads back its cells, colours and cursor, then feeds key waits
// from scripted and typed-ahead input. The drawing tests mostly fill the screen with a marker
// character first, so a cell that a routine skips or wrongly touches shows up. Window tests share
// one model function that gives the expected character for a fixed window position, which is also
// where the side panel opens. Key tests keep two sources apart: keys already waiting before the
// call, and scripted keys that arrive once the routine asks.
constexpr std::uint8_t kTopLeft = 201, kTopRight = 187, kBottomLeft = 200, kBottomRight = 188;
constexpr std::uint8_t kAcross = 205, kDown = 186, kBlock = 219;

// Writes full 80-column rows in the console's current colour. The marker must be a character the
// routine under test doesn't draw, or leftovers could not be told from output.
void fill_screen(Console& console, char ch) {
  for (int r = 1; r <= kScreenRows; ++r) console.print_at(r, 1, std::string(80, ch));
}

// The PC characters of a drawing written with their Unicode forms.
std::string pc_text(std::u32string_view drawing) {
  std::string text;
  for (char32_t ch : drawing) {
    // A character with no code page 437 form becomes '?', which is no box piece, so a slip in the
    // drawing fails the comparison.
    text.push_back(static_cast<char>(unicode_to_cp437(ch).value_or('?')));
  }
  return text;
}

TEST(TitleLogo, ClearsAndDrawsTheLedgerInDoubleLinesInTheTopLeftCorner) {
  HeadlessConsole h;
  fill_screen(h.console, 'x');
  h.console.color(14, 1);
  clear_and_title(h.console);

  const std::string logo[] = {pc_text(U"╔══════════╦╗"), pc_text(U"╠══════════╝║"),
                              pc_text(U"╚═══════════╝")};
  // The same pieces as raw bytes, so this check does not depend on the Unicode conversion that
  // built the expected rows.
  const std::string double_line_pieces = "\xC9\xBB\xC8\xBC\xCD\xBA\xCB\xCC";
  for (int r = 1; r <= 3; ++r) {
    const std::string shown = h.text_at(r, 1, 13);
    EXPECT_EQ(shown, logo[r - 1]) << r;
    for (char ch : shown) EXPECT_NE(double_line_pieces.find(ch), std::string::npos) << r;
  }
  for (int r = 1; r <= kScreenRows; ++r) {
    // The logo fills columns 1 to 13 of the first three rows. There the blank part starts at 14
    // and is 81 - 14 = 67 characters long; on other rows it is the full 80.
    const int first_blank = r <= 3 ? 14 : 1;
    EXPECT_EQ(h.row(r).substr(first_blank - 1), std::string(81 - first_blank, ' ')) << r;
    // Blanks must carry the new colour as well as the logo. ASSERT stops at the first wrong cell
    // instead of reporting a whole screen of them.
    for (int c = 1; c <= kScreenCols; ++c) ASSERT_EQ(h.console.cell(r, c).attr, make_attr(14, 1));
  }
  EXPECT_EQ(h.console.row(), 4);
  EXPECT_EQ(h.console.col(), 1);
}

TEST(NewScreen, SetsItsColoursThenClearsAndDrawsTheLogo) {
  HeadlessConsole h;
  // A different colour beforehand, so cells cleared before the new colour was set would keep the
  // wrong attribute.
  h.console.color(7, 0);
  fill_screen(h.console, 'x');
  new_screen(h.console, 15, 2);
  EXPECT_EQ(h.console.fg(), 15);
  EXPECT_EQ(h.console.bg(), 2);
  EXPECT_EQ(h.console.char_at(1, 1), kTopLeft);
  EXPECT_EQ(h.row(12), std::string(80, ' '));
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) ASSERT_EQ(h.console.cell(r, c).attr, make_attr(15, 2));
  }
  EXPECT_EQ(h.console.row(), 4);
  EXPECT_EQ(h.console.col(), 1);
}

// The character a window at top 18, left 45, height 5, width 33 puts in a cell, or 0 where
// the window leaves the cell alone.
std::uint8_t side_window_char(int r, int c) {
  // Width 33 from column 45 ends at column 77. Height 5 is the distance from top edge to bottom
  // edge, so the frame covers six rows, 18 to 23.
  if (r == 18) {
    if (c == 45) return kTopLeft;
    if (c >= 46 && c <= 76) return kAcross;
    if (c == 77) return kTopRight;
    return 0;
  }
  if (r >= 19 && r <= 23) {
    // The right shadow is two columns wide and starts one row below the top edge. It is tested
    // before the bottom edge because row 23 has shadow too.
    if (c >= 78 && c <= 79) return kBlock;
    if (r == 23) {
      if (c == 45) return kBottomLeft;
      if (c >= 46 && c <= 76) return kAcross;
      if (c == 77) return kBottomRight;
      return 0;
    }
    if (c == 45 || c == 77) return kDown;
    if (c >= 46 && c <= 76) return ' ';
    return 0;
  }
  // The bottom shadow is as wide as the window, 33 cells, but shifted two columns right: 47 to 79.
  if (r == 24 && c >= 47 && c <= 79) return kBlock;
  return 0;
}

TEST(DrawWindow, DrawsFrameRightShadowAndBottomShadowCellByCell) {
  HeadlessConsole h;
  fill_screen(h.console, '.');
  h.console.color(15, 4);
  draw_window(h.console, 18, 45, 5, 33);
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const std::uint8_t expected = side_window_char(r, c);
      const Cell& cell = h.console.cell(r, c);
      // Cells outside the window and its shadow must still hold the marker.
      if (expected == 0) {
        EXPECT_EQ(cell.ch, '.') << r << "," << c;
      } else {
        EXPECT_EQ(cell.ch, expected) << r << "," << c;
        EXPECT_EQ(cell.attr, make_attr(15, 4)) << r << "," << c;
      }
    }
  }
}

TEST(DrawWindow, SmallestWindowAndOutOfRangeSizesStayInTheirColumns) {
  HeadlessConsole h;
  // Height 1 puts the bottom edge directly under the top one, with no inside row. Columns 10 to 12
  // hold the frame, 13 and 14 the right shadow, and row 4 the shifted bottom shadow.
  draw_window(h.console, 2, 10, 1, 3);
  EXPECT_EQ(h.text_at(2, 10, 5), "\xC9\xCD\xBB  ");
  EXPECT_EQ(h.text_at(3, 10, 5), "\xC8\xCD\xBC\xDB\xDB");
  EXPECT_EQ(h.text_at(4, 10, 6), "  \xDB\xDB\xDB ");

  HeadlessConsole folded;
  draw_window(folded.console, 2, 10, -4, 0);  // folded to height 1, width 3
  EXPECT_EQ(folded.screen(), h.screen());
}

TEST(SidePanel, OpenDrawsTheWindowOverBlanksAndCloseRemovesPanelAndShadow) {
  HeadlessConsole h;
  fill_screen(h.console, 'x');
  open_side_panel(h.console);
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const std::uint8_t expected = side_window_char(r, c);
      const bool blanked_first = r >= 18 && r <= 23 && c >= 45 && c <= 77;
      const std::uint8_t shown = expected ? expected : (blanked_first ? ' ' : 'x');
      ASSERT_EQ(h.console.char_at(r, c), shown) << r << "," << c;
    }
  }

  close_side_panel(h.console);
  for (int r = 1; r <= kScreenRows; ++r) {
    // Closing blanks columns 45 to 79, so 44 + 35 + 1 = 80 with column 80 untouched. The rows
    // reach from one above the frame down to the bottom shadow.
    const bool cleared_row = r >= 17 && r <= 24;
    const std::string expected = cleared_row ? std::string(44, 'x') + std::string(35, ' ') + "x"
                                             : std::string(80, 'x');
    EXPECT_EQ(h.row(r), expected) << r;
  }
}

TEST(WaitKey, LowersEveryFirstCodeAbove96By32AndLeavesExtendedKeys) {
  // This is plain subtraction, not letter upper-casing: '{' is 123 and becomes 91, '[', and 0x80
  // becomes 96. The backquote is 96 itself and stays.
  const std::vector<std::pair<Key, Key>> cases = {
      {"q", "Q"},         {"a", "A"},           {"z", "Z"},          {"{", "["},
      {"|", "\\"},        {"}", "]"},           {"~", "^"},          {"\x7f", "_"},
      {"\x80", "\x60"},   {"\xff", "\xdf"},     {"`", "`"},          {"Q", "Q"},
      {"*", "*"},         {"\r", "\r"},         {function_key(1), function_key(1)},
      {keys::kCtrlEnd, keys::kCtrlEnd},
  };
  for (const auto& [typed, expected] : cases) {
    HeadlessConsole h;
    h.backend.script(typed);
    // The code is printed as a number, through unsigned char so that bytes above 127 don't show as
    // negative.
    EXPECT_EQ(wait_key(h.console), expected) << int(static_cast<unsigned char>(typed.back()));
  }
}

TEST(WaitKey, ReadsKeysTypedAheadFirst) {
  HeadlessConsole h;
  h.backend.type_ahead("b");
  h.backend.script_text("c");
  EXPECT_EQ(wait_key(h.console), "B");
  EXPECT_EQ(wait_key(h.console), "C");
}

TEST(SetupKeyWaits, DropTypedAheadKeysAndReturnTheKeyUnchanged) {
  HeadlessConsole h;
  h.backend.type_ahead("1");
  // An extended key waits as well, so the flush has to take it whole and go on until nothing is
  // left.
  h.backend.type_ahead(function_key(2));
  h.backend.script_text("y");
  EXPECT_EQ(flush_and_wait_key(h.console), "y");

  h.backend.type_ahead("1");
  h.backend.script_text("n");
  // With true the call waits for a key; like the other setup wait it leaves "n" in lower case.
  EXPECT_EQ(flush_and_poll_key(h.console, true), "n");
}

TEST(SetupKeyWaits, OneLookReturnsAnEmptyKeyWhenNothingWasPressed) {
  HeadlessConsole h;
  h.backend.type_ahead("1");
  // The waiting "1" is dropped before the single look, which then finds nothing and returns
  // without waiting.
  EXPECT_EQ(flush_and_poll_key(h.console, false), "");
  h.backend.script_text("k");
  EXPECT_EQ(flush_and_poll_key(h.console, false), "k");
}

}  // namespace
}  // namespace tally
