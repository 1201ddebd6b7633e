/*
 * Models the text screen in memory: printing changes only the cells and the cursor, and nothing
 * reaches the backend until refresh. Both key reads refresh first, so the user sees what was
 * printed before the program waits. Line input is built on read_key, so an armed key leaves it by
 * exception and the text typed so far is lost.
 */
#include "common/console.h"

#include <algorithm>

namespace tally {

Console::Console(ConsoleBackend& backend) : backend_(backend) { cls(); }

void Console::color(int fg, int bg) {
  foreground(fg);
  background(bg);
}

void Console::color(int fg, int bg, int border) {
  color(fg, bg);
  border_ = border & 7;
}

// The mask keeps bit 4, the blink flag: 31 stays 31, while 32 becomes 0.
void Console::foreground(int fg) { fg_ = fg & 31; }
void Console::background(int bg) { bg_ = bg & 7; }

void Console::cls() {
  // Blanks drop the blink flag: with foreground 31 they are stored with foreground 15.
  const Cell blank{' ', make_attr(fg_ & 15, bg_)};
  for (auto& line : cells_) line.fill(blank);
  row_ = 1;
  col_ = 1;
}

void Console::locate(int row, int col) {
  row_ = std::clamp(row, 1, kScreenRows);
  col_ = std::clamp(col, 1, kScreenCols);
}

void Console::scroll_up() {
  // Rows 1-24 move up; row 25 (the key legend line) stays where it is.
  for (int r = 0; r < kScreenRows - 2; ++r) cells_[r] = cells_[r + 1];
  cells_[kScreenRows - 2].fill(Cell{' ', make_attr(fg_ & 15, bg_)});
}

void Console::new_line() {
  col_ = 1;
  if (row_ >= kScreenRows - 1) {
    scroll_up();
    row_ = kScreenRows - 1;
  } else {
    ++row_;
  }
}

void Console::put(std::uint8_t ch) {
  // The wrap waits for the next byte. After column 80 is written col_ is 81, so row 24 can be
  // filled to its end without scrolling; one more byte would scroll.
  if (col_ > kScreenCols) new_line();
  cells_[row_ - 1][col_ - 1] = Cell{ch, make_attr(fg_, bg_)};
  ++col_;
}

void Console::print(std::string_view text) {
  for (char c : text) put(static_cast<std::uint8_t>(c));
  // The cursor rests after the text; a full row moves it to the next line on the next put.
}

void Console::print_at(int row, int col, std::string_view text) {
  locate(row, col);
  print(text);
}

void Console::print_line_at(int row, int col, std::string_view text) {
  print_at(row, col, text);
  new_line();
}

std::string Console::row_text(int row) const {
  std::string text;
  for (const Cell& c : cells_[row - 1]) text.push_back(static_cast<char>(c.ch));
  return text;
}

void Console::check_trap(const Key& key) {
  // The key has already been taken from the backend, so the exception is its only carrier.
  if (armed_.count(key)) throw TrappedKey{key};
}

std::optional<Key> Console::poll_key() {
  refresh();
  std::optional<Key> key = backend_.next_key(false);
  if (key) check_trap(*key);
  return key;
}

Key Console::read_key() {
  refresh();
  std::optional<Key> key;
  while (!key) key = backend_.next_key(true);
  check_trap(*key);
  return *key;
}

void Console::flush_keys() {
  if (armed_.empty()) {
    backend_.discard_typeahead();
  } else {
    backend_.discard_typeahead_except(armed_);
  }
}

std::string Console::read_line(std::size_t max_length) {
  if (col_ > kScreenCols) new_line();  // the text before the field filled its row
  const int start_row = row_, start_col = col_;
  // One column is left for the cursor. A field starting at column 70 holds at most 10 characters,
  // in columns 70 to 79, so the redraw never wraps or scrolls.
  const std::size_t room = static_cast<std::size_t>(kScreenCols - start_col);
  const std::size_t limit = std::min(max_length, room);
  std::string line;
  auto redraw = [&](std::size_t old_length) {
    locate(start_row, start_col);
    print(line);
    // Blanks what a shorter line leaves behind: Backspace from 5 characters to 4 prints one space,
    // Esc prints five.
    for (std::size_t i = line.size(); i < old_length; ++i) print(" ");
    locate(start_row, start_col + static_cast<int>(line.size()));
  };
  for (;;) {
    const Key key = read_key();
    if (key == keys::kEnter) break;
    const std::size_t old_length = line.size();
    if (key == keys::kBackspace) {
      if (!line.empty()) line.pop_back();
    } else if (key == keys::kEsc) {
      line.clear();
    } else if (key.size() == 1 && static_cast<std::uint8_t>(key[0]) >= 32 && line.size() < limit) {
      line += key;
    } else {
      continue;  // keys with no character, control keys and typing past the field are ignored
    }
    redraw(old_length);
  }
  locate(start_row, start_col + static_cast<int>(line.size()));
  new_line();
  return line;
}

void Console::arm_traps(const std::set<Key>& keys) {
  // The new set replaces the earlier one; keys armed before and absent from it become ordinary
  // again.
  armed_ = keys;
  backend_.discard_typeahead_of(keys);
}

void Console::disarm_traps() { armed_.clear(); }

void Console::beep() { backend_.beep(); }
void Console::tone() { backend_.tone(); }
void Console::refresh() { backend_.present(cells_, row_, col_, border_); }
void Console::suspend() { backend_.suspend(); }

}  // namespace tally
