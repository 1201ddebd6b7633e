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
  return record.category_count >= 1 && record.category_count <= tally::kMaxCategories &&
         record.student_count >= 0 && record.student_count <= tally::kMaxStudents &&
         record.students_in_file >= record.student_count &&
         record.students_in_file <= tally::kMaxStudents && record.assignment_count >= 0 &&
         record.assignment_count <= tally::kMaxAssignments;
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

  for (auto layout : {tally::FileLayout::kGradebook, tally::FileLayout::kSetup}) {
    const std::string written_main = tally::main_file_text(record, layout);
    const std::string written_grades = tally::grades_file_text(record, layout);
    static tally::ClassRecord reread;
    reread = tally::ClassRecord{};
    tally::read_main_file(written_main, reread);  // a written file is always loadable
    tally::read_grades_file(written_grades, reread);
    if (!within_tables(reread) || reread.category_count != record.category_count) {
      __builtin_trap();
    }
  }
  return 0;
}
