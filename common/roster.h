#pragma once
// The moves on the roster of a class record that the gradebook and setup share. A student
// always moves whole: name, grade level, ID, conduct, tag, the grade of every assignment slot
// (the one being entered included), the averages, the letter grade and the report comment.
// No screen here; student numbers are 1-based.
#include <string>
#include <string_view>

#include "common/class_record.h"
#include "common/random.h"

namespace tally {

// Three capital letters, each from a fresh random number.
std::string student_tag(Random& random);

// Puts `student` after the last one, with a random tag, empty conduct and comment, and the
// not-counted mark "nw" in every assignment 1 to assignment_count. Returns the new student's
// number, or 0 (and changes nothing) when the roster already holds kMaxStudents.
int add_student(ClassRecord& record, Student student, Random& random);

// Moves every later student up one place and empties the vacated last slot, so nothing of
// the deleted student reaches a student added later. A number out of range changes nothing.
void delete_student(ClassRecord& record, int number);

// Exchanges two students whole. A number out of range changes nothing.
void swap_students(ClassRecord& record, int first, int second);

// Whether `first`, standing just before `second`, is out of the order being sorted.
using OutOfOrder = bool (*)(const Student& first, const Student& second);

// One pass of the exchange sort: for each neighbour pair j, j + 1 (j = 1 to student_count
// - 1, in order) the two are exchanged when out of order, except when the second has an empty
// name. Setup shows a count between passes, so passes are offered one at a time.
void exchange_pass(ClassRecord& record, OutOfOrder out_of_order);
// student_count passes, with no early stop. Students with equal keys keep their order.
void exchange_sort(ClassRecord& record, OutOfOrder out_of_order);

// Orders. Names and IDs compare by character code (capitals before small letters; a text
// that is a prefix of another comes first).
bool name_after(const Student& first, const Student& second);          // by name, A first
bool id_after(const Student& first, const Student& second);            // by ID, low first
bool id_before(const Student& first, const Student& second);           // by ID, high first
bool grade_level_below(const Student& first, const Student& second);   // highest level first
// By name within one grade level; students of different levels are never out of order.
bool name_after_in_level(const Student& first, const Student& second);

// The first student whose name begins like `search`, letter case aside: the first three
// characters are compared, or fewer when the search text or the name is shorter; two
// characters match when equal or when their codes differ by exactly 32. 0 when none does,
// or when the search text is empty.
int find_student_by_name(const ClassRecord& record, std::string_view search);

}  // namespace tally
