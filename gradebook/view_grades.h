#pragma once
// F3, the view of one category: the rules its screen and its printed sheets share.
#include <optional>
#include <string>
#include <vector>

#include "common/class_record.h"
#include "common/keys.h"

namespace tally {

struct Gradebook;

// The side panel of the category screen: which assignment (refused with a beep until it is
// a whole number from 1 to assignment_count, of any category), then its new grade.
void change_grade(Gradebook& gb, int student);

// The assignments of category c in order: those whose code is the text of c, and the extra
// credit for c (a code whose value is c + category_count).
std::vector<int> assignments_of_category(const ClassRecord& record, int category);

// The average shown beside a student's grades in category c: the ordinary assignments are
// averaged (a grade holding "nw" at its first or second character is left out, and so is
// "m-" there under grading options 1 and 3; "m-" otherwise counts as 0), the extra-credit
// grades are added to that average, and the sum is rounded to a whole number, INT(x + 0.5).
int shown_category_average(const ClassRecord& record, int student, int category);

// The grade a typed "NEW GRADE" line stores: " nw" when one of its first 3 characters is
// "n" or "N"; " m-" when its value is below 0 or above 999; otherwise the value of its first
// 3 characters with a blank before it (" 95" for 95.5, " 0" for a word). An empty line
// changes nothing (nullopt).
std::optional<std::string> changed_grade(const std::string& typed);

// The assignment a typed number names: a whole number from 1 to assignment_count, blanks
// around it allowed; nullopt for anything else (a fraction, a word, 0, too large).
std::optional<int> typed_assignment_number(const std::string& typed, int assignment_count);

// The letter search of the category screen: from the pointer on (after the last student
// back to 1), the next student whose name starts with the letter in either case. The
// pointer stays on the student found; 0 when nobody's name starts with it.
int next_student_with_initial(const ClassRecord& record, char letter, int& pointer);

}  // namespace tally
