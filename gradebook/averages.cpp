#include "gradebook/averages.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/number_text.h"
#include "common/screen.h"

namespace tally {
namespace {

constexpr float kUngraded = -1.0f;

bool is_mark_form(std::string_view grade, std::string_view mark) {
  if (grade == mark) return true;
  if (grade.size() != mark.size() + 1) return false;
  return (grade.front() == ' ' && grade.substr(1) == mark) ||
         (grade.back() == ' ' && grade.substr(0, mark.size()) == mark);
}

// A grade value added to a single-precision sum: the addition is done in double and the
// result rounded once to single.
void add_to(float& sum, double value) {
  sum = static_cast<float>(static_cast<double>(sum) + value);
}

struct Limits {
  int students;
  int assignments;
  int categories;  // n
};

Limits limits_of(const ClassRecord& record) {
  return {record.students_held(),
          record.assignments_held(),
          record.categories_held()};
}

// The numeric value of each assignment's category code: c for an ordinary assignment of
// category c, n + c for extra credit of category c. A value that is neither (a damaged file,
// or an extra-credit code that a category deleted in setup moved past 2n) matches no category
// slot, and the pooled overall average sorts it by value like any other code.
using AssignmentCodes = std::array<double, kMaxAssignments + 1>;

AssignmentCodes assignment_codes(const ClassRecord& record, const Limits& lim) {
  AssignmentCodes codes{};
  for (int a = 1; a <= lim.assignments; ++a)
    codes[a] = grade_value(record.assignments[a].category);
  return codes;
}

bool missing_counts_as_zero(const ClassRecord& record) {
  return record.grading_option == 2 || record.grading_option == 4;
}

bool is_pooled(const ClassRecord& record) {
  return record.grading_option == 1 || record.grading_option == 2;
}

// Category averages (a grade counts when 0 < v < 999, a missing mark as 0 under options 2
// and 4), then extra-credit points into slots n+1..2n and onto the category averages.
void calculate_category_averages(ClassRecord& record, const Limits& lim,
                                 const AssignmentCodes& codes) {
  const int n = lim.categories;
  for (int s = 1; s <= lim.students; ++s) {
    auto& slots = record.category_average[s];
    std::fill(slots.begin() + 1, slots.begin() + kOverallSlot, 0.0f);
    for (int c = 1; c <= n; ++c) {
      float sum = 0;
      int count = 0;
      for (int a = 1; a <= lim.assignments; ++a) {
        if (codes[a] != c) continue;
        const std::string& grade = record.grades[s][a];
        double value = grade_value(grade);
        if (value > 0 && value < 999) {
          ++count;
          add_to(sum, value);
        } else if (missing_counts_as_zero(record) && is_missing_mark(grade)) {
          ++count;
        }
      }
      slots[c] = count >= 1 ? sum / static_cast<float>(count) : 0.0f;
    }
  }
}

// Marks as ungraded (-1 for everyone) each category in which nobody averages above 0.
// Returns which categories are graded.
std::array<bool, kMaxCategories + 1> mark_ungraded_categories(ClassRecord& record,
                                                               const Limits& lim) {
  std::array<bool, kMaxCategories + 1> graded{};
  for (int c = 1; c <= lim.categories; ++c) {
    for (int s = 1; s <= lim.students && !graded[c]; ++s)
      graded[c] = record.category_average[s][c] > 0;
    if (graded[c]) continue;
    for (int s = 1; s <= lim.students; ++s) record.category_average[s][c] = kUngraded;
  }
  return graded;
}

void add_extra_credit(ClassRecord& record, const Limits& lim, const AssignmentCodes& codes) {
  const int n = lim.categories;
  for (int s = 1; s <= lim.students; ++s) {
    auto& slots = record.category_average[s];
    for (int c = 1; c <= n; ++c) {
      float points = 0;
      for (int a = 1; a <= lim.assignments; ++a)
        if (codes[a] == n + c) add_to(points, grade_value(record.grades[s][a]));
      slots[n + c] = points;
      slots[c] += points;
    }
  }
}

bool is_noncounting(const ClassRecord& record, double code) {
  return std::any_of(record.noncounting_category.begin(), record.noncounting_category.end(),
                     [code](float slot) { return static_cast<double>(slot) == code; });
}

// Options 1 and 2: every counted grade pooled, plus the extra-credit total (every code above
// n) spread over the n categories. A code that equals a non-counting slot is skipped, and
// so, while a slot is empty (0), is a code of 0 or one that is no number.
void calculate_pooled_overall(ClassRecord& record, const Limits& lim,
                              const AssignmentCodes& codes) {
  const int n = lim.categories;
  for (int s = 1; s <= lim.students; ++s) {
    float sum = 0, extra = 0;
    int count = 0;
    for (int a = 1; a <= lim.assignments; ++a) {
      const double code = codes[a];
      const std::string& grade = record.grades[s][a];
      const double value = grade_value(grade);
      if (code > n) {
        add_to(extra, value);
      } else if (is_noncounting(record, code)) {
        continue;
      } else if (record.grading_option == 1) {
        if (!is_marker(grade) && value > -1 && value < 999) {
          ++count;
          add_to(sum, value);
        }
      } else if (!is_not_counted_mark(grade)) {
        ++count;
        add_to(sum, value);
      }
    }
    float overall = 0;
    // A class always has a category once loaded; n = 0 only in a record never filled.
    const float spread = n > 0 ? extra / static_cast<float>(n) : 0.0f;
    if (count > 0) overall = sum / static_cast<float>(count) + spread;
    record.category_average[s][kOverallSlot] = overall;
  }
}

// Options 3 and 4: the graded categories weighed by their weights, as factor = m / W, the sum
// of average x weight x factor, divided by m. The categories taken are the graded ones for
// every student alike, so extra credit in a category nobody has graded work in neither brings
// it in nor lets its -1 marker enter anybody's mean. All weights 0 (W = 0) gives 0, as with
// no graded category at all.
void calculate_weighted_overall(ClassRecord& record, const Limits& lim,
                                const std::array<bool, kMaxCategories + 1>& graded) {
  int m = 0;
  float total_weight = 0;
  for (int c = 1; c <= lim.categories; ++c) {
    if (!graded[c]) continue;
    ++m;
    total_weight += record.categories[c].weight;
  }
  const bool defined = m > 0 && total_weight != 0;
  const float factor = defined ? static_cast<float>(m) / total_weight : 0.0f;
  for (int s = 1; s <= lim.students; ++s) {
    auto& slots = record.category_average[s];
    float sum = 0;
    if (defined) {
      for (int c = 1; c <= lim.categories; ++c)
        if (graded[c]) sum += slots[c] * record.categories[c].weight * factor;
    }
    slots[kOverallSlot] = defined ? sum / static_cast<float>(m) : 0.0f;
  }
}

bool is_incomplete_or_withdrawn(const std::string& conduct) {
  return conduct == "INC" || conduct == "INC-P" || conduct == "W/D" || conduct == "W/D-P";
}

}  // namespace

bool is_missing_mark(std::string_view grade) { return is_mark_form(grade, "m-"); }
bool is_not_counted_mark(std::string_view grade) { return is_mark_form(grade, "nw"); }

void calculate_averages(ClassRecord& record, bool with_letters) {
  const Limits lim = limits_of(record);
  const AssignmentCodes codes = assignment_codes(record, lim);
  calculate_category_averages(record, lim, codes);
  const auto graded = mark_ungraded_categories(record, lim);
  add_extra_credit(record, lim, codes);
  if (is_pooled(record))
    calculate_pooled_overall(record, lim, codes);
  else
    calculate_weighted_overall(record, lim, graded);
  if (with_letters) assign_letter_grades(record);
}

void compute_averages(Console& console, ClassRecord& record, bool with_letters) {
  clear_and_title(console);
  console.print_at(10, 35, "ONE MOMENT");
  console.refresh();
  calculate_averages(record, with_letters);
}

void assign_letter_grades(ClassRecord& record) {
  const auto& minimum = record.letter_minimum;
  const int students = limits_of(record).students;
  for (int s = 1; s <= students; ++s) {
    const float overall = record.overall_average(s);
    std::string letter = "F";
    if (overall >= minimum[3]) letter = "D";
    if (overall >= minimum[2]) letter = "C";
    if (overall >= minimum[1]) letter = "B";
    if (overall >= minimum[0]) letter = "A";
    record.letter_grade[s] = letter;
  }
}

AssignmentTally tally_assignment(const ClassRecord& record, int assignment, bool list_missing) {
  AssignmentTally tally;
  const auto& minimum = record.letter_minimum;
  if (assignment >= 1 && assignment <= kMaxAssignments) {
    const int students = limits_of(record).students;
    for (int s = 1; s <= students; ++s) {
      const std::string& grade = record.grades[s][assignment];
      const double value = grade_value(grade);
      const bool marker = is_marker(grade);
      add_to(tally.sum, value);
      if (!marker) ++tally.count;
      if (value >= minimum[0]) ++tally.a;
      else if (value >= minimum[1]) ++tally.b;
      else if (value >= minimum[2]) ++tally.c;
      else if (value >= minimum[3]) ++tally.d;
      else if (!marker) ++tally.f;
      else ++tally.missing;
      if (list_missing && value < 1) tally.students_missing.push_back(s);
    }
  }
  if (tally.count == 0) tally.count = 1;
  tally.assignment_average = tally.sum / static_cast<float>(tally.count);
  return tally;
}

ClassStatistics class_statistics(const ClassRecord& record) {
  ClassStatistics stats;
  const auto& minimum = record.letter_minimum;
  const int students = limits_of(record).students;
  for (int s = 1; s <= students; ++s) {
    if (is_incomplete_or_withdrawn(record.students[s].conduct)) {
      ++stats.inc_wd;
      continue;
    }
    const float overall = record.overall_average(s);
    ++stats.class_count;
    stats.class_total += overall;
    if (overall >= minimum[0]) ++stats.a;
    else if (overall >= minimum[1]) ++stats.b;
    else if (overall >= minimum[2]) ++stats.c;
    else if (overall >= minimum[3]) ++stats.d;
    else ++stats.f;
  }
  if (stats.class_count > 0)
    stats.class_average = stats.class_total / static_cast<float>(stats.class_count);
  return stats;
}

int shown_average(float average) {
  const float rounded = std::floor(average + 0.5f);
  if (std::isnan(rounded)) return 0;
  // Values from a damaged file can be far out of range; keep them inside int.
  constexpr float kLimit = 2e9f;
  return static_cast<int>(std::clamp(rounded, -kLimit, kLimit));
}

float shown_class_average(float average) {
  return std::floor(100.0f * average + 0.5f) / 100.0f;
}

}  // namespace tally
