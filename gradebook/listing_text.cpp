/*
 * Pads, cuts and places text for listings; the two aligning functions lean on blanks to cope with
 * text wider than its column.
 */
#include "gradebook/listing_text.h"

#include <algorithm>

#include "common/number_text.h"

namespace tally {

std::string blanks(int count) {
  // A negative count turned into size_t would ask for an enormous string. Text of 12 characters in
  // a width of 8 gives -4, hence no blanks.
  return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

std::string right_aligned(std::string_view text, int width) {
  return blanks(width - static_cast<int>(text.size())) + std::string(text);
}

std::string left_aligned(std::string_view text, int width) {
  return std::string(text) + blanks(width - static_cast<int>(text.size()));
}

std::string first_chars(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, count));
}

std::string listed_number(int number) {
  return (number < 10 ? " " : "") + number_text(static_cast<float>(number));
}

void print_clipped(Console& console, int row, int col, std::string_view text) {
  if (col < 1 || col > kScreenCols) return;
  // Column 80 itself may be used, hence the + 1: from column 75, 6 characters fit.
  console.print_at(row, col, text.substr(0, static_cast<std::size_t>(kScreenCols - col + 1)));
}

}  // namespace tally
