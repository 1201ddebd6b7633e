// Fuzz target: the class-file readers on a main file and a grades file (the input split at
// its first NUL byte), then the writers on whatever was loaded.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/class_file.h"
#include "common/failure.h"
#include "common/item_reader.h"

namespace {

bool within_tables(const tally::ClassRecord& record) {
  return record.category_count >= 0 && record.category_count <= tally::kMaxCategories &&
         record.student_count >= 0 && record.student_count <= tally::kMaxStudents &&
         record.students_in_file >= record.student_count &&
         record.students_in_file <= tally::kMaxStudents && record.assignment_count >= 0 &&
         record.assignment_count <= tally::kMaxAssignments;
}

// The fields the class files hold.
bool same_class(const tally::ClassRecord& a, const tally::ClassRecord& b) {
  return a.grading_option == b.grading_option && a.category_count == b.category_count &&
         a.student_count == b.student_count && a.assignment_count == b.assignment_count &&
         a.noncounting_category == b.noncounting_category &&
         a.letter_minimum == b.letter_minimum && a.reserved_text == b.reserved_text &&
         a.students == b.students && a.categories == b.categories &&
         a.assignments == b.assignments && a.grades == b.grades;
}

// Loads a class from the texts one writer makes of the record.
void reload(const tally::ClassRecord& record, tally::FileLayout layout,
            tally::ClassRecord& into) {
  into = tally::ClassRecord{};
  tally::read_main_file(tally::main_file_text(record, layout), into);  // always loadable
  tally::read_grades_file(tally::grades_file_text(record, layout), into);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view main = input.substr(0, split);
  const std::string_view grades =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  static tally::ClassRecord record;  // large: kept between runs, cleared each time
  record = tally::ClassRecord{};
  try {
    tally::read_main_file(main, record);
  } catch (const tally::Failure& failure) {
    if (failure.code() != tally::kDamagedFile) __builtin_trap();
    return 0;
  }
  if (!within_tables(record)) __builtin_trap();
  tally::read_grades_file(grades, record);
  if (!within_tables(record)) __builtin_trap();

  // What was loaded is saved and loaded again (which drops what a writer cannot keep, such
  // as the leading blank of a quoted item); from then on a save loads back the same class.
  for (auto layout : {tally::FileLayout::kGradebook, tally::FileLayout::kSetup}) {
    static tally::ClassRecord saved;
    static tally::ClassRecord saved_again;
    reload(record, layout, saved);
    if (!within_tables(saved) || saved.category_count != record.category_count) {
      __builtin_trap();
    }
    reload(saved, layout, saved_again);
    if (!same_class(saved_again, saved)) __builtin_trap();
  }
  return 0;
}
