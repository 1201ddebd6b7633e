/*
 * Sorts the roster in place by repeating exchange_pass with a rule that tells when two neighbours
 * stand in the wrong order.
 */
#include "setup/student_list_menu_sort.h"

#include <algorithm>

#include "common/roster.h"

namespace tally::setup {

namespace {

// True means "swap", hence the reversed operands: BAKER before ADAMS gives true, while equal names
// give false and stay put.
bool by_name(const Student& first, const Student& second) { return second.name < first.name; }

// Higher grade level first; by name within a level.
bool by_grade_then_name(const Student& first, const Student& second) {
  if (first.grade_level != second.grade_level) return first.grade_level < second.grade_level;
  return second.name < first.name;
}

}  // namespace

void sort_roster(ClassRecord& record, SortOrder order,
                 const std::function<void(int pass)>& before_pass) {
  const OutOfOrder out_of_order = order == SortOrder::kGradeGroup ? &by_grade_then_name : &by_name;
  const int passes = record.students_held();
  for (int pass = 1; pass <= passes; ++pass) {
    before_pass(pass);
    exchange_pass(record, out_of_order);
  }
}

}  // namespace tally::setup
