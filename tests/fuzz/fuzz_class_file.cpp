// Fuzz target: the class-file readers on a main file and a grades file (the input split at
// its first NUL byte), then both writers on whatever was loaded.
//
// What the readers promise: any bytes load into the tables' bounds, or the main file is
// refused as damaged (kDamagedFile); nothing else escapes.
// What each layout's writer promises for a loaded class:
// - its files always load, with the same numbers of categories, students and assignments;
// - every line field (student name, ID, conduct, assignment name) comes back unchanged,
//   except that setup writes one that is empty or starts below a blank as a single blank;
// - after that first save every save loads back the same class: a save-load is a fixed point.
//   (The first save may change a value once: a bare item loses its leading blanks, setup
//   blanks a text that reads back empty or starting below a blank, a number is rounded to 7
//   digits.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/class_file.h"
#include "common/failure.h"

namespace {

using tally::ClassRecord;
using tally::FileLayout;

bool within_tables(const ClassRecord& record) {
  return record.category_count >= 0 && record.category_count <= tally::kMaxCategories &&
         record.student_count >= 0 && record.student_count <= tally::kMaxStudents &&
         record.students_in_file >= record.student_count &&
         record.students_in_file <= tally::kMaxStudents && record.assignment_count >= 0 &&
         record.assignment_count <= tally::kMaxAssignments;
}

bool same_counts(const ClassRecord& a, const ClassRecord& b) {
  return a.category_count == b.category_count && a.student_count == b.student_count &&
         a.assignment_count == b.assignment_count;
}

// The fields the class files hold.
bool same_class(const ClassRecord& a, const ClassRecord& b) {
  return a.grading_option == b.grading_option && same_counts(a, b) &&
         a.noncounting_category == b.noncounting_category &&
         a.letter_minimum == b.letter_minimum && a.reserved_text == b.reserved_text &&
         a.students == b.students && a.categories == b.categories &&
         a.assignments == b.assignments && a.grades == b.grades;
}

// A line field as it comes back from a file of the layout.
bool line_field_kept(const std::string& before, const std::string& after, FileLayout layout) {
  const bool setup_blank =
      layout == FileLayout::kSetup &&
      (before.empty() || static_cast<unsigned char>(before.front()) < ' ');
  return after == (setup_blank ? std::string(" ") : before);
}

bool line_fields_kept(const ClassRecord& before, const ClassRecord& after, FileLayout layout) {
  for (int s = 1; s <= before.student_count; ++s) {
    const tally::Student& a = before.students[s];
    const tally::Student& b = after.students[s];
    if (!line_field_kept(a.name, b.name, layout) || !line_field_kept(a.id, b.id, layout) ||
        !line_field_kept(a.conduct, b.conduct, layout)) {
      return false;
    }
  }
  for (int j = 1; j <= before.assignment_count; ++j) {
    if (!line_field_kept(before.assignments[j].name, after.assignments[j].name, layout)) {
      return false;
    }
  }
  return true;
}

// Loads a class from the files one writer makes of the record. A written main file that
// were refused would escape as an exception, which the fuzzer reports.
void reload(const ClassRecord& record, FileLayout layout, ClassRecord& into) {
  into = ClassRecord{};
  tally::read_main_file(tally::main_file_text(record, layout), into);
  tally::read_grades_file(tally::grades_file_text(record, layout), into);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view main = input.substr(0, split);
  const std::string_view grades =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  static ClassRecord record;  // large: kept between runs, cleared each time
  record = ClassRecord{};
  try {
    tally::read_main_file(main, record);
  } catch (const tally::Failure& failure) {
    if (failure.code() != tally::kDamagedFile) __builtin_trap();
    return 0;
  }
  if (!within_tables(record)) __builtin_trap();
  tally::read_grades_file(grades, record);
  if (!within_tables(record)) __builtin_trap();

  for (FileLayout layout : {FileLayout::kGradebook, FileLayout::kSetup}) {
    static ClassRecord saved;
    static ClassRecord saved_again;
    reload(record, layout, saved);
    if (!same_counts(saved, record) || !line_fields_kept(record, saved, layout)) {
      __builtin_trap();
    }
    reload(saved, layout, saved_again);
    if (!same_class(saved_again, saved)) __builtin_trap();
  }
  return 0;
}
