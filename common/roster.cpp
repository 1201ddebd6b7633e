/*
 * Keeps a class roster in parallel arrays that share one 1-based student number, so every move has
 * to treat the same five arrays alike or a student's grades end up beside another name. Sorting is
 * layered: an order function judges two neighbours, a pass exchanges them through swap_students,
 * and the sort repeats the pass. Loops and range checks go by students_held(), while adding and
 * deleting write the new size to student_count.
 */
#include "common/roster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tally {

namespace {


// Rejects 0 as well, so the "none" result of a search or a refused add can be passed on without
// harm.
bool in_roster(const ClassRecord& record, int number) {
  return number >= 1 && number <= record.students_held();
}

// Copies (or moves) every field of student `from` into slot `to`.
void move_student(ClassRecord& record, int from, int to) {
  // Moving leaves the source strings with unspecified contents, so the caller must overwrite or
  // clear slot `from` afterwards.
  record.students[to] = std::move(record.students[from]);
  record.grades[to] = std::move(record.grades[from]);
  record.category_average[to] = record.category_average[from];
  record.letter_grade[to] = std::move(record.letter_grade[from]);
  record.student_comment[to] = std::move(record.student_comment[from]);
}

void clear_slot(ClassRecord& record, int slot) {
  record.students[slot] = Student{};
  record.grades[slot] = {};
  record.category_average[slot] = {};
  record.letter_grade[slot].clear();
  record.student_comment[slot].clear();
}

bool chars_match(char a, char b) {
  // Unsigned codes keep the difference true above 127. The test is purely arithmetic, so "[" (91)
  // and "{" (123) also match.
  const int difference = static_cast<unsigned char>(a) - static_cast<unsigned char>(b);
  return difference == 0 || difference == 32 || difference == -32;
}

}  // namespace

std::string student_tag(Random& random) {
  std::string tag;
  for (int i = 0; i < 3; ++i) {
    // A draw of 0.5 gives 13, the letter "N". The clamp keeps a draw of exactly 1 at "Z" instead
    // of the character after it.
    const int letter = std::clamp(static_cast<int>(std::floor(26 * random.uniform())), 0, 25);
    tag += static_cast<char>('A' + letter);
  }
  return tag;
}

int add_student(ClassRecord& record, Student student, Random& random) {
  if (record.student_count >= kMaxStudents) return 0;
  const int number = record.students_held() + 1;
  // Averages, letter grade and comment are not set below, so leftovers in the slot must go first.
  clear_slot(record, number);
  student.conduct.clear();
  student.tag = student_tag(random);
  record.students[number] = std::move(student);
  const int assignments = record.assignments_held();
  for (int j = 1; j <= assignments; ++j) record.grades[number][j] = "nw";
  record.student_count = number;
  return number;
}

void delete_student(ClassRecord& record, int number) {
  if (!in_roster(record, number)) return;
  const int last = record.students_held();
  // Ascending order matters: each slot is overwritten only after its own student has moved up.
  // Deleting 2 of 4 moves 3 to 2 and 4 to 3, then slot 4 is cleared.
  for (int i = number; i < last; ++i) move_student(record, i + 1, i);
  clear_slot(record, last);
  record.student_count = last - 1;
}

void swap_students(ClassRecord& record, int first, int second) {
  if (!in_roster(record, first) || !in_roster(record, second) || first == second) return;
  std::swap(record.students[first], record.students[second]);
  std::swap(record.grades[first], record.grades[second]);
  std::swap(record.category_average[first], record.category_average[second]);
  std::swap(record.letter_grade[first], record.letter_grade[second]);
  std::swap(record.student_comment[first], record.student_comment[second]);
}

void exchange_pass(ClassRecord& record, OutOfOrder out_of_order) {
  for (int j = 1; j < record.students_held(); ++j) {
    const Student& second = record.students[j + 1];
    // Only the second name is tested, so a nameless student in the first place can still move down
    // when sorting by another key.
    if (second.name.empty()) continue;
    if (out_of_order(record.students[j], second)) swap_students(record, j, j + 1);
  }
}

void exchange_sort(ClassRecord& record, OutOfOrder out_of_order) {
  // With names C, B, A the first pass gives B, A, C and the second A, B, C; the third changes
  // nothing.
  for (int pass = 1; pass <= record.students_held(); ++pass) exchange_pass(record, out_of_order);
}

// The strict comparison makes equal keys count as in order, so neighbours that tie are not
// exchanged.
bool name_after(const Student& first, const Student& second) { return second.name < first.name; }
bool id_after(const Student& first, const Student& second) { return second.id < first.id; }
bool id_before(const Student& first, const Student& second) { return first.id < second.id; }
bool grade_level_below(const Student& first, const Student& second) {
  return first.grade_level < second.grade_level;
}
// Names come out sorted throughout a level only if the roster is already grouped by level.
bool name_after_in_level(const Student& first, const Student& second) {
  return first.grade_level == second.grade_level && name_after(first, second);
}

int find_student_by_name(const ClassRecord& record, std::string_view search) {
  for (int i = 1; i <= record.students_held(); ++i) {
    const std::string& name = record.students[i].name;
    const std::size_t length = std::min({std::size_t{3}, search.size(), name.size()});
    // Without this skip a nameless student, or an empty search, would match at once, because
    // `match` starts out true.
    if (length == 0) continue;
    bool match = true;
    for (std::size_t k = 0; k < length && match; ++k) match = chars_match(search[k], name[k]);
    if (match) return i;
  }
  return 0;
}

}  // namespace tally
