#pragma once
// Reading the suite's text files: whole line fields and comma/line-end separated items.
// A line ends at CR LF, at a bare CR or at a bare LF.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/failure.h"

namespace tally {

// Reads over bytes held by the caller, which must outlive the reader.
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  // A number item: blanks and line ends before it are skipped; it ends at a comma, a blank
  // or a line end, and is valued like a typed answer (an exponent is taken). Text that is not
  // a number reads as 0.
  float number();
  // A text item: blanks before it are skipped (not line ends, so an empty or blank line is an
  // empty text); it ends at a comma or a line end, keeping blanks inside and at its end. A
  // value starting with a double quote ends at the next double quote (or at a line end, so a
  // stray quote cannot swallow later lines) and is given without the quotes.
  std::string text();
  // After any item, the blanks behind it are skipped and one comma or one line end is
  // consumed, so the next item or line field starts after it.

  // A line field: the rest of the current line, unchanged, without its line end.
  std::string line();

  bool at_end() const { return pos_ >= bytes_.size(); }

  // number(), text() and line() throw Failure(kReadPastEnd) when the file ends before the
  // value starts (for number(), after skipping blanks and line ends; for text(), after
  // skipping blanks). A value cut off by the end of the file gives what was read of it.

 private:
  char peek() const { return bytes_[pos_]; }
  bool at_line_end() const { return !at_end() && (peek() == '\r' || peek() == '\n'); }
  void skip_blanks();
  void skip_line_end();
  void end_item();
  void require_more() const;
  std::string_view take_until(bool (*is_stop)(char));

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// Appends a text as the writers put it in an item field. It goes bare, and text() gives it
// back without its leading blanks (the file format drops them: a hand-changed " m-" reads as
// "m-"), unless the bare form would lose more than that: a text holding a comma (the comma
// would end the item early and shift every later item) is put in quotes, and text() gives it
// back whole, leading blanks included. A quote cannot stand inside quotes, so a text holding
// a comma or starting (after blanks) with a double quote, which would be taken for a quoted
// text, has each of its double quotes written as an apostrophe. Either way, what text()
// gives back is written again unchanged.
void append_item(std::string& out, std::string_view text);

// What text() gives back for the item that append_item writes for a text.
std::string item_read_back(std::string_view text);

// True for a number without a fraction (counts in the files must be whole).
bool is_whole_number(float value);

}  // namespace tally
