#pragma once
// The test gradebook with ALGEBRA open at its main menu (two students, the categories
// Homework and Tests, two assignments), for the tests of grade entry and the screens it
// shares with the other operations.
#include <string>
#include <vector>

#include "test_gradebook_fixture.h"

namespace tally::testing {

struct OpenAlgebra : TestGradebook {
  OpenAlgebra() {
    open_class(1);
    run();
  }
  ClassRecord& record() { return gb->open_class.record; }
  int beeps() const { return hc.backend.beeps(); }

  // A further assignment with the given code and the grades of students 1, 2, ...
  void add_assignment(const std::string& name, const std::string& code,
                      const std::vector<std::string>& grades) {
    ClassRecord& r = record();
    const int a = ++r.assignment_count;
    r.assignments[a] = {name, code};
    for (std::size_t s = 0; s < grades.size(); ++s) r.grades[s + 1][a] = grades[s];
    r.pending_assignment_count = r.assignment_count;
  }
};

class OpenAlgebraTest : public ::testing::Test, public OpenAlgebra {};

}  // namespace tally::testing
