#include "setup/categories_rules.h"

#include <algorithm>

#include "common/number_text.h"

namespace tally::setup {

namespace {

// What an assignment code says, for a class of n categories.
struct CodeMeaning {
  bool names_category = false;
  bool extra_credit = false;
  int category = 0;
};

CodeMeaning meaning(const std::string& code, int n) {
  const double value = typed_value(code);
  const int whole = as_whole(value);
  if (whole != value || whole < 1 || whole > 2 * n) return {};
  if (whole <= n) return {true, false, whole};
  return {true, true, whole - n};
}

// A code as the files write a number: leading blank, digits, no trailing blank.
std::string code_text(int value) { return number_text_bare(static_cast<float>(value)); }

// Writes every code again for new_count, mapping each category through new_category.
template <typename Map>
void rewrite_codes(ClassRecord& record, int old_count, int new_count, Map new_category) {
  const int assignments = record.assignments_held();
  for (int a = 1; a <= assignments; ++a) {
    std::string& code = record.assignments[a].category;
    const CodeMeaning m = meaning(code, old_count);
    if (!m.names_category) continue;
    const int c = new_category(m.category);
    const int old_value = m.extra_credit ? old_count + m.category : m.category;
    const int new_value = m.extra_credit ? new_count + c : c;
    if (new_value != old_value) code = code_text(new_value);
  }
}

// Empties slot i and moves the later slots up, so the taken slots stay first.
void remove_slot(ClassRecord& record, std::size_t i) {
  auto& slots = record.noncounting_category;
  for (std::size_t j = i; j + 1 < slots.size(); ++j) slots[j] = slots[j + 1];
  slots.back() = 0;
}

}  // namespace

void delete_category(ClassRecord& record, int k) {
  const int n = record.categories_held();
  if (k < 1 || k > n) return;
  for (int j = k; j < n; ++j) record.categories[j] = record.categories[j + 1];
  record.categories[n] = Category{};
  // With no category left the assignments keep category 1, the next one typed.
  rewrite_codes(record, n, std::max(n - 1, 1), [k](int c) {
    if (c < k) return c;
    if (c > k) return c - 1;
    return k == 1 ? 1 : k - 1;
  });
  auto& slots = record.noncounting_category;
  for (std::size_t i = 0; i < slots.size();) {
    const int slot = as_whole(slots[i]);
    if (slot == k) {
      remove_slot(record, i);
      continue;
    }
    if (slot > k) slots[i] = static_cast<float>(slot - 1);
    ++i;
  }
  record.category_count = n - 1;
}

void change_category_count(ClassRecord& record, int count) {
  const int old_count = record.categories_held();
  count = std::clamp(count, 0, kMaxCategories);
  if (count > 0) {
    rewrite_codes(record, old_count, count, [count](int c) { return std::min(c, count); });
  }
  for (int j = count + 1; j <= kMaxCategories; ++j) record.categories[j] = Category{};
  auto& slots = record.noncounting_category;
  for (std::size_t i = 0; i < slots.size();) {
    if (as_whole(slots[i]) > count) {
      remove_slot(record, i);
      continue;
    }
    ++i;
  }
  record.category_count = count;
}

int answer_noncounting(ClassRecord& record, int c, bool counts) {
  auto& slots = record.noncounting_category;
  for (std::size_t i = 0; i < slots.size();) {
    if (as_whole(slots[i]) == c) {
      remove_slot(record, i);
      continue;
    }
    ++i;
  }
  if (counts) return 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (as_whole(slots[i]) == 0) {
      slots[i] = static_cast<float>(c);
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

}  // namespace tally::setup
