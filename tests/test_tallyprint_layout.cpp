// What the printer makes of a stream: characters, double width, line spacing, form feeds and
// full pages, by the control codes of the settings.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tallyprint/page_layout.h"

namespace tally::print {
namespace {

// The codes of a common dot-matrix printer, as the demo disk's sets holds them.
Settings dot_matrix() {
  Settings s;
  s.printer_escape = 27;
  s.printer_heading_on = 14;
  s.printer_heading_off = 20;
  s.printer_spacing_command = "A";
  s.printer_spacing_reset = "2";
  s.printer_form_feed = 12;
  return s;
}

// Each page as "position:text" lines.
std::vector<std::vector<std::string>> pages_of(std::string_view stream,
                                               const Settings& settings = dot_matrix()) {
  std::vector<std::vector<std::string>> pages;
  for (const PrintedPage& page : lay_out_pages(stream, settings)) {
    std::vector<std::string> lines;
    for (const PrintedLine& line : page.lines) {
      lines.push_back(std::to_string(line.position) + ":" + line_text(line));
    }
    pages.push_back(lines);
  }
  return pages;
}

std::string lines(int count, std::string_view text = "x") {
  std::string stream;
  for (int i = 0; i < count; ++i) stream += std::string(text) + "\r\n";
  return stream;
}

using Pages = std::vector<std::vector<std::string>>;

TEST(PageLayout, ControlCodesOfTheSettings) {
  struct Case {
    const char* what;
    std::string stream;
    Pages pages;
  };
  const std::vector<Case> cases = {
      {"lines of 1/6 inch, empty ones leave a gap", "one\r\n\r\n  three\r\n",
       {{"0:one", "24:  three"}}},
      {"heading on until heading off", "PD.\x0e" "3  SUMMARY\x14 term\r\n",
       {{"0:PD.3     S U M M A R Y  term"}}},
      {"heading on until the end of the line", "\x0eHI\r\nlow\r\n", {{"0:H I", "12:low"}}},
      {"spacing n/72 inch, then back to 1/6", "a\r\n\x1b" "A\x12" "b\r\nc\r\n\x1b" "2\r\nd\r\ne\r\n",
       {{"0:a", "12:b", "30:c", "60:d", "72:e"}}},
      {"a form feed and its line end start the next page at the top",
       "one\r\n\x0c\r\ntwo\r\n\x0c\r\n", {{"0:one"}, {"0:two"}}},
      {"a form feed in the middle of a line", "end\x0c\r\nnext\r\n", {{"0:end"}, {"0:next"}}},
      {"two form feeds eject a blank page", "a\r\n\x0c\r\n\x0c\r\nb\r\n", {{"0:a"}, {}, {"0:b"}}},
      {"blank lines after the last form feed make no page", "a\r\n\x0c\r\n\r\n   \r\n", {{"0:a"}}},
      {"a bare CR prints over the line", "abc\rX\r\n", {{"0:Xbc"}}},
      {"the 81st character starts the next line", std::string(80, '=') + "ab\r\n",
       {{"0:" + std::string(80, '='), "12:ab"}}},
      {"a double-width character that no longer fits", std::string(79, '-') + "\x0eWW\r\n",
       {{"0:" + std::string(79, '-'), "12:W W"}}},
      {"other controls and an unknown escape print nothing", "a\x07\x1b" "Zb\x7f" "c\r\n",
       {{"0:aZbc"}}},
      {"box pieces and blocks are PC characters", "\xc9\xcd\xbb\xb0\xdb\r\n",
       {{"0:\u2554\u2550\u2557\u2591\u2588"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(pages_of(c.stream), c.pages) << c.what;
}

TEST(PageLayout, APageIsFullAfterElevenInches) {
  // 66 lines of 1/6 inch fill a page; the 67th starts the next.
  const Pages normal = pages_of(lines(67));
  ASSERT_EQ(normal.size(), 2u);
  EXPECT_EQ(normal[0].size(), 66u);
  EXPECT_EQ(normal[0].back(), "780:x");
  EXPECT_EQ(normal[1], (std::vector<std::string>{"0:x"}));

  // At 18/72 inch 44 lines fit (the 44th at 774, 12 high, within 792).
  const Pages spaced = pages_of("\x1b" "A\x12" + lines(45));
  ASSERT_EQ(spaced.size(), 2u);
  EXPECT_EQ(spaced[0].size(), 44u);
  EXPECT_EQ(spaced[0].back(), "774:x");
}

TEST(PageLayout, AFormFeedRightAfterAFullPageGivesNoBlankPage) {
  const Pages pages = pages_of(lines(66) + "\x0c\r\n" + lines(1, "next"));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1], (std::vector<std::string>{"0:next"}));
}

TEST(PageLayout, ATeachersOwnCodesReplaceTheCommonOnes) {
  Settings own = dot_matrix();
  own.printer_escape = 28;
  own.printer_heading_on = 15;
  own.printer_heading_off = 18;
  own.printer_spacing_command = "3L";
  own.printer_spacing_reset = "3";
  own.printer_form_feed = 11;
  const std::string stream =
      "\x0f" "BIG\x12 small\x0e\r\n"            // the common heading codes print nothing now
      "\x1c" "3L\x18" "a\r\nb\r\n"              // spacing 24/72 by the longer command
      "\x1c" "3\r\nc\r\nd\r\n\x1b" "A\x12" "e\r\n"  // back to 1/6; ESC A is text now
      "\x0b\r\n\x0c" "f\r\n";
  EXPECT_EQ(pages_of(stream, own),
            (Pages{{"0:B I G  small", "12:a", "36:b", "72:c", "84:d", "96:Ae"}, {"0:f"}}));
}

TEST(PageLayout, CodesOutsideTheByteRangeMatchNothing) {
  Settings odd = dot_matrix();
  odd.printer_heading_on = 270;  // would be 14 if cut to a byte
  odd.printer_form_feed = -244;
  EXPECT_EQ(pages_of("\x0eHI\r\n\x0c\r\nnext\r\n", odd), (Pages{{"0:HI", "24:next"}}));
}

TEST(PageLayout, AnyBytesStayOnTheForm) {
  // Streams of bytes drawn from a fixed seed, rich in the control codes and line ends.
  std::mt19937 draw(14);
  const std::string frequent = "\x1b\x0e\x14\x0c\r\nA2 \xdb";
  for (int run = 0; run < 300; ++run) {
    std::string stream(draw() % 2000, ' ');
    for (char& c : stream) {
      c = draw() % 2 ? frequent[draw() % frequent.size()] : static_cast<char>(draw() % 256);
    }
    for (const PrintedPage& page : lay_out_pages(stream, dot_matrix())) {
      int previous = 0;
      for (const PrintedLine& line : page.lines) {
        ASSERT_GE(line.position, previous);
        ASSERT_LE(line.position + kLineHeight, kFormLength);
        ASSERT_FALSE(line.chars.empty());
        for (const PrintedChar& c : line.chars) {
          ASSERT_GE(c.column, 0);
          ASSERT_LE(c.column + (c.wide ? 2 : 1), kColumns);
        }
        previous = line.position;
      }
    }
  }
}

}  // namespace
}  // namespace tally::print
