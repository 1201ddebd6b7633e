// The letter-grade minimums: the lowest average that earns A, B, C and D. A whole number is
// stored half a point lower (90 is kept as 89.5), so that an average that rounds to it earns
// the letter; a number with a fraction is kept as typed.
#include <cmath>

#include "common/number_text.h"
#include "common/screen.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

constexpr const char* kLetters[] = {"A", "B", "C", "D"};

// Where the entry goes back to from "A: ": a typed class to its student list; a loaded class
// to its new-term screen, so its assignments and grades are kept (a new term typed there is
// dropped again, to be typed anew).
Step<Setup> back_from_a(Setup& setup) {
  if (setup.class_loaded) {
    if (setup.setup_mode == SetupMode::kNewTerm) {
      setup.directory.pop_back();
      setup.setup_mode = SetupMode::kExistingClass;
    }
    return {&new_term_screen};
  }
  clear_and_title(setup.console);
  return {&student_list_entry};
}

// Asks one minimum at its row and stores it. False for Enter alone (or any whole number
// that leaves a minimum below 1): the entry goes back one letter.
bool ask_minimum(Setup& setup, int letter) {
  Console& con = setup.console;
  const int row = 12 + 2 * letter;
  con.print_at(row, 1, std::string(kScreenCols, ' '));
  con.print_at(row, 35, std::string(kLetters[letter]) + ": ? ");
  const double typed = typed_value(con.read_line(30));
  const bool whole = typed == std::floor(typed);
  const float stored = static_cast<float>(whole ? typed - 0.5 : typed);
  if (whole && stored < 1) {  // the minimum held before stays
    con.print_at(row, 1, std::string(kScreenCols, ' '));
    return false;
  }
  setup.record.letter_minimum[letter] = stored;
  // The stored value takes the place of what was typed.
  con.print_at(row, 40, std::string(kScreenCols - 40, ' '));
  con.print_at(row, 42, number_text(stored));
  return true;
}

}  // namespace

Step<Setup> letter_minimums(Setup& setup) {
  Console& con = setup.console;
  con.color(setup.text(), setup.background());
  clear_and_title(con);
  for (int letter = 0; letter < 4; ++letter) {
    con.print_at(6 + letter, 1,
                 std::string(35, ' ') + kLetters[letter] + " =" +
                     number_text(setup.record.letter_minimum[letter]));
  }
  con.foreground(setup.highlight());
  con.print_at(12, 1, std::string(25, ' ') + "ARE GRADE MINIMUM VALUES CORRECT? Y/N");
  con.foreground(setup.text());
  const Key answer = flush_and_wait_key(con);
  if (answer == "Y" || answer == "y") return {&categories};
  return {&letter_minimums_entry};
}

Step<Setup> letter_minimums_entry(Setup& setup) {
  Console& con = setup.console;
  con.color(setup.text(), setup.background());
  clear_and_title(con);
  con.print_at(6, 6, "ENTER THE LOWEST POSSIBLE NUMERICAL GRADE FOR EACH LETTER GRADE.");
  con.print_at(8, 6, "THE COMPUTER WILL ROUND THE ENTRY DOWN. (E.G. 90 = 89.5, 80 = 79.5)");
  con.print_at(10, 30, "<ENTER> ONLY FOR ERROR");

  int letter = 0;
  for (;;) {
    if (letter < 4) {
      if (ask_minimum(setup, letter)) {
        ++letter;
      } else if (letter == 0) {
        return back_from_a(setup);
      } else {
        --letter;
      }
      continue;
    }
    con.print_at(20, 15, " ANY GRADE LOWER THAN " + number_text(setup.record.letter_minimum[3]) +
                             " WILL BE RECORDED AS 'F'.");
    con.print_at(22, 28, "<*> ERROR  <ENTER> TO GO ON.");
    if (flush_and_wait_key(con) != "*") return {&categories};
    con.print_at(20, 1, std::string(kScreenCols, ' '));
    con.print_at(22, 1, std::string(kScreenCols, ' '));
    letter = 3;
  }
}

}  // namespace tally::setup
