#pragma once
// The category screens of a class: the review of the categories already selected and the
// category entry (titles, deleting, the non-counting question).
#include "common/class_record.h"
#include "setup/setup.h"

namespace tally::setup {

// Room at row 13 from column 30, and before column 55 of the weight entry.
constexpr int kMaxTitleLength = 22;

// "CATAGORIES ALREADY SELECTED.": true when the teacher wants to change them ("Y" or "y"), and
// always for a class without categories (no screen is shown then).
bool wants_category_changes(Setup& setup);

enum class CategoryEntryEnd {
  kBackToLetterGrades,  // "*" at the first category
  kListEnded,           // Enter at an empty title, or after the seventh category
};

// The category entry. Titles, deletions and non-counting answers go into the record as they
// are typed; category_count is that of the categories shown when the list ends (at least one:
// an empty first title is refused with a beep, and the list ends after the seventh).
CategoryEntryEnd enter_categories(Setup& setup);

}  // namespace tally::setup
