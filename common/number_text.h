#pragma once
// Numbers as the data files and screens write them.
#include <string>
#include <string_view>

namespace tally {

// The standard number form: a leading blank (or "-"), the shortest decimal of at most 7
// significant digits of the single-precision value without a leading zero before the point,
// and one trailing blank. Magnitudes that fixed notation can't hold in 7 digits use the
// exponent form ("1E+07", "1.234568E-08"). Examples: 89.5 -> " 89.5 ", 0.5 -> " .5 ",
// -3 -> "-3 ", 0 -> " 0 ".
std::string number_text(float value);

// The number form without its trailing blank (what a number is printed as inside a line).
std::string number_text_bare(float value);

// The grade value of a text: the decimal number at its start after leading blanks (optional
// sign, digits, optional point and fraction), parsed in 64-bit; 0 for a text that does not
// start with a number.
double grade_value(std::string_view text);

// The numeric value of a typed answer: like grade_value, but an exponent ("1e1", "2D3") is
// also taken.
double typed_value(std::string_view text);

// Print pictures of the reports ("###.##", "###.###", "##.###"): right-aligned, rounded to
// the picture's decimals. A number that does not fit is printed in full behind a "%".
std::string picture_text(float value, std::string_view picture);

}  // namespace tally
