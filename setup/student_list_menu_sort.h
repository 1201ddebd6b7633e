#pragma once
// The alphabetize choice of the student-list menu: a bubble sort of the roster.
#include <functional>

#include "common/class_record.h"

namespace tally::setup {

enum class SortOrder {
  kStandard,    // by name
  kGradeGroup,  // highest grade level first, by name within a level
};

// Exactly student_count passes over students 1 to student_count, each comparing every
// adjacent pair in order, so equal keys keep their order. Names compare by character codes
// (capitals before small letters, a blank and "." before letters). A pair is never swapped
// when the second name is empty. A swap moves every field of the two students.
// before_pass is called with the pass number (from 1) before each pass.
void sort_roster(ClassRecord& record, SortOrder order,
                 const std::function<void(int pass)>& before_pass);

}  // namespace tally::setup
