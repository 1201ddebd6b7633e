// Loading and saving (making the file texts of) a full class: 100 students, 50 assignments,
// 7 categories, both layouts. The disk is not involved.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/class_file.h"

namespace {

std::unique_ptr<tally::ClassRecord> full_class() {
  auto record = std::make_unique<tally::ClassRecord>();
  record->grading_option = 3;
  record->category_count = tally::kMaxCategories;
  record->student_count = tally::kMaxStudents;
  record->assignment_count = tally::kMaxAssignments;
  record->letter_minimum = {89.5f, 79.5f, 69.5f, 59.5f};
  record->reserved_text = "";
  for (int s = 1; s <= tally::kMaxStudents; ++s) {
    // Grade levels cycle through 9 to 12 and every seventh student has a conduct text, so both
    // filled and empty line fields are written and read.
    record->students[s] = {"Student" + std::to_string(s) + ", Firstname", 9.0f + s % 4,
                           "ID-" + std::to_string(100000 + s), s % 7 == 0 ? "INC" : "", "KQX"};
  }
  for (int c = 1; c <= tally::kMaxCategories; ++c) {
    record->categories[c] = {1.0f / tally::kMaxCategories, "Category " + std::to_string(c)};
  }
  for (int a = 1; a <= tally::kMaxAssignments; ++a) {
    record->assignments[a] = {"Assignment " + std::to_string(a) + " 10/12",
                              std::to_string((a - 1) % tally::kMaxCategories + 1)};
    for (int s = 1; s <= tally::kMaxStudents; ++s) {
      const int pick = (s * 31 + a * 17) % 23;
      // std::to_string gives a double six decimals, so pick 2 (student 1, assignment 1) is stored
      // as "63.000000", which makes the grades text longer than whole numbers would.
      record->grades[s][a] = pick == 0 ? "m-" : pick == 1 ? "nw" : std::to_string(60 + pick * 1.5);
    }
  }
  return record;
}

// Both texts are made anew on each pass, so their allocation counts in the time. DoNotOptimize
// keeps the compiler from dropping results that nothing else reads.
void BM_SaveClass(benchmark::State& state, tally::FileLayout layout) {
  const auto record = full_class();
  for (auto _ : state) {
    std::string main = tally::main_file_text(*record, layout);
    std::string grades = tally::grades_file_text(*record, layout);
    benchmark::DoNotOptimize(main);
    benchmark::DoNotOptimize(grades);
  }
}

// The texts are made once, before timing. The main file has to be read first, because
// read_grades_file takes the student and assignment counts from the record to know how many grades
// follow each assignment.
void BM_LoadClass(benchmark::State& state, tally::FileLayout layout) {
  const auto source = full_class();
  const std::string main = tally::main_file_text(*source, layout);
  const std::string grades = tally::grades_file_text(*source, layout);
  state.counters["bytes"] = static_cast<double>(main.size() + grades.size());
  // One record serves every pass: each load writes the same counts and slots again, so
  // constructing the record stays out of the time.
  auto record = std::make_unique<tally::ClassRecord>();
  for (auto _ : state) {
    tally::read_main_file(main, *record);
    tally::read_grades_file(grades, *record);
    benchmark::DoNotOptimize(record->grades[tally::kMaxStudents][tally::kMaxAssignments]);
  }
}

BENCHMARK_CAPTURE(BM_SaveClass, gradebook, tally::FileLayout::kGradebook);
BENCHMARK_CAPTURE(BM_SaveClass, setup, tally::FileLayout::kSetup);
BENCHMARK_CAPTURE(BM_LoadClass, gradebook, tally::FileLayout::kGradebook);
BENCHMARK_CAPTURE(BM_LoadClass, setup, tally::FileLayout::kSetup);

}  // namespace
