#pragma once
// The 80x25 PC text screen and the keyboard. Console holds the cells (a PC character byte
// and a colour attribute each), the cursor and the colours, and implements the PC
// behaviour the screens rely on (wrap past column 80, scrolling on a line end at the bottom,
// typed-line input, trapped keys). A backend shows the cells and delivers keys: the real
// terminal (terminal_backend.h) or a scripted one for tests (headless_backend.h).
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "common/keys.h"

namespace tally {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// Attribute byte as on the PC: bits 0-3 foreground, 4-6 background, 7 blink.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};
inline std::uint8_t make_attr(int fg, int bg) {
  return static_cast<std::uint8_t>((fg & 15) | ((bg & 7) << 4) | ((fg & 16) ? 0x80 : 0));
}

using ScreenCells = std::array<std::array<Cell, kScreenCols>, kScreenRows>;

// Thrown by any key read when an armed key is pressed: the running operation is abandoned
// and the program's dispatcher takes the key.
struct TrappedKey {
  Key key;
};

// Thrown when no more input can ever arrive (closed terminal, or a test script that ran out).
struct InputEnded {};

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;
  // Shows the screen; called before every key wait and by Console::refresh.
  virtual void present(const ScreenCells& cells, int cursor_row, int cursor_col, int border) = 0;
  // The next key; with wait false returns nullopt at once when none has been typed.
  // Throws InputEnded when input is gone for good.
  virtual std::optional<Key> next_key(bool wait) = 0;
  // Drops the keys typed ahead that have not been read yet.
  virtual void discard_typeahead() = 0;
  // Drops only those typed-ahead keys that are in the set, keeping the others in order.
  virtual void discard_typeahead_of(const std::set<Key>& keys) = 0;
  // Drops the typed-ahead keys that are not in the set, keeping those that are in order.
  // Armed keys are events rather than typed text, so emptying the type-ahead must not lose
  // them.
  virtual void discard_typeahead_except(const std::set<Key>& keep) = 0;
  virtual void beep() = 0;
  virtual void tone() = 0;
  // Gives the terminal back (before another program replaces this one).
  virtual void suspend() {}
};

class Console {
 public:
  explicit Console(ConsoleBackend& backend);

  // Colours. fg 0-15, +16 blinks; bg 0-7. Out-of-range values are folded into range.
  void color(int fg, int bg);
  void color(int fg, int bg, int border);
  void foreground(int fg);
  void background(int bg);
  int fg() const { return fg_; }
  int bg() const { return bg_; }
  int border() const { return border_; }

  void cls();  // whole screen in the current background, cursor to row 1, column 1
  void locate(int row, int col);  // 1-based; out-of-range values are clamped
  int row() const { return row_; }
  int col() const { return col_; }

  // Writes bytes at the cursor in the current colours. Text that runs past column 80 goes on
  // at column 1 of the next row; a control byte is shown as its PC glyph.
  void print(std::string_view text);
  // Ends the line: next row, column 1. On row 24 or 25 rows 1-24 scroll up one row instead.
  void new_line();
  void print_at(int row, int col, std::string_view text);
  void print_line_at(int row, int col, std::string_view text);  // print_at, then new_line

  const ScreenCells& cells() const { return cells_; }
  const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
  std::uint8_t char_at(int row, int col) const { return cell(row, col).ch; }
  std::string row_text(int row) const;  // the 80 character bytes of a row

  // Keys. Each read first shows the screen. An armed key throws TrappedKey.
  std::optional<Key> poll_key();
  Key read_key();
  // Empties the type-ahead; presses of armed keys stay and are thrown by the next read.
  void flush_keys();
  // Typed-line input at the cursor with echo and Backspace; Enter ends it. The line stays
  // inside the row (at most up to column 79, and at most max_length bytes). A cursor left
  // past column 80 by the text before it starts the field at the next line.
  std::string read_line(std::size_t max_length = kScreenCols);

  void arm_traps(const std::set<Key>& keys);  // drops armed keys already typed ahead
  void disarm_traps();
  const std::set<Key>& armed() const { return armed_; }

  void beep();
  void tone();
  void refresh();
  void suspend();

 private:
  void put(std::uint8_t ch);
  void scroll_up();
  void check_trap(const Key& key);

  ConsoleBackend& backend_;
  ScreenCells cells_{};
  int row_ = 1, col_ = 1;
  int fg_ = 7, bg_ = 0, border_ = 0;
  std::set<Key> armed_;
};

}  // namespace tally
