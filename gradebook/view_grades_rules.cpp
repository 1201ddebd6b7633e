// The rules of the view of grades: which assignments a category shows, the shown average,
// the grade change and the letter search.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/number_text.h"
#include "gradebook/view_grades.h"

namespace tally {

namespace {

// The code is compared as text, so for category 2 only "2" matches; "02" or "2 " is not an
// ordinary assignment of it.
bool is_ordinary_of(const Assignment& assignment, int category) {
  return assignment.category == std::to_string(category);
}

// With 4 categories, a code whose value is 6 marks extra credit for category 2, since 2 + 4 = 6.
bool is_extra_credit_of(const Assignment& assignment, int category, int category_count) {
  return grade_value(assignment.category) == category + category_count;
}

// The view looks for a mark at the first or the second character of a grade.
bool holds_mark(const std::string& grade, std::string_view mark) {
  // The size test comes first because compare throws when its start lies beyond the end, as
  // position 1 does in an empty grade. Case counts: " nw" matches at the second character, " NW"
  // does not.
  return grade.compare(0, 2, mark) == 0 || (grade.size() > 1 && grade.compare(1, 2, mark) == 0);
}

bool missing_is_left_out(const ClassRecord& record) {
  return record.grading_option == 1 || record.grading_option == 3;
}

}  // namespace

std::vector<int> assignments_of_category(const ClassRecord& record, int category) {
  std::vector<int> numbers;
  // The cap keeps j within kMaxAssignments even when the record holds a larger count.
  const int count = std::min(record.assignment_count, kMaxAssignments);
  for (int j = 1; j <= count; ++j) {
    const Assignment& assignment = record.assignments[j];
    if (is_ordinary_of(assignment, category) ||
        is_extra_credit_of(assignment, category, record.category_count)) {
      numbers.push_back(j);
    }
  }
  return numbers;
}

int shown_category_average(const ClassRecord& record, int student, int category) {
  float sum = 0, extra = 0;
  int count = 0;
  for (const int j : assignments_of_category(record, category)) {
    const std::string& grade = record.grades[student][j];
    const auto value = static_cast<float>(grade_value(grade));
    if (!is_ordinary_of(record.assignments[j], category)) {
      extra += value;
    } else if (holds_mark(grade, "nw")) {
      continue;
    } else if (missing_is_left_out(record) && holds_mark(grade, "m-")) {
      continue;
    } else {
      // An "m-" that was not left out above gets here too and raises the count, so it pulls the
      // average down.
      ++count;
      sum += value;
    }
  }
  // With no grade counted the average is 0, and any extra credit is shown alone.
  const float average = count > 0 ? sum / static_cast<float>(count) : 0.0f;
  // Ordinary grades 80 and 91 with 3 points of extra credit give 85.5 + 3 + 0.5 = 89, shown as 89.
  const float shown = std::floor(average + extra + 0.5f);
  // This test must precede the cast: clamp does not remove a NaN, and converting one to int is
  // undefined.
  if (!std::isfinite(shown)) return 0;
  return static_cast<int>(std::clamp(shown, -2e9f, 2e9f));  // far beyond any real average
}

std::optional<std::string> changed_grade(const std::string& typed) {
  if (typed.empty()) return std::nullopt;
  const std::string first_three = typed.substr(0, 3);
  if (first_three.find_first_of("nN") != std::string::npos) return " nw";
  // The range is tested on the whole line, not on the three characters stored, so "1000" becomes "
  // m-" and not "100".
  const double value = typed_value(typed);
  if (value < 0 || value > 999) return " m-";
  return number_text_bare(static_cast<float>(typed_value(first_three)));
}

std::optional<int> typed_assignment_number(const std::string& typed, int assignment_count) {
  const auto first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string digits = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  int number = 0;
  for (const char ch : digits) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
    // Holding the number at kMaxAssignments + 1 keeps a long row of digits from overflowing int,
    // and the result is still refused for any assignment_count up to kMaxAssignments.
    number = std::min(number * 10 + (ch - '0'), kMaxAssignments + 1);
  }
  if (number < 1 || number > assignment_count) return std::nullopt;
  return number;
}

// The search starts after the pointer, so repeating a letter moves on to the next match. With 5
// students and the pointer at 4, the order is 5, 1, 2, 3, 4; the current student comes last and is
// found again if no other matches.
int next_student_with_initial(const ClassRecord& record, char letter, int& pointer) {
  const int wanted = std::toupper(static_cast<unsigned char>(letter));
  for (int tests = 0; tests < record.student_count; ++tests) {
    pointer = pointer >= record.student_count ? 1 : pointer + 1;
    const std::string& name = record.students[pointer].name;
    if (!name.empty() && std::toupper(static_cast<unsigned char>(name[0])) == wanted) {
      return pointer;
    }
  }
  return 0;
}

}  // namespace tally
