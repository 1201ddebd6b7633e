#pragma once
// Reading the suite's text files: whole line fields and comma/line-end separated items.
#include <cstddef>
#include <string>
#include <string_view>

namespace tally {

class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  // A number item: blanks and line ends before it are skipped; it ends at a comma, a blank
  // or a line end. Text that is not a number reads as 0.
  float number();
  // A text item: blanks before it are skipped (not line ends, so an empty line is an empty
  // text); it ends at a comma or a line end; a value starting with a double quote ends at
  // the next double quote.
  std::string text();
  // After any item, trailing blanks are skipped and one comma or one line end is consumed.

  // A line field: the rest of the current line up to CR LF or LF, unchanged.
  std::string line();

  bool at_end() const { return pos_ >= bytes_.size(); }

  // Each of number(), text() and line() throws Failure(kReadPastEnd) when nothing is left to
  // read; an item cut off by the end of the file gives what was read of it.

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace tally
