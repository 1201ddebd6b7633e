// The PC character set and its Unicode forms.
#include "common/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>

namespace tally {
namespace {

// A set insert reports false for a repeat, so 256 successful inserts prove that no two codes share
// a character; without that, the way back could not return the right code for both.
TEST(Cp437, EveryCodeHasItsOwnCharacterAndComesBack) {
  std::set<char32_t> seen;
  for (int code = 0; code < 256; ++code) {
    const char32_t ch = cp437_to_unicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(seen.insert(ch).second) << "code " << code << " shares its character";
    const auto back = unicode_to_cp437(ch);
    // Must stop the test here, since the next line dereferences the optional.
    ASSERT_TRUE(back.has_value()) << "code " << code;
    EXPECT_EQ(*back, code);
  }
}

// Codes below 32 stand for their screen glyphs, not control actions: 13 gives the note U+266A
// rather than a carriage return. Code 0 is the exception and stays U+0000.
TEST(Cp437, GlyphsOfControlCodesBoxesAndBlocks) {
  const struct {
    int code;
    char32_t ch;
  } cases[] = {
      {0, 0x0000},   {1, 0x263A},   {7, 0x2022},   {13, 0x266A},  {24, 0x2191}, {25, 0x2193},
      {26, 0x2192},  {27, 0x2190},  {31, 0x25BC},  {'A', 'A'},    {127, 0x2302}, {176, 0x2591},
      {186, 0x2551}, {187, 0x2557}, {188, 0x255D}, {200, 0x255A}, {201, 0x2554}, {203, 0x2566},
      {204, 0x2560}, {205, 0x2550}, {219, 0x2588}, {225, 0x00DF}, {255, 0x00A0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(c.code)), c.ch) << "code " << c.code;
  }
}

// Limited to 128-255 because system converters usually pass lower codes through as ASCII and
// control characters, where this table has glyphs for 1-31 and 127.
TEST(Cp437, UpperHalfAgreesWithTheSystemCharacterSetTables) {
  iconv_t convert = iconv_open("UTF-32LE", "CP437");
  if (convert == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP437 converter here";
  for (int code = 128; code < 256; ++code) {
    char in = static_cast<char>(code);
    unsigned char out[4] = {};
    // iconv advances both pointers and reduces both counts, so they are set up afresh for each
    // code.
    char* in_ptr = &in;
    char* out_ptr = reinterpret_cast<char*>(out);
    std::size_t in_left = 1, out_left = sizeof out;
    ASSERT_NE(iconv(convert, &in_ptr, &in_left, &out_ptr, &out_left), static_cast<std::size_t>(-1));
    // The bytes come lowest first: code 225 yields DF 00 00 00, giving 0x00DF. Naming the byte
    // order in "UTF-32LE" also keeps a byte order mark out of the four-byte buffer.
    const char32_t expected = out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t{out[3]} << 24);
    EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(code)), expected) << "code " << code;
  }
  iconv_close(convert);
}

TEST(Cp437, CharactersOutsideTheSetHaveNoCode) {
  // The last value lies just past the end of Unicode (0x10FFFF), so the lookup must also cope with
  // numbers that are no character at all.
  for (char32_t ch : {char32_t{0x20AC}, char32_t{0x00C0}, char32_t{0x4E2D}, char32_t{0x1F600},
                      char32_t{0xFFFD}, char32_t{0x110000}}) {
    EXPECT_FALSE(unicode_to_cp437(ch).has_value()) << std::hex << static_cast<unsigned>(ch);
  }
}

TEST(Cp437, Utf8FormDecodesToEveryCodesCharacter) {
  std::string pc_text;
  for (int code = 0; code < 256; ++code) pc_text += static_cast<char>(code);
  std::string utf8 = cp437_to_utf8(pc_text);

  iconv_t convert = iconv_open("UTF-32LE", "UTF-8");
  ASSERT_NE(convert, reinterpret_cast<iconv_t>(-1));
  // Room for exactly one character per code: a longer result makes iconv fail, and a shorter one
  // leaves out_left above zero.
  std::u32string decoded(256, U'?');
  char* in_ptr = utf8.data();
  char* out_ptr = reinterpret_cast<char*>(decoded.data());
  std::size_t in_left = utf8.size(), out_left = decoded.size() * sizeof(char32_t);
  ASSERT_NE(iconv(convert, &in_ptr, &in_left, &out_ptr, &out_left), static_cast<std::size_t>(-1));
  iconv_close(convert);
  EXPECT_EQ(in_left, 0u);
  EXPECT_EQ(out_left, 0u);
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(decoded[code], cp437_to_unicode(static_cast<std::uint8_t>(code))) << "code " << code;
  }
}

// One character for each UTF-8 length from one to four bytes; the four-byte one is outside the PC
// set, so cp437_to_utf8 would not reach it.
TEST(Cp437, Utf8OfEachLength) {
  const struct {
    char32_t ch;
    std::string utf8;
  } cases[] = {{U'A', "A"}, {0x00FC, "\xC3\xBC"}, {0x2554, "\xE2\x95\x94"},
               {0x1F600, "\xF0\x9F\x98\x80"}};
  for (const auto& c : cases) {
    // Starting with text already in the string shows that append_utf8 adds to it rather than
    // replacing it.
    std::string out = "x";
    append_utf8(out, c.ch);
    EXPECT_EQ(out, "x" + c.utf8) << std::hex << static_cast<unsigned>(c.ch);
  }
}

}  // namespace
}  // namespace tally
