// The PC palette on terminals with 16, 8 or no colours.
#include "common/terminal_palette.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "common/console.h"

namespace tally {
namespace {

// Pins how a PC text attribute becomes a curses colour pair with bold, blink, reverse and hidden
// flags. The first test fixes the colour renumbering, and later ones call curses_color and
// color_pair_number to work out the pairs they expect. Another fixes how the colour and pair
// counts choose a depth; the rest hand a depth to cell_style directly.
TEST(TerminalPalette, PcColoursLandOnTheirCursesColours) {
  // curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // The table swaps bits 0 and 2 and keeps the others: PC 3 (binary 0011) becomes 6 (0110), and PC
  // 12 (1100) becomes 9 (1001).
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(curses_color(pc), expected[pc]) << "PC colour " << pc;
}

TEST(TerminalPalette, DepthFollowsColoursAndPairs) {
  // Sixteen foregrounds on eight backgrounds take 128 pairs, so 16 colours with only 64 pairs fall
  // back to kEight, and 8 colours with 63 pairs to kNone.
  const struct {
    int colors, pairs;
    ColorDepth depth;
  } cases[] = {
      {256, 65536, ColorDepth::kSixteen}, {16, 128, ColorDepth::kSixteen},
      {16, 64, ColorDepth::kEight},       {8, 64, ColorDepth::kEight},
      {8, 63, ColorDepth::kNone},         {0, 0, ColorDepth::kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(color_depth_for(c.colors, c.pairs), c.depth) << c.colors << " colours, " << c.pairs;
  }
}

TEST(TerminalPalette, SixteenColoursGiveEveryVisibleCombinationItsOwnPair) {
  std::set<int> pairs;
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      const CellStyle style = cell_style(make_attr(fg, bg), ColorDepth::kSixteen);
      EXPECT_FALSE(style.bold);
      EXPECT_GT(style.pair, 0);
      EXPECT_LT(style.pair, 128);
      if (fg == bg) {
        EXPECT_TRUE(style.hidden) << fg;
        EXPECT_EQ(style.pair % 8, curses_color(bg)) << "a hidden cell keeps its background";
      } else {
        EXPECT_FALSE(style.hidden);
        EXPECT_EQ(style.pair, color_pair_number(curses_color(fg), curses_color(bg)));
        // Eight of the 128 combinations are hidden, which leaves 120 that need distinct pairs
        // within 1 to 127.
        EXPECT_TRUE(pairs.insert(style.pair).second) << fg << " on " << bg;
      }
    }
  }
}

TEST(TerminalPalette, EightColoursShowBrightForegroundsInBold) {
  const CellStyle bright_blue_on_red = cell_style(make_attr(9, 4), ColorDepth::kEight);
  EXPECT_TRUE(bright_blue_on_red.bold);
  EXPECT_EQ(bright_blue_on_red.pair, color_pair_number(4, 1));
  const CellStyle yellow_on_brown = cell_style(make_attr(14, 6), ColorDepth::kEight);
  EXPECT_TRUE(yellow_on_brown.bold);
  EXPECT_FALSE(yellow_on_brown.hidden) << "bright text on its own dark colour stays visible";
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      const int pair = cell_style(make_attr(fg, bg), ColorDepth::kEight).pair;
      EXPECT_LT(pair, 64) << "a terminal with 8 colours may have only 64 pairs";
      // Curses reserves pair 0 for the default colours, so only bright black on black may land on
      // it; plain black on black must get another pair.
      EXPECT_TRUE(pair != 0 || (fg == 8 && bg == 0)) << fg << " on " << bg;
    }
  }
}

TEST(TerminalPalette, BlinkAndTheTerminalWithoutColours) {
  EXPECT_TRUE(cell_style(make_attr(7 + 16, 1), ColorDepth::kSixteen).blink);
  EXPECT_FALSE(cell_style(make_attr(7, 1), ColorDepth::kSixteen).blink);
  const CellStyle label = cell_style(make_attr(0, 7), ColorDepth::kNone);
  EXPECT_TRUE(label.reverse);
  EXPECT_EQ(label.pair, 0);
  const CellStyle bright = cell_style(make_attr(15, 0), ColorDepth::kNone);
  EXPECT_TRUE(bright.bold);
  EXPECT_FALSE(bright.reverse);
  EXPECT_TRUE(cell_style(make_attr(0, 0), ColorDepth::kNone).hidden);
}

}  // namespace
}  // namespace tally
