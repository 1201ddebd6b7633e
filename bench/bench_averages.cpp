// The averaging pass over a full class: 100 students, 50 assignments, 7 categories, with
// extra credit, markers and a non-counting category, under each grading option.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/class_record.h"
#include "gradebook/averages.h"

namespace {

std::unique_ptr<tally::ClassRecord> full_class(int option) {
  auto record = std::make_unique<tally::ClassRecord>();
  record->grading_option = option;
  record->category_count = tally::kMaxCategories;
  record->student_count = tally::kMaxStudents;
  record->assignment_count = tally::kMaxAssignments;
  record->noncounting_category = {7, 0, 0};
  record->letter_minimum = {89.5f, 79.5f, 69.5f, 59.5f};
  for (int c = 1; c <= tally::kMaxCategories; ++c) record->categories[c] = {0.1f * c, "Cat"};
  for (int a = 1; a <= tally::kMaxAssignments; ++a) {
    // Every fifth assignment is extra credit.
    int category = (a - 1) % tally::kMaxCategories + 1;
    // Codes 8 to 14 mean extra credit in categories 1 to 7: assignment 8 falls in category 1 with
    // code 1, assignment 10 in category 3 with code 10.
    int code = a % 5 == 0 ? tally::kMaxCategories + category : category;
    record->assignments[a] = {"Work", std::to_string(code)};
  }
  for (int s = 1; s <= tally::kMaxStudents; ++s) {
    for (int a = 1; a <= tally::kMaxAssignments; ++a) {
      // A fixed formula keeps the grades the same from run to run. As 17 and 23 share no factor, a
      // student meets each pick once in 23 consecutive assignments, so each marker turns up two or
      // three times among the 50. Student 1 has "m-" at assignment 9, where 184 % 23 is 0.
      int pick = (s * 31 + a * 17) % 23;
      std::string& grade = record->grades[s][a];
      if (pick == 0) grade = "m-";
      else if (pick == 1) grade = " nw";
      else grade = std::to_string(50 + (s * 7 + a * 13) % 50);
    }
  }
  return record;
}

// The record is built before the timed loop and averaged in place on every pass, so building it is
// not measured.
void BM_CalculateAverages(benchmark::State& state) {
  auto record = full_class(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    tally::calculate_averages(*record, true);
    benchmark::DoNotOptimize(record->category_average[tally::kMaxStudents][tally::kOverallSlot]);
  }
}
BENCHMARK(BM_CalculateAverages)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
