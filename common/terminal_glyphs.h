#pragma once
// What a terminal whose locale is not UTF-8 is sent for each PC character: box pieces, blocks
// and shades as pieces of the terminal's own line-drawing set, every other character as one
// ASCII character, so that no byte above 127 reaches such a terminal.
#include <cstdint>
#include <string_view>

namespace tally {

// The pieces of the line-drawing set, by the letters that curses and VT100-like terminals give
// them (curses' ACS_ULCORNER is the piece of letter 'l'). Where a terminal lacks a piece,
// curses shows an ASCII form of it.
namespace line_piece {
inline constexpr char kUpperLeftCorner = 'l';   // ACS_ULCORNER
inline constexpr char kUpperRightCorner = 'k';  // ACS_URCORNER
inline constexpr char kLowerLeftCorner = 'm';   // ACS_LLCORNER
inline constexpr char kLowerRightCorner = 'j';  // ACS_LRCORNER
inline constexpr char kLeftTee = 't';           // ACS_LTEE, lines up, down and right
inline constexpr char kRightTee = 'u';          // ACS_RTEE, lines up, down and left
inline constexpr char kBottomTee = 'v';         // ACS_BTEE, lines left, right and up
inline constexpr char kTopTee = 'w';            // ACS_TTEE, lines left, right and down
inline constexpr char kPlus = 'n';              // ACS_PLUS
inline constexpr char kHorizontalLine = 'q';    // ACS_HLINE
inline constexpr char kVerticalLine = 'x';      // ACS_VLINE
inline constexpr char kCheckerBoard = 'a';      // ACS_CKBOARD
inline constexpr char kBlock = '0';             // ACS_BLOCK
}  // namespace line_piece

struct PlainGlyph {
  bool line_drawing = false;  // ch is the letter of a line_piece, else an ASCII character
  char ch = ' ';
  bool operator==(const PlainGlyph&) const = default;
};

// The glyph of a PC code. Single and double box pieces become the line piece of the same
// shape; the three shades the checker board; the full and half blocks the block. Letters with
// accents become their base letter, arrows and pointers < > ^ v, a few symbols their ASCII
// look-alike, code 0 and 255 a blank, and everything else "?".
PlainGlyph plain_glyph(std::uint8_t code);

// Whether a locale name such as "en_US.UTF-8", "de_DE.utf8" or "UTF-8" names the UTF-8 codeset.
bool locale_name_is_utf8(std::string_view name);

}  // namespace tally
