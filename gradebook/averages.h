#pragma once
// The grading arithmetic: category averages, extra credit, overall averages under the four
// grading options, letter grades and the per-assignment and whole-class statistics.
// All arithmetic is in 32-bit floating point; grade values are parsed in 64-bit.
#include <string>
#include <string_view>
#include <vector>

#include "common/class_record.h"
#include "common/console.h"

namespace tally {

// "m-" or "nw" with at most one blank before or after it.
bool is_missing_mark(std::string_view grade);
bool is_not_counted_mark(std::string_view grade);
inline bool is_marker(std::string_view grade) {
  return is_missing_mark(grade) || is_not_counted_mark(grade);
}

// The averaging pass without a screen (category_average, overall_average, and letters).
// Category codes are compared by value: c is category c, n + c extra credit for it; any
// other value fills no category slot, and the pooled options take a value above n as extra
// credit. The weighted options take the categories someone has graded work in, the same for
// every student; when their weights add up to 0 every overall is 0.
void calculate_averages(ClassRecord& record, bool with_letters);
// The pass with its "ONE MOMENT" screen.
void compute_averages(Console& console, ClassRecord& record, bool with_letters);
void assign_letter_grades(ClassRecord& record);

struct AssignmentTally {
  float sum = 0;
  int count = 0;                 // after the pass a count of 0 is replaced by 1
  int a = 0, b = 0, c = 0, d = 0, f = 0, missing = 0;
  std::vector<int> students_missing;  // with list_missing: students whose value is below 1
  float assignment_average = 0;
};
AssignmentTally tally_assignment(const ClassRecord& record, int assignment, bool list_missing);

struct ClassStatistics {
  int class_count = 0;
  float class_total = 0;
  float class_average = 0;       // 0 when every student is INC or W/D
  int a = 0, b = 0, c = 0, d = 0, f = 0, inc_wd = 0;
};
ClassStatistics class_statistics(const ClassRecord& record);

// Display rounding: INT(x + 0.5) for an average, INT(100x + 0.5) / 100 for the class average.
int shown_average(float average);
float shown_class_average(float average);

}  // namespace tally
