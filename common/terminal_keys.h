#pragma once
// Turns what a terminal sends into PC keys: curses key codes of function and cursor keys,
// UTF-8 bytes of typed characters, and escape sequences the terminal database does not know
// (those, and Alt combinations, are dropped so that they never arrive as an Esc followed by
// stray characters).
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "common/keys.h"

namespace tally {

// Decodes UTF-8 one byte at a time. Malformed input is dropped; a byte that breaks off a
// sequence starts afresh.
class Utf8Decoder {
 public:
  // The character completed by this byte, if any.
  std::optional<char32_t> feed(std::uint8_t byte);
  bool in_sequence() const { return needed_ > 0; }
  void reset() { needed_ = 0; }

 private:
  std::optional<char32_t> start(std::uint8_t byte);

  char32_t value_ = 0;
  int needed_ = 0;  // continuation bytes still to come
  std::uint8_t low_ = 0x80, high_ = 0xBF;  // allowed range of the next continuation byte
};

// The PC key of a curses key code (KEY_F(1), KEY_UP, ...), or nullopt for keys the suite does
// not know. ctrl_end_codes are the codes found for Ctrl+End when the terminal was opened.
std::optional<Key> pc_key_for_curses_key(int code, const std::set<int>& ctrl_end_codes);

// The PC key of a typed character: control codes as the PC gives them (Enter 13,
// Backspace 8, Tab 9), other characters as their PC byte; nullopt when the PC has none, and
// for the glyphs of the control codes, which only control keys may give.
std::optional<Key> pc_key_for_character(char32_t ch);

// How the terminal sends typed characters: in UTF-8, or in the unknown character set of a
// locale that is not UTF-8, where a byte above 127 is no key (only ASCII is taken).
enum class TypedCharacters { kUtf8, kAsciiOnly };

// Decodes the stream of codes that curses delivers (wgetch: bytes 0-255 and key codes above).
class TerminalKeyDecoder {
 public:
  explicit TerminalKeyDecoder(std::set<int> ctrl_end_codes = {},
                              TypedCharacters typed = TypedCharacters::kUtf8)
      : ctrl_end_(std::move(ctrl_end_codes)), typed_(typed) {}

  // The keys completed by one code.
  std::vector<Key> feed(int code);
  // Nothing more is waiting to be read: an Esc on hold was the Esc key itself, and an
  // unfinished escape sequence is given up.
  std::vector<Key> end_of_burst();

 private:
  enum class State { kNormal, kEscape, kControlSequence, kSingleShift };
  void feed_character_byte(std::uint8_t byte, std::vector<Key>& out);

  std::set<int> ctrl_end_;
  TypedCharacters typed_;
  State state_ = State::kNormal;
  Utf8Decoder utf8_;
  bool drop_character_ = false;  // the character being decoded came with Alt
};

}  // namespace tally
