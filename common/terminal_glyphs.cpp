#include "common/terminal_glyphs.h"

#include <algorithm>
#include <cctype>

namespace tally {
namespace {

// Codes 0-31 (the glyphs the PC shows for the control codes). "\?" is a "?" that cannot start
// a trigraph.
constexpr std::string_view kLowGlyphs = " \?\?\?\?\?\?*\?o\?\?\?\?\?*"  // 0
                                        "><|!\?\?-|^v><\?-^v";    // 16
constexpr char kHouseGlyph = '?';                                 // code 127

// Codes 128-255; 176-223 are the letters of line pieces, all others ASCII characters.
constexpr std::string_view kHighGlyphs = "CueaaaaceeeiiiAA"       // 128
                                         "EaAooouuyOUcLYPf"       // 144
                                         "aiounNao\?--\?\?!<>"    // 160
                                         "aaaxuuukkuxkjjjk"       // 176: shades, box pieces
                                         "mvwtqnttmlvwtqnv"       // 192
                                         "vwwmmllnnjl00000"       // 208: box pieces, blocks
                                         "asGpSsutF\?Od\?fe\?"    // 224
                                         "=+><\?\?/~o..\?n2# ";   // 240
constexpr int kFirstLinePiece = 176, kLastLinePiece = 223;
static_assert(kLowGlyphs.size() == 32 && kHighGlyphs.size() == 128);

}  // namespace

PlainGlyph plain_glyph(std::uint8_t code) {
  if (code < 32) return {false, kLowGlyphs[code]};
  if (code < 127) return {false, static_cast<char>(code)};
  if (code == 127) return {false, kHouseGlyph};
  const bool line_piece = code >= kFirstLinePiece && code <= kLastLinePiece;
  return {line_piece, kHighGlyphs[code - 128]};
}

bool locale_name_is_utf8(std::string_view name) {
  // The codeset follows the dot ("en_US.UTF-8"); a name without one may be a codeset itself.
  const std::size_t dot = name.find('.');
  std::string_view codeset = dot == std::string_view::npos ? name : name.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));  // "sr_RS.UTF-8@latin"
  const auto same = [](std::string_view a, std::string_view lower_case) {
    return std::equal(a.begin(), a.end(), lower_case.begin(), lower_case.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) == y;
    });
  };
  return same(codeset, "utf-8") || same(codeset, "utf8");
}

}  // namespace tally
