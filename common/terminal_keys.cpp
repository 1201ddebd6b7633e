#include "common/terminal_keys.h"

#include <curses.h>

#include "common/cp437.h"

namespace tally {

std::optional<char32_t> Utf8Decoder::start(std::uint8_t byte) {
  needed_ = 0;
  low_ = 0x80;
  high_ = 0xBF;
  if (byte < 0x80) return byte;
  if (byte >= 0xC2 && byte <= 0xDF) {
    needed_ = 1;
    value_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    needed_ = 2;
    value_ = byte & 0x0F;
    if (byte == 0xE0) low_ = 0xA0;   // no overlong forms
    if (byte == 0xED) high_ = 0x9F;  // no surrogates
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    needed_ = 3;
    value_ = byte & 0x07;
    if (byte == 0xF0) low_ = 0x90;
    if (byte == 0xF4) high_ = 0x8F;  // nothing above U+10FFFF
  }
  return std::nullopt;  // a lead byte, or a byte that cannot start a character
}

std::optional<char32_t> Utf8Decoder::feed(std::uint8_t byte) {
  if (needed_ == 0) return start(byte);
  if (byte < low_ || byte > high_) return start(byte);
  value_ = (value_ << 6) | (byte & 0x3F);
  low_ = 0x80;
  high_ = 0xBF;
  if (--needed_ > 0) return std::nullopt;
  return value_;
}

std::optional<Key> pc_key_for_curses_key(int code, const std::set<int>& ctrl_end_codes) {
  if (ctrl_end_codes.count(code)) return keys::kCtrlEnd;
  if (code >= KEY_F(1) && code <= KEY_F(10)) return function_key(code - KEY_F(0));
  switch (code) {
    case KEY_F(11): return extended_key(133);
    case KEY_F(12): return extended_key(134);
    case KEY_UP: return keys::kUp;
    case KEY_DOWN: return keys::kDown;
    case KEY_LEFT: return keys::kLeft;
    case KEY_RIGHT: return keys::kRight;
    case KEY_HOME: case KEY_A1: return keys::kHome;
    case KEY_END: case KEY_C1: return keys::kEnd;
    case KEY_PPAGE: case KEY_A3: return keys::kPageUp;
    case KEY_NPAGE: case KEY_C3: return keys::kPageDown;
    case KEY_B2: return extended_key(76);  // keypad centre
    case KEY_IC: return keys::kInsert;
    case KEY_DC: return keys::kDelete;
    case KEY_BTAB: return extended_key(15);  // Shift+Tab
    case KEY_BACKSPACE: return keys::kBackspace;
    case KEY_ENTER: return keys::kEnter;
    default: return std::nullopt;  // other function keys, mouse, Shift/Alt variants
  }
}

std::optional<Key> pc_key_for_character(char32_t ch) {
  if (ch == 0) return std::nullopt;                   // Ctrl+Space: no PC character
  if (ch == '\n' || ch == '\r') return keys::kEnter;  // Enter, whether sent as CR or LF
  if (ch == 0x7F) return keys::kBackspace;            // what most terminals send for Backspace
  if (ch < 0x80) return Key(1, static_cast<char>(ch));
  const auto code = unicode_to_cp437(ch);
  // The glyphs the PC shows for codes 0-31 (U+266A is 13, U+2190 27) are no keys: typed or
  // pasted, they must not act as Enter, Esc or Backspace.
  if (!code || *code < 32) return std::nullopt;
  return Key(1, static_cast<char>(*code));
}

void TerminalKeyDecoder::feed_character_byte(std::uint8_t byte, std::vector<Key>& out) {
  if (typed_ == TypedCharacters::kAsciiOnly) {
    if (byte >= 0x80) return;
    if (auto key = pc_key_for_character(byte)) out.push_back(*key);
    return;
  }
  const std::optional<char32_t> ch = utf8_.feed(byte);
  const bool drop = drop_character_;
  if (!utf8_.in_sequence()) drop_character_ = false;
  if (!ch || drop) return;
  if (auto key = pc_key_for_character(*ch)) out.push_back(*key);
}

std::vector<Key> TerminalKeyDecoder::feed(int code) {
  std::vector<Key> out;
  if (code < 0) return out;
  if (code > 0xFF) {  // a key the terminal database knows
    if (state_ == State::kEscape) out.push_back(keys::kEsc);
    state_ = State::kNormal;
    if (auto key = pc_key_for_curses_key(code, ctrl_end_)) out.push_back(*key);
    return out;
  }
  const auto byte = static_cast<std::uint8_t>(code);
  switch (state_) {
    case State::kEscape:
      if (byte == 0x1B) {  // Esc twice: the first one was a key of its own
        out.push_back(keys::kEsc);
        return out;
      }
      if (byte == '[') {
        state_ = State::kControlSequence;
      } else if (byte == 'O') {
        state_ = State::kSingleShift;
      } else {  // Alt with a key: dropped, with every byte of its character
        state_ = State::kNormal;
        if (byte >= 0x80) {
          drop_character_ = true;
          feed_character_byte(byte, out);
        }
      }
      return out;
    case State::kControlSequence:
      if (byte >= 0x20 && byte <= 0x3F) return out;  // parameters and intermediates
      state_ = State::kNormal;
      if (byte >= 0x40 && byte <= 0x7E) return out;  // the final byte
      break;  // anything else ends the sequence and counts by itself
    case State::kSingleShift:
      state_ = State::kNormal;
      if (byte >= 0x40 && byte <= 0x7E) return out;
      break;
    case State::kNormal:
      break;
  }
  if (byte == 0x1B) {
    state_ = State::kEscape;  // held until we know whether a sequence follows
    utf8_.reset();
    drop_character_ = false;
    return out;
  }
  feed_character_byte(byte, out);
  return out;
}

std::vector<Key> TerminalKeyDecoder::end_of_burst() {
  std::vector<Key> out;
  if (state_ == State::kEscape) out.push_back(keys::kEsc);
  state_ = State::kNormal;
  return out;
}

}  // namespace tally
