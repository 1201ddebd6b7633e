// What a terminal sends, turned into PC keys.
#include "common/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tally {
namespace {

// Collects only the characters the decoder completes: for E2 95 90 the first two bytes give
// nothing and the third gives U+2550. Nothing is flushed at the end, so a sequence cut short there
// would simply be missing from the result.
std::vector<char32_t> decode_utf8(const std::string& bytes) {
  Utf8Decoder decoder;
  std::vector<char32_t> out;
  for (char b : bytes) {
    if (auto ch = decoder.feed(static_cast<std::uint8_t>(b))) out.push_back(*ch);
  }
  return out;
}

// Malformed bytes give no replacement character, and the decoder must recover at once: the byte
// that breaks a sequence off is itself read as a new start. The literals are split before a letter
// such as 'a' because it would otherwise count as another digit of the hex escape.
TEST(Utf8Decoder, WellFormedAndMalformedInput) {
  const struct {
    std::string bytes;
    std::vector<char32_t> expected;
  } cases[] = {
      {"Az", {'A', 'z'}},
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x95\x90", {0x2550}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xC0\x80\xC1\xBF", {}},              // overlong forms
      {"\xE0\x80\x80", {}},                  // overlong three-byte form
      {"\xED\xA0\x80", {}},                  // a surrogate
      {"\xF4\x90\x80\x80", {}},              // above U+10FFFF
      {"\x80\xBF" "a", {'a'}},               // stray continuation bytes
      {"\xC3" "a", {'a'}},                   // a sequence broken off by a plain character
      {"\xE2\x95" "\xC3\xA9", {0xE9}},       // ... or by the start of another
      {"\xFF\xFE" "b", {'b'}},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_utf8(c.bytes), c.expected) << c.bytes;
}

TEST(TerminalKeys, CursesKeysBecomePcCodes) {
  // ncurses hands out codes above KEY_MAX at run time for keys it has no constant for, so the
  // caller passes in those that mean Ctrl+End. KEY_MAX + 7 is in the set and maps to 117; KEY_MAX
  // + 8 is not and gives no key.
  const std::set<int> ctrl_end = {KEY_MAX + 7};
  const struct {
    int code;
    Key expected;
  } cases[] = {
      {KEY_F(1), function_key(1)}, {KEY_F(5), function_key(5)},  {KEY_F(10), function_key(10)},
      {KEY_F(11), extended_key(133)}, {KEY_F(12), extended_key(134)},
      {KEY_UP, extended_key(72)},  {KEY_DOWN, extended_key(80)}, {KEY_LEFT, extended_key(75)},
      {KEY_RIGHT, extended_key(77)}, {KEY_HOME, extended_key(71)}, {KEY_END, extended_key(79)},
      {KEY_DC, extended_key(83)},  {KEY_IC, extended_key(82)},   {KEY_PPAGE, extended_key(73)},
      {KEY_NPAGE, extended_key(81)}, {KEY_A1, keys::kHome},      {KEY_C1, keys::kEnd},
      {KEY_BACKSPACE, "\b"},       {KEY_ENTER, "\r"},            {KEY_MAX + 7, extended_key(117)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc_key_for_curses_key(c.code, ctrl_end), c.expected) << keyname(c.code);
  }
  for (int ignored : {KEY_F(13), KEY_F(49), KEY_MOUSE, KEY_RESIZE, KEY_SLEFT, KEY_MAX + 8}) {
    EXPECT_FALSE(pc_key_for_curses_key(ignored, ctrl_end).has_value()) << ignored;
  }
}

// Feeds the codes as one burst of input and ends it.
std::vector<Key> decode(TerminalKeyDecoder& decoder, const std::vector<int>& codes) {
  // The decoder comes from the caller, so whatever state it keeps carries over from one burst to
  // the next.
  std::vector<Key> out;
  for (int code : codes) {
    for (Key& key : decoder.feed(code)) out.push_back(key);
  }
  // An Esc at the end of the codes is still held back here; without this call it would never come
  // out as a key.
  for (Key& key : decoder.end_of_burst()) out.push_back(key);
  return out;
}

// Expected keys are PC character codes, not UTF-8: E2 95 94 is U+2554 and comes out as the single
// byte C9. A character the PC set lacks is dropped whole, and the typing behind it still arrives.
TEST(TerminalKeyDecoder, TypedCharactersAndControlKeys) {
  const struct {
    const char* what;
    std::vector<int> codes;
    std::vector<Key> expected;
  } cases[] = {
      {"pasted text", {'H', 'i', ' ', '2', '\r'}, {"H", "i", " ", "2", "\r"}},
      {"Enter sent as LF", {'\n'}, {"\r"}},
      {"Backspace sent as DEL", {0x7F}, {"\b"}},
      {"Ctrl+H", {0x08}, {"\b"}},
      {"Ctrl+A and Tab", {0x01, 0x09}, {"\x01", "\t"}},
      {"Ctrl+Space has no PC character", {0x00}, {}},
      {"e acute", {0xC3, 0xA9}, {"\x82"}},
      {"double corner", {0xE2, 0x95, 0x94}, {"\xC9"}},
      {"full block", {0xE2, 0x96, 0x88}, {"\xDB"}},
      {"euro sign is not a PC character", {0xE2, 0x82, 0xAC, 'z'}, {"z"}},
      {"emoji", {0xF0, 0x9F, 0x98, 0x80}, {}},
      // The glyphs of codes 13, 27, 8 and 9 are no Enter, Esc, Backspace or Tab.
      {"control glyphs",
       {0xE2, 0x99, 0xAA, 0xE2, 0x86, 0x90, 0xE2, 0x97, 0x98, 0xE2, 0x97, 0x8B, 'z'},
       {"z"}},
      {"house glyph", {0xE2, 0x8C, 0x82}, {"\x7f"}},
  };
  for (const auto& c : cases) {
    // A new decoder for each case keeps an unfinished sequence from leaking into the next one.
    TerminalKeyDecoder decoder;
    EXPECT_EQ(decode(decoder, c.codes), c.expected) << c.what;
  }
}

// In a locale that is not UTF-8 the terminal's character set is unknown: its bytes above 127
// are no keys, whatever they would spell in UTF-8, and everything else reads as before.
TEST(TerminalKeyDecoder, AsciiOnlyTerminalsDropEveryByteAbove127) {
  // Curses key codes are also above 127 but are not bytes, so F1 and Delete must still get
  // through. After Esc, the byte E9 is dropped together with the Esc, as an Alt combination is,
  // and only 'e' is left.
  const struct {
    const char* what;
    std::vector<int> codes;
    std::vector<Key> expected;
  } cases[] = {
      {"Latin-1 e acute between letters", {'a', 0xE9, 'b'}, {"a", "b"}},
      {"UTF-8 e acute", {0xC3, 0xA9, 'c'}, {"c"}},
      {"UTF-8 double corner", {0xE2, 0x95, 0x94}, {}},
      {"8-bit control bytes", {0x9B, 0x80, 0xFF, 'd'}, {"d"}},
      {"Alt with a byte above 127", {0x1B, 0xE9, 'e'}, {"e"}},
      {"control keys", {'\r', 0x7F, 0x09, 0x1B}, {"\r", "\b", "\t", keys::kEsc}},
      {"a known key", {KEY_F(1), 0xA0, KEY_DC}, {function_key(1), keys::kDelete}},
  };
  for (const auto& c : cases) {
    TerminalKeyDecoder decoder({}, TypedCharacters::kAsciiOnly);
    EXPECT_EQ(decode(decoder, c.codes), c.expected) << c.what;
  }
}

// What follows the Esc decides its meaning. A curses key or a second Esc leaves it a key of its
// own, while '[' or 'O' opens a sequence that is swallowed up to its final character: in Esc [ 1 ;
// 5 C the 'C' ends it, so 'a' is typed text. Any other character makes an Alt combination, which
// gives no key, and a two-byte character must be swallowed as a whole.
TEST(TerminalKeyDecoder, EscapeAloneOrStartingASequence) {
  const struct {
    const char* what;
    std::vector<int> codes;
    std::vector<Key> expected;
  } cases[] = {
      {"Esc", {0x1B}, {keys::kEsc}},
      {"Esc twice", {0x1B, 0x1B}, {keys::kEsc, keys::kEsc}},
      {"Esc then a known key", {0x1B, KEY_F(1)}, {keys::kEsc, function_key(1)}},
      {"unknown control sequence (Ctrl+Right)", {0x1B, '[', '1', ';', '5', 'C', 'a'}, {"a"}},
      {"unknown single shift", {0x1B, 'O', 'X', 'b'}, {"b"}},
      {"Alt+x", {0x1B, 'x', 'c'}, {"c"}},
      {"Alt with a character of two bytes", {0x1B, 0xC3, 0xA9, 'd'}, {"d"}},
      {"a control byte ends a sequence and counts", {0x1B, '[', '2', '\r'}, {"\r"}},
  };
  for (const auto& c : cases) {
    TerminalKeyDecoder decoder;
    EXPECT_EQ(decode(decoder, c.codes), c.expected) << c.what;
  }
}

TEST(TerminalKeyDecoder, BurstsEndAnEscapeAndAnUnfinishedSequence) {
  // One decoder serves all the steps below, so each also shows that the burst before it left
  // nothing behind.
  TerminalKeyDecoder decoder({KEY_MAX + 3});
  EXPECT_TRUE(decoder.feed(0x1B).empty()) << "an Esc waits for what may follow";
  EXPECT_EQ(decoder.end_of_burst(), std::vector<Key>{keys::kEsc});
  // The end of the burst drops the unfinished sequence without giving an Esc. If it were kept, the
  // 'A' of the next burst would complete Esc [ A and be lost.
  EXPECT_EQ(decode(decoder, {0x1B, '['}), std::vector<Key>{});
  EXPECT_EQ(decode(decoder, {'A'}), std::vector<Key>{"A"}) << "later typing is not swallowed";
  EXPECT_EQ(decode(decoder, {KEY_MAX + 3}), std::vector<Key>{keys::kCtrlEnd});
  // KEY_MOUSE has no PC key and is skipped without disturbing its neighbours.
  EXPECT_EQ(decode(decoder, {KEY_DC, KEY_MOUSE, KEY_F(10)}),
            (std::vector<Key>{keys::kDelete, function_key(10)}));
}

}  // namespace
}  // namespace tally
