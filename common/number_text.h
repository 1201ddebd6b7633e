#pragma once
// Numbers as the data files and screens write them, and the values of number texts.
#include <string>
#include <string_view>

namespace tally {

// The standard number form: a leading blank (or "-"), the single-precision value rounded to
// 7 significant digits (halves away from zero) without trailing zeros and without a leading
// zero before the point, and one trailing blank. Examples: 89.5 -> " 89.5 ", 0.5 -> " .5 ",
// -3 -> "-3 ", 0 -> " 0 ", 250/3 -> " 83.33334 ".
// Fixed notation is used while it needs at most 7 digits, the zeros between the point and
// the first significant digit included: 9999999 -> " 9999999 ", .0000001 -> " .0000001 ".
// Beyond that the exponent form: 1E7 -> " 1E+07 ", 12345678 -> " 1.234568E+07 ",
// 1E-8 -> " 1E-08 ", 1/300 -> " 3.333333E-03 ". An infinity is written as the largest
// single-precision value and a NaN as 0, so every written number reads back.
std::string number_text(float value);

// The number form without its trailing blank (what a number is printed as inside a line).
std::string number_text_bare(float value);

// The grade value of a text: the decimal number at its start after leading blanks (optional
// sign, digits, optional point and fraction), parsed in 64-bit; 0 for a text that does not
// start with a number. A magnitude beyond the single-precision range gives the largest
// single-precision value, so the value always converts to a float safely.
double grade_value(std::string_view text);

// The numeric value of a typed answer or a number item: like grade_value, but an exponent
// ("1e1", "1E+07", "2D3") is also taken.
double typed_value(std::string_view text);

// A number used as a whole number (a colour, a code): rounded to the nearest whole number,
// halves away from zero, and held to the range of a PC BASIC integer (-32768 to 32767).
int as_whole(double value);

// Print pictures of the reports ("###.##", "###.###", "##.###"): right-aligned in the
// picture's width, rounded (halves away from zero) to its decimals, with a "0" before the
// point when the value is below 1 and an integer place is free. A number that does not fit
// is printed in full, with the picture's decimals, behind a "%": 100 in "##.###" gives
// "%100.000".
std::string picture_text(float value, std::string_view picture);

}  // namespace tally
