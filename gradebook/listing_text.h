#pragma once
// Pieces of the lines of the class roll and the category listings, on the screen and on paper.
#include <string>
#include <string_view>

#include "common/console.h"

namespace tally {

// count blanks; none for a count of 0 or below.
std::string blanks(int count);
// The text after blanks up to width columns, or before them; a longer text is kept whole.
std::string right_aligned(std::string_view text, int width);
std::string left_aligned(std::string_view text, int width);
// The first count characters (all of a shorter text).
std::string first_chars(std::string_view text, std::size_t count);

// A student's or an assignment's number at the start of a listed line: a blank for numbers
// below 10, then the number form (" 7 " becomes "  7 ", 12 stays " 12 ").
std::string listed_number(int number);

// Writes text from row, col in the current colours, dropping what would pass column 80, so
// that a long line neither wraps into the next row nor scrolls the screen.
void print_clipped(Console& console, int row, int col, std::string_view text);

}  // namespace tally
