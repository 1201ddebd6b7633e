// tallyprint's PDF, read back with poppler's tools: one page per form feed or full page, the
// text of every line where the printer put it, double-width headings, the PC set's box
// pieces and blocks as their own glyphs, and nothing printed outside the page's margins.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tallyprint/command.h"
#include "tallyprint/pdf_pages.h"
#include "support/printed_pages.h"
#include "support/printer_streams.h"

namespace tally::print {
namespace {

namespace fs = std::filesystem;
using testing::PrinterStream;
using testing::RenderedStream;
using testing::command_output;
using testing::dot_matrix_settings;
using testing::expect_page_texts;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A category sheet as F3 prints it (no spacing asked for: the reset is sent all the same).
void category_sheet(PrinterStream& out, const std::string& title) {
  out.heading_line("", "3  ALGEBRA  " + title + "  TERM 1", "", /*off_code=*/false);
  out.line("Dana Brooks   Fall term");
  out.line("     1   2   Avg");
  out.line(" 1 95  90   93");
  out.line(" 2 88  m-   88");
  out.line(" 10 93 nw   93");
  out.reset_spacing();
  out.line(" 1 Homework 1  09-05");
  out.line(" 2 Homework 2  09-12");
  out.form_feed();
}

void printed_roll(PrinterStream& out) {
  // The second heading-on code comes inside the double-width part already.
  out.line_with_codes("\x0e" "3  \x0e" "ALGEBRA     Dana Brooks", "3  ALGEBRA     Dana Brooks",
                      /*wide=*/true);
  out.heading_line("", "Fall term                      TERM  1", "");
  out.line("");
  out.line("      Name              Grade Student No.");
  out.line(" 1 ADAMS, JOHN            9 20411");
  out.line(" 2 BAKER, MARIA           9 20417");
  out.reset_spacing();
  out.form_feed();
}

TEST(TallyprintPdf, ReportsGiveOnePagePerFormFeedWithTheirTextInPlace) {
  PrinterStream stream(dot_matrix_settings());
  category_sheet(stream, "Homework");  // "A": this category and the higher ones
  category_sheet(stream, "Quizzes");
  stream.line("");
  printed_roll(stream);
  testing::progress_reports(stream, 2);  // two to a page, then the final form feed

  const RenderedStream rendered(stream.bytes(), dot_matrix_settings());
  EXPECT_EQ(rendered.page_count(), stream.form_feeds());
  EXPECT_EQ(stream.form_feeds(), 5);
  expect_page_texts(rendered, stream.pages());
  EXPECT_NE(command_output("pdffonts " + quoted(rendered.pdf())).find("DejaVuSansMono"),
            std::string::npos);
}

TEST(TallyprintPdf, AFullPageTurnsByItselfAndUnbrokenRowsWrapAtEightyColumns) {
  PrinterStream stream(dot_matrix_settings());
  // The order form: a page of text with a stamp box of "|" and "-", then 11 blank lines so
  // that the next form starts on a fresh page (55 + 11 = 66 lines).
  stream.line("                     TALLYMER ORDER FORM");
  for (int i = 2; i <= 52; ++i) stream.line("Name ______________________________ line " + std::to_string(i));
  stream.line("                                                  +------+");
  stream.line("                                                  |STAMP |");
  stream.line("                                                  +------+");
  for (int i = 0; i < 11; ++i) stream.line("");
  stream.page_full_here();
  // The student grade screen's hard copy: a rule, its heading, then the screen rows of 80
  // characters without line ends, frame pieces and the window shadow's blocks among them.
  stream.line(std::string(80, '-'));
  stream.line("            Grades for ALGEBRA, Period 3, Term 1, as of 10-07-2026");
  const std::vector<std::string> rows = {
      "\xc9" + std::string(63, '\xcd') + "\xbb" + std::string(15, ' '),
      "\xba ADAMS, JOHN   9  20411" + std::string(40, ' ') + "\xba\xdb\xdb" + std::string(13, ' '),
      "\xc8" + std::string(63, '\xcd') + "\xbc\xdb\xdb" + std::string(13, ' '),
      "  " + std::string(65, '\xdf') + "\xb0\xb1\xb2\xdc\xdd\xde" + std::string(7, ' '),
  };
  for (const std::string& row : rows) {
    ASSERT_EQ(row.size(), 80u);
    stream.unbroken(row);
  }

  const RenderedStream rendered(stream.bytes(), dot_matrix_settings());
  EXPECT_EQ(rendered.page_count(), 2);
  expect_page_texts(rendered, stream.pages());
}

// The class summary with the spacing code 18 and a printer whose double width is switched
// by codes 15 and 18: the codes come from the sets of the folder.
Settings own_printer() {
  Settings s = dot_matrix_settings();
  s.printer_heading_on = 15;
  s.printer_heading_off = 18;
  return s;
}

PrinterStream spaced_summary() {
  PrinterStream out(own_printer());
  out.heading_line("PD.", "3  SUMMARY  ALGEBRA", " Fall term");
  out.line("Dana Brooks                           TERM 1");
  out.line("      STUDENT       AVERAGE Homewo Quizze Tests  Projec");
  // The heading lines take 3 x 12/72 inch; student k then stands at 36 + 18 (k - 1), and
  // fits while that plus the line's 12 stays within 792: students 1 to 42.
  for (int k = 1; k <= 50; ++k) {
    if (k == 43) out.page_full_here();
    char row[96];
    std::snprintf(row, sizeof row, "%s%d STUDENT %-7d     %3d     %3d    %3d    --     %3d",
                  k < 10 ? "  " : " ", k, k, 60 + k % 40, 70 + k % 30, 80 + k % 20, 90 - k % 10);
    out.spaced_line(18, row);
  }
  out.reset_spacing();
  out.line("");
  out.line("    CLASS AVERAGE =  83.12   INC AND W/D NOT INCLUDED");
  out.form_feed();
  return out;
}

TEST(TallyprintPdf, SpacedRowsFillAPageByTheirSpacingUnderTheFoldersOwnCodes) {
  const PrinterStream stream = spaced_summary();
  const RenderedStream rendered(stream.bytes(), own_printer());
  EXPECT_EQ(rendered.page_count(), 2);
  expect_page_texts(rendered, stream.pages());
}

// The words of a page with their widths on the page.
std::vector<std::pair<std::string, double>> word_widths(const fs::path& pdf) {
  const std::string html = command_output("pdftotext -bbox -f 1 -l 1 " + quoted(pdf) + " -");
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  std::vector<std::pair<std::string, double>> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it) {
    words.emplace_back((*it)[3], std::stod((*it)[2]) - std::stod((*it)[1]));
  }
  return words;
}

TEST(TallyprintPdf, HeadingsArePrintedTwiceAsWide) {
  const RenderedStream rendered(spaced_summary().bytes(), own_printer());
  const auto words = word_widths(rendered.pdf());
  ASSERT_GE(words.size(), 6u);
  // "PD.3" starts normal and ends wide; "SUMMARY" and "ALGEBRA" are wide, "Fall" is not.
  EXPECT_EQ(words[1].first, "SUMMARY");
  EXPECT_NEAR(words[1].second, 7 * 2 * kPrintedPitch, 1.0);
  EXPECT_EQ(words[2].first, "ALGEBRA");
  EXPECT_NEAR(words[2].second, 7 * 2 * kPrintedPitch, 1.0);
  EXPECT_EQ(words[3].first, "Fall");
  EXPECT_NEAR(words[3].second, 4 * kPrintedPitch, 1.0);
}

// A page as a grey picture (1 pixel = 1 point), 0 black to 255 white.
struct Picture {
  int width = 0, height = 0;
  std::string pixels;
  int at(int x, int y) const { return static_cast<unsigned char>(pixels[y * width + x]); }
};

Picture grey_picture(const fs::path& pdf, int page) {
  const std::string pgm = command_output("pdftoppm -gray -r 72 -f " + std::to_string(page) +
                                         " -l " + std::to_string(page) + " " + quoted(pdf));
  Picture picture;
  int max_value = 0;
  std::istringstream in(pgm);
  std::string magic;
  in >> magic >> picture.width >> picture.height >> max_value;
  in.get();
  picture.pixels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  EXPECT_EQ(magic, "P5");
  EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width * picture.height));
  return picture;
}

// The mean darkness (0 white to 1 black) of a box of the page, in points.
double darkness(const Picture& picture, double left, double top, double right, double bottom) {
  double sum = 0;
  int count = 0;
  for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
    for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
      sum += 1 - picture.at(x, y) / 255.0;
      ++count;
    }
  }
  return count > 0 ? sum / count : 0;
}

TEST(TallyprintPdf, BlocksAreTheirOwnShadesAndNothingIsPrintedOutsideTheMargins) {
  PrinterStream stream(dot_matrix_settings());
  for (char block : {'\xb0', '\xb1', '\xb2', '\xdb'}) stream.line(std::string(80, block));
  for (int i = 0; i < 61; ++i) stream.line("");
  stream.line(std::string(80, '\xcd'));  // the 66th line, at the foot of the page
  stream.form_feed();
  const RenderedStream rendered(stream.bytes(), dot_matrix_settings());
  const Picture page = grey_picture(rendered.pdf(), 1);
  ASSERT_EQ(page.width, 612);
  ASSERT_EQ(page.height, 792);

  // The middle of each block row: light, medium and dark shade, then the full block.
  const double left = kLeftMarginColumns * kPrintedPitch;
  const double right = left + 80 * kPrintedPitch;
  std::vector<double> shades;
  for (int row = 0; row < 4; ++row) {
    const double top = kMargin + row * kNormalSpacing * kFormScale;
    shades.push_back(darkness(page, left + 10, top + 3, right - 10, top + 8));
  }
  EXPECT_NEAR(shades[0], 0.25, 0.12);
  EXPECT_NEAR(shades[1], 0.5, 0.12);
  EXPECT_NEAR(shades[2], 0.75, 0.12);
  EXPECT_GT(shades[3], 0.95);

  // The double rule on the last line is there, and nothing lies beyond the margins.
  const double last_line = kMargin + 65 * kNormalSpacing * kFormScale;
  EXPECT_GT(darkness(page, left, last_line, right, last_line + 12), 0.1);
  EXPECT_EQ(darkness(page, 0, 0, 612, kMargin - 2), 0);
  EXPECT_EQ(darkness(page, 0, 792 - kMargin + 2, 612, 792), 0);
  EXPECT_EQ(darkness(page, 0, 0, left - 2, 792), 0);
  EXPECT_EQ(darkness(page, right + 2, 0, 612, 792), 0);
}

TEST(TallyprintPdf, APictureOfAPageIsKeptToLookAt) {
  const RenderedStream rendered(spaced_summary().bytes(), own_printer());
  fs::create_directories("artifacts");
  const fs::path picture = fs::absolute("artifacts") / "tallyprint_summary_page1";
  command_output("pdftoppm -png -r 100 -f 1 -l 1 -singlefile " + quoted(rendered.pdf()) + " " +
                 quoted(picture));
  EXPECT_GT(fs::file_size(picture.string() + ".png"), 10000u);
}

}  // namespace
}  // namespace tally::print
