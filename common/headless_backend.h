#pragma once
// A console backend for tests: keys come from a script, the screen is kept in memory.
#include <deque>
#include <string_view>

#include "common/console.h"

namespace tally {

class HeadlessBackend : public ConsoleBackend {
 public:
  // Keys that are "typed" one at a time, each when the program next looks for a key.
  void script(const Key& key) { script_.push_back(key); }
  void script_text(std::string_view text);  // one key per byte ("\r" is Enter)
  // Keys already waiting in the type-ahead buffer; a flush drops them.
  void type_ahead(const Key& key) { typeahead_.push_back(key); }

  void present(const ScreenCells& cells, int cursor_row, int cursor_col, int border) override;
  std::optional<Key> next_key(bool wait) override;
  void discard_typeahead() override { typeahead_.clear(); }
  void discard_typeahead_of(const std::set<Key>& keys) override;
  void discard_typeahead_except(const std::set<Key>& keep) override;
  void beep() override { ++beeps_; }
  void tone() override { ++tones_; }
  void suspend() override { ++suspends_; }

  std::size_t keys_left() const { return script_.size() + typeahead_.size(); }
  int beeps() const { return beeps_; }
  int tones() const { return tones_; }
  int suspends() const { return suspends_; }
  int presents() const { return presents_; }

 private:
  std::deque<Key> script_;
  std::deque<Key> typeahead_;
  int beeps_ = 0, tones_ = 0, suspends_ = 0, presents_ = 0;
  int empty_polls_ = 0;
};

}  // namespace tally
