#pragma once
// The gradebook on a class made for the report tests: option 3, three categories (the third
// never graded), three students, three assignments.
//   1 ADAMS JOHN  grades 90, 80 | 85     Homework 85, Tests 85, overall 85 (B)
//   2 LEE         grades 70, m- | nw     Homework 70, Tests 0,  overall 43.75 (F)
//   3 MOORE, ANN  grades 100, 100 | 95   Homework 100, Tests 95, overall 98.125 (A); conduct S
#include <string>

#include "test_gradebook_fixture.h"

namespace tally::testing {

inline const std::string kReportsMain =
    " 3 , 3 , 3 , 3 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    "\r\n"
    "ADAMS JOHN\r\n 9 \r\n101\r\n\r\nAAA\r\n"
    "LEE\r\n 10 \r\n102\r\n\r\nBBB\r\n"
    "MOORE, ANN\r\n 9 \r\n103\r\nS\r\nCCC\r\n"
    " .5 \r\nHomework\r\n .3 \r\nTests\r\n .2 \r\nLab work\r\n";
inline const std::string kReportsGrades =
    "HW 1\r\n1\r\n90\r\n70\r\n100\r\n"
    "HW 2\r\n1\r\n80\r\nm-\r\n100\r\n"
    "Test 1\r\n2\r\n85\r\nnw\r\n95\r\n";

class ReportsTest : public GradebookTest {
 protected:
  // The main menu of the report class, with the page title FALL REPORTS.
  void SetUp() override {
    dir.write("B/ALGEBRA.31", kReportsMain);
    dir.write("B/ALGEBRA.31G", kReportsGrades);
    type("FALL REPORTS\r1\r");
    run();
  }
  ClassRecord& record() { return gb->open_class.record; }
  // From the main menu: F5, then the typed keys, until they are used up.
  void f5(const std::string& typed) {
    press(function_key(5));
    type(typed);
    run_from(&main_menu);
  }
  std::string printed() const {
    const auto path = dir.path() / "LPT1";
    return std::filesystem::exists(path) ? dir.read("LPT1") : "";
  }
};

}  // namespace tally::testing
