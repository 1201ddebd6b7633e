/*
 * Hands out keys from two queues, type-ahead before script; the discards touch the type-ahead
 * alone, so scripted keys outlast a flush.
 */
#include "common/headless_backend.h"

namespace tally {

void HeadlessBackend::script_text(std::string_view text) {
  for (char c : text) script_.push_back(Key(1, c));
}

void HeadlessBackend::present(const ScreenCells&, int, int, int) { ++presents_; }

void HeadlessBackend::discard_typeahead_of(const std::set<Key>& keys) {
  std::erase_if(typeahead_, [&](const Key& k) { return keys.count(k) > 0; });
}

void HeadlessBackend::discard_typeahead_except(const std::set<Key>& keep) {
  std::erase_if(typeahead_, [&](const Key& k) { return keep.count(k) == 0; });
}

std::optional<Key> HeadlessBackend::next_key(bool wait) {
  std::deque<Key>& source = !typeahead_.empty() ? typeahead_ : script_;
  if (!source.empty()) {
    // Each key restarts the count, so InputEnded takes 100001 empty polls in a row, or a single
    // call that would wait.
    empty_polls_ = 0;
    Key key = source.front();
    source.pop_front();
    return key;
  }
  // A program that keeps polling an empty script would spin for ever in a test.
  if (wait || ++empty_polls_ > 100000) throw InputEnded{};
  return std::nullopt;
}

}  // namespace tally
