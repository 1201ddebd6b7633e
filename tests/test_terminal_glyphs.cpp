// What a terminal without UTF-8 is sent for each PC character.
#include "common/terminal_glyphs.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cctype>
#include <clocale>
#include <set>
#include <string>
#include <vector>

namespace tally {
namespace {

TEST(PlainGlyphs, EveryCodeGivesOnePrintableAsciiByteAndAsciiStaysItself) {
  for (int code = 0; code < 256; ++code) {
    const PlainGlyph glyph = plain_glyph(static_cast<std::uint8_t>(code));
    // The range holds for line pieces too, where ch names a piece and line_drawing is set. Code
    // 127 must also land in it, so it cannot stay itself.
    EXPECT_GE(glyph.ch, 32) << "code " << code;
    EXPECT_LE(glyph.ch, 126) << "code " << code;
    if (code >= 32 && code <= 126) {
      EXPECT_EQ(glyph, (PlainGlyph{false, static_cast<char>(code)})) << "code " << code;
    }
  }
}

// Shape alone decides the piece, not the number of strokes: 218 (single) and 201 (double) both
// become kUpperLeftCorner. The half blocks 220 to 223 share kBlock with the full block 219.
TEST(PlainGlyphs, BoxPiecesBlocksAndShadesTakeTheLinePieceOfTheirShape) {
  using namespace line_piece;
  const struct {
    char piece;
    std::vector<int> codes;  // single lines, double lines, then the mixed forms
  } cases[] = {
      {kUpperLeftCorner, {218, 201, 213, 214}},   {kUpperRightCorner, {191, 187, 184, 183}},
      {kLowerLeftCorner, {192, 200, 212, 211}},   {kLowerRightCorner, {217, 188, 190, 189}},
      {kLeftTee, {195, 204, 198, 199}},           {kRightTee, {180, 185, 181, 182}},
      {kBottomTee, {193, 202, 207, 208}},         {kTopTee, {194, 203, 209, 210}},
      {kPlus, {197, 206, 216, 215}},              {kHorizontalLine, {196, 205}},
      {kVerticalLine, {179, 186}},                {kCheckerBoard, {176, 177, 178}},
      {kBlock, {219, 220, 221, 222, 223}},
  };
  // Collects the codes the table has claimed, which together are the whole range 176 to 223. The
  // last loop then checks that no code outside it is flagged as line drawing.
  std::set<int> pieces;
  for (const auto& c : cases) {
    for (int code : c.codes) {
      EXPECT_EQ(plain_glyph(static_cast<std::uint8_t>(code)), (PlainGlyph{true, c.piece}))
          << "code " << code;
      pieces.insert(code);
    }
  }
  for (int code = 0; code < 256; ++code) {
    if (pieces.count(code) == 0) {
      EXPECT_FALSE(plain_glyph(static_cast<std::uint8_t>(code)).line_drawing) << "code " << code;
    }
  }
}

TEST(PlainGlyphs, OtherGlyphsBecomeAsciiStandIns) {
  const struct {
    int code;
    char ch;
  } cases[] = {
      {0, ' '},   {1, '?'},   {7, '*'},   {13, '?'},  {16, '>'},  {17, '<'},  {24, '^'},
      {25, 'v'},  {26, '>'},  {27, '<'},  {30, '^'},  {31, 'v'},  {127, '?'}, {128, 'C'},
      {130, 'e'}, {142, 'A'}, {145, 'a'}, {153, 'O'}, {154, 'U'}, {156, 'L'}, {164, 'n'},
      {165, 'N'}, {168, '?'}, {171, '?'}, {174, '<'}, {175, '>'}, {224, 'a'}, {225, 's'},
      {236, '?'}, {241, '+'}, {242, '>'}, {243, '<'}, {248, 'o'}, {254, '#'}, {255, ' '},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plain_glyph(static_cast<std::uint8_t>(c.code)), (PlainGlyph{false, c.ch}))
        << "code " << c.code;
  }
}

// Where the system transliterates a PC character to a single ASCII letter, the stand-in is
// that letter (the accented letters and the micro sign).
TEST(PlainGlyphs, LettersAgreeWithTheSystemTransliteration) {
  // Copied into a string because the buffer setlocale returns may be overwritten by the next call,
  // and the name is needed to restore the locale on the ways out below.
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  // The transliteration of iconv depends on LC_CTYPE; in the plain "C" locale glibc may give '?'
  // where a letter is expected.
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale here";
  iconv_t convert = iconv_open("ASCII//TRANSLIT", "CP437");
  if (convert == reinterpret_cast<iconv_t>(-1)) {
    // GTEST_SKIP returns from the test, so the locale has to be put back first or later tests
    // would run under C.UTF-8.
    std::setlocale(LC_CTYPE, previous.c_str());
    GTEST_SKIP() << "no CP437 converter here";
  }
  int letters = 0;
  for (int code = 128; code < 256; ++code) {
    char in = static_cast<char>(code);
    char out[8] = {};
    // iconv moves these pointers and lowers the counts as it works, so they are set up afresh for
    // each code.
    char* in_ptr = &in;
    char* out_ptr = out;
    std::size_t in_left = 1, out_left = sizeof out - 1;
    // A call without buffers puts the converter back in its initial state, so one code's
    // conversion cannot affect the next.
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
    if (iconv(convert, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
      continue;
    }
    const std::string ascii(out, out_ptr);
    if (ascii.size() != 1 || !std::isalpha(static_cast<unsigned char>(ascii[0]))) continue;
    ++letters;
    EXPECT_EQ(plain_glyph(static_cast<std::uint8_t>(code)).ch, ascii[0]) << "code " << code;
  }
  iconv_close(convert);
  std::setlocale(LC_CTYPE, previous.c_str());
  if (letters == 0) GTEST_SKIP() << "the system transliterates no PC letter";
}

// The codeset is what follows the dot, up to any '@', or the whole name if it is just "UTF-8". It
// is matched whole and without regard to case, so "UTF-8x" and "UTF-16" fail although they begin
// alike.
TEST(LocaleNames, OnlyTheUtf8CodesetCounts) {
  const struct {
    const char* name;
    bool utf8;
  } cases[] = {
      {"en_US.UTF-8", true},        {"de_DE.utf8", true},         {"C.UTF-8", true},
      {"sr_RS.UTF-8@latin", true},  {"UTF-8", true},              {"fr_FR.Utf8", true},
      {"C", false},                 {"POSIX", false},             {"", false},
      {"de_DE.ISO-8859-1", false},  {"de_DE@euro", false},        {"en_US.UTF-16", false},
      {"ja_JP.eucJP", false},       {"en_US.UTF-8x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(locale_name_is_utf8(c.name), c.utf8) << c.name;
}

}  // namespace
}  // namespace tally
