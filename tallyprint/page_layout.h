#pragma once
// What a dot-matrix printer makes of the suite's printer stream: the characters on each page
// and where they stand. The control codes are those of the settings (`sets`):
// - printer_escape, printer_spacing_command and one byte n set the line spacing to n/72 inch;
//   printer_escape and printer_spacing_reset set it back to 1/6 inch;
// - printer_heading_on starts double-width print, printer_heading_off or the end of the
//   line ends it;
// - printer_form_feed ejects the page. The line end the suite sends behind it belongs to
//   the ejected page, so the next page starts at its top line;
// - CR returns to column 1, LF moves the paper one line on; a page is full after 11 inches
//   (66 lines of 1/6 inch) and the next line starts a new page;
// - a character that no longer fits in the 80 columns goes to the start of the next line,
//   in the same print.
// Other control bytes and an escape that starts neither command print nothing; every other
// byte is a character of the PC set.
#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"

namespace tally::print {

constexpr int kColumns = 80;
constexpr double kColumnWidth = 7.2;  // 1/10 inch in 1/72 inch
constexpr int kFormLength = 792;    // 11 inches in 1/72 inch
constexpr int kNormalSpacing = 12;  // 1/6 inch
constexpr int kLineHeight = 12;     // the height of the printed characters

struct PrintedChar {
  char32_t ch;
  int column;       // 0 to 79; a double-width character covers this column and the next
  bool wide;
};

struct PrintedLine {
  int position;     // top of the line, in 1/72 inch below the top of the page
  // In print order, blanks included, up to the last character that is not a blank.
  std::vector<PrintedChar> chars;
};

struct PrintedPage {
  std::vector<PrintedLine> lines;  // lines that hold a character other than a blank
};

// The pages in print order. A page the stream's end leaves without a character is not
// given (nothing was printed on it), nor is a page that an automatic page turn started and
// a form feed ejected empty; a form feed on a page with nothing on it otherwise gives a blank
// page, as the printer does.
std::vector<PrintedPage> lay_out_pages(std::string_view stream, const Settings& settings);

// The characters of a line in UTF-8, a double-width one followed by a blank, blanks filling
// the gaps, no blanks at its end (what a reader of the page sees).
std::string line_text(const PrintedLine& line);

}  // namespace tally::print
