/*
 * Settles which of four ways of averaging a class uses, kept in the record as grading_option, 1 to
 * 4. A class with a valid option can keep it at the first question; otherwise the option screens
 * are shown in turn until one is chosen or "*" is hit. Neither function opens the step that
 * follows: each returns an enum value that names it.
 */
#include "setup/grading_option.h"

#include <string>

#include "common/number_text.h"
#include "common/screen.h"

namespace tally::setup {

namespace {

const std::string kRule(80, '_');

// The long run of blanks inside this text and the next carries the rest of the sentence to a lower
// screen row, so a change in wording before it needs the blanks adjusted.
constexpr const char* kPooledText =
    "    If you select this option, categories will be averaged separately, but the     "
    "                                                                                 overall "
    "average is computed by adding individual grades";
constexpr const char* kWeightedText =
    "    If you select this option, grades will be averaged for each category, and      "
    "                                                                                 the "
    "final grade will be computed based on weights of those averages.";
constexpr const char* kNotCounted = "                     Missing grades WILL NOT BE COUNTED.";
constexpr const char* kCounted = "                     Missing grades WILL BE COUNTED.";

struct OptionScreen {
  const char* explanation;
  const char* explanation_2;  // a second row, or nullptr
  const char* missing_grades;
  const char* selection;
};

// Option n is entry n - 1, and its digit is also written out in the selection text, so the order
// cannot change alone. Options 1 and 2 pool the grades, 3 and 4 use weights, which
// choose_grading_option relies on when it picks its result.
const OptionScreen kOptionScreens[] = {
    {"       If you select this option, categories will be averaged separately,",
     "       but the overall average is computed by adding individual grades", kNotCounted,
     "           TO SELECT THIS OPTION HIT 1  -  SPACE BAR FOR NEXT OPTION                 "
     "                          <*> TO GO BACK"},
    {kPooledText, nullptr, kCounted,
     "           TO SELECT THIS OPTION HIT 2  -  SPACE BAR FOR NEXT OPTION                 "
     "                          <*> TO GO BACK"},
    {kWeightedText, nullptr, kNotCounted,
     "           TO SELECT THIS OPTION HIT 3  -  SPACE BAR FOR NEXT OPTION                 "
     "                          <*> TO GO BACK"},
    {kWeightedText, nullptr, kCounted,
     "        TO SELECT THIS OPTION HIT 4  -  SPACE BAR TO SEE OPTIONS AGAIN               "
     "                          <*> TO GO BACK"},
};

void print_row(Console& con, const std::string& text) {
  con.print(text);
  con.new_line();
}

void show_option_screen(Setup& setup, int option) {
  Console& con = setup.console;
  const OptionScreen& screen = kOptionScreens[option - 1];
  new_screen(con, setup.text(), setup.background());
  con.print_line_at(8, 32, "GRADING OPTION " + std::to_string(option));
  con.new_line();
  print_row(con, kRule);
  con.new_line();
  print_row(con, screen.explanation);
  if (screen.explanation_2) print_row(con, screen.explanation_2);
  con.new_line();
  print_row(con, screen.missing_grades);
  con.new_line();
  print_row(con, kRule);
  con.new_line();
  con.print(screen.selection);
}

}  // namespace

OptionStepEnd grading_option_step(Setup& setup, bool always_choose) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  if (always_choose || record.grading_option < 1 || record.grading_option > 4) {
    return OptionStepEnd::kOptionScreens;
  }
  new_screen(con, setup.text(), setup.background());
  con.print_line_at(4, 1, "             You have selected option  " +
                              std::to_string(record.grading_option));
  print_row(con, kRule);
  print_row(con, std::string(80, ' '));
  con.print("            DO YOU WANT TO CHANGE REVIEW OR CHANGE THE OPTION? Y/N");
  con.print_at(16, 35, "<*> TO GO BACK");
  const Key key = flush_and_wait_key(con);
  if (key == "*" || key == "8") return OptionStepEnd::kCategoryEntry;
  if (key == "N" || key == "n") return OptionStepEnd::kWeightReview;
  // Any other key, Enter included, opens the option screens; only N keeps the option and moves on.
  return OptionStepEnd::kOptionScreens;
}

OptionScreensEnd choose_grading_option(Setup& setup) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  // The step runs on continue as well: 1 goes to 2, and 4 % 4 + 1 leads back to 1.
  for (int option = 1;; option = option % 4 + 1) {
    show_option_screen(setup, option);
    const Key key = con.read_key();
    if (key == "*") return OptionScreensEnd::kCategoryEntry;
    // Only the digit of the screen in view chooses; any other key but "*" turns the page. Typing 3
    // on screen 1 just shows screen 2, while two spaces and then 3 choose option 3. Until a choice
    // is made, grading_option keeps its earlier value.
    if (key != std::to_string(option)) continue;
    record.grading_option = option;
    return option <= 2 ? OptionScreensEnd::kEndOfCategories : OptionScreensEnd::kEqualWeights;
  }
}

}  // namespace tally::setup
