// The whole-screen compare of the test support: the expected-screen file form and the
// differences it reports.
#include <gtest/gtest.h>

#include <string>

#include "common/screen.h"  // draw_window
#include "support/screen_compare.h"
#include "support/test_support.h"

namespace tally::testing {
namespace {

// A screen with a window, a blinking word and glyphs outside ASCII.
void draw_sample(Console& console) {
  // The colour is set before the clear so that the blanks take it too; these cells become letter A
  // in the file.
  console.color(15, 1);
  console.cls();
  draw_window(console, 9, 12, 4, 56);
  // Adding 16 to a foreground colour makes it blink, so this is colour 30 in the legend.
  console.color(14 + 16, 1);
  console.print_at(10, 24, "BLINK");
  // Back to the plain colour, or the glyphs on row 11 would blink as well.
  console.color(15, 1);
  console.print_at(11, 24, "\x03 \xAB");  // heart, one half
}

std::string sample_file() {
  HeadlessConsole h;
  draw_sample(h.console);
  return screen_file_text(h.console.cells());
}

std::string line(const std::string& text, int number) {  // 1-based line of a text
  std::size_t begin = 0;
  // Skips number - 1 newlines. The text must hold that many, since a failed find plus 1 wraps
  // round to 0.
  for (int i = 1; i < number; ++i) begin = text.find('\n', begin) + 1;
  // For a last line without a newline the length comes out huge, and substr cuts it at the end of
  // the text.
  return text.substr(begin, text.find('\n', begin) - begin);
}

TEST(ScreenCompare, FileShowsTheGlyphsTheColourLettersAndTheirLegend) {
  const std::string file = sample_file();
  // Lengths here count UTF-8 bytes: a bar, 11 blanks and two three-byte glyphs make 18.
  EXPECT_EQ(line(file, 9).substr(0, 18), "|           \u2554\u2550");  // the window's corner
  EXPECT_EQ(line(file, 11).substr(0, 25), "|           \u2551          ");
  // Column 24 would be byte 24, but the frame glyph before it takes three bytes, which moves it to
  // 26. Heart, blank and half then take 3 + 1 + 2 = 6 bytes.
  EXPECT_EQ(line(file, 11).substr(26, 6), "\u2665 \u00BD");
  EXPECT_EQ(line(file, 25), "|" + std::string(80, ' ') + "|");
  EXPECT_EQ(line(file, 26), "");
  EXPECT_EQ(line(file, 27), std::string(80, 'A'));
  EXPECT_EQ(line(file, 36), std::string(23, 'A') + "BBBBB" + std::string(52, 'A'));
  EXPECT_EQ(line(file, 52), "");
  EXPECT_EQ(line(file, 53), "A = 15 on 1   bright white on blue");
  EXPECT_EQ(line(file, 54), "B = 30 on 1   yellow blinking on blue");
}

TEST(ScreenCompare, AScreenAgreesWithItsOwnFile) {
  HeadlessConsole h;
  draw_sample(h.console);
  EXPECT_EQ(screen_differences(h.console.cells(), sample_file()), "");
}

TEST(ScreenCompare, ReportsOnlyTheRowsThatDiffer) {
  const std::string expected = sample_file();

  HeadlessConsole text_changed;
  draw_sample(text_changed.console);
  // Written in the colour already there, so the report holds a text row and neither colour rows
  // nor letters.
  text_changed.console.print_at(10, 40, "x");
  const std::string text_report = screen_differences(text_changed.console.cells(), expected);
  EXPECT_EQ(text_report,
            "text row 10, from column 40:\n"
            "  expected " + line(expected, 10) + "\n"
            "  actual   " + line(screen_file_text(text_changed.console.cells()), 10) + "\n");

  HeadlessConsole glyph_changed;
  draw_sample(glyph_changed.console);
  // Both glyphs start with the same two bytes in UTF-8, so the reported column has to come from
  // counting glyphs, not bytes.
  glyph_changed.console.print_at(9, 13, "\xCB");  // another box piece, a three-byte glyph
  EXPECT_NE(screen_differences(glyph_changed.console.cells(), expected)
                .find("text row 9, from column 13:\n"),
            std::string::npos);

  HeadlessConsole colour_changed;
  draw_sample(colour_changed.console);
  colour_changed.console.color(15, 4);
  // A blank over a blank leaves the text equal; just the background differs. The new colour gets
  // C, the first letter the expected legend leaves free.
  colour_changed.console.print_at(20, 80, " ");
  const std::string colour_report = screen_differences(colour_changed.console.cells(), expected);
  EXPECT_EQ(colour_report,
            "colour row 20, from column 80:\n"
            "  expected " + std::string(80, 'A') + "\n"
            "  actual   " + std::string(79, 'A') + "C\n"
            "colour letters:\n"
            "  A = 15 on 1   bright white on blue\n"
            "  B = 30 on 1   yellow blinking on blue\n"
            "  C = 15 on 4   bright white on red   (not in the expected legend)\n");
}

TEST(ScreenCompare, AFileNotInTheFormIsADifference) {
  HeadlessConsole h;
  draw_sample(h.console);
  const std::string good = sample_file();
  // The last case replaces the blank line between text and colour rows with an "x" line, leaving
  // the rest intact.
  const std::string cases[] = {
      "",
      good.substr(0, good.find("\n\n")),                   // the text rows only
      good + "B = 16 on 9\n",                                // colour out of range
      good + "legend\n",
      good.substr(0, good.find("\n\n")) + "\nx" + good.substr(good.find("\n\n") + 1),
  };
  for (const std::string& expected : cases) {
    // The size tells the failing case apart without printing a whole screen file.
    EXPECT_NE(screen_differences(h.console.cells(), expected), "") << expected.size();
  }
}

}  // namespace
}  // namespace tally::testing
