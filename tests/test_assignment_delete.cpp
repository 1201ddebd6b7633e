// Deleting an assignment from the assignment table: what moves, the counts, the refusals.
#include <string>
#include <vector>

#include "test_grade_entry_fixture.h"

namespace tally::testing {
namespace {

class AssignmentDelete : public OpenAlgebraTest {
 protected:
  // ALGEBRA with five assignments: "A1" to "A5", codes 1, 2, 1, 2, 4, grades "s1-aJ" and
  // "s2-aJ"; the table of F4 on the screen.
  void SetUp() override {
    record().assignment_count = 0;
    const char* codes[] = {"1", "2", "1", "2", "4"};
    for (int j = 1; j <= 5; ++j) {
      const std::string a = std::to_string(j);
      add_assignment("A" + a, codes[j - 1], {"s1-a" + a, "s2-a" + a});
    }
    press(function_key(4));
    run_from(&main_menu);
  }
  // Name, code and both grades of each assignment, as "A4 2 s1-a4 s2-a4".
  std::vector<std::string> assignments() {
    std::vector<std::string> rows;
    for (int j = 1; j <= record().assignment_count; ++j) {
      rows.push_back(record().assignments[j].name + " " + record().assignments[j].category +
                     " " + record().grades[1][j] + " " + record().grades[2][j]);
    }
    return rows;
  }
};

TEST_F(AssignmentDelete, LaterAssignmentsMoveDownWithTheirGrades) {
  type("D3\r");
  run_from(&assignment_table);
  EXPECT_EQ(assignments(), (std::vector<std::string>{"A1 1 s1-a1 s2-a1", "A2 2 s1-a2 s2-a2",
                                                     "A4 2 s1-a4 s2-a4", "A5 4 s1-a5 s2-a5"}));
  EXPECT_EQ(record().pending_assignment_count, 4);
  EXPECT_EQ(record().grades[1][5], "") << "the freed place is empty";
  EXPECT_EQ(hc.text_at(1, 22, 37), "<C>HANGE/<D>ELETE ASSIGNMENT or <ESC>") << "the table again";
  EXPECT_EQ(hc.text_at(8, 1, 3), " 4 ");
  EXPECT_EQ(hc.row(9).substr(0, 3), "   ") << "four rows only";

  press(function_key(1));  // the next function key leaves the count alone
  run_from(&assignment_table);
  EXPECT_EQ(record().assignment_count, 4);
}

TEST_F(AssignmentDelete, TheLastAssignmentOnlyLowersTheCount) {
  type("D5\r");
  run_from(&assignment_table);
  EXPECT_EQ(assignments(), (std::vector<std::string>{"A1 1 s1-a1 s2-a1", "A2 2 s1-a2 s2-a2",
                                                     "A3 1 s1-a3 s2-a3", "A4 2 s1-a4 s2-a4"}));
}

TEST_F(AssignmentDelete, ANumberThatNamesNoAssignmentBeepsAndAsksAgain) {
  const std::vector<std::string> before = assignments();
  const int beeps_before = beeps();
  type("D0\r6\r2.5\rx\r\r-1\r");
  run_from(&assignment_table);
  EXPECT_EQ(beeps() - beeps_before, 6);
  EXPECT_EQ(hc.text_at(1, 19, 31), "ASSIGNMENT # TO DELETE OR <ESC>");
  press(keys::kEsc);  // leaves without deleting
  run_from(&assignment_delete);
  EXPECT_EQ(assignments(), before);
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
}

}  // namespace
}  // namespace tally::testing
