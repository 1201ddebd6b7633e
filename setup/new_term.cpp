// A new term of a loaded class (or Enter to correct it in place), and, once its categories
// and weights are settled, the clearing that makes it an empty class of the same roster.
#include "common/class_key_rules.h"
#include "common/screen.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

// Also a term that differs only in case: it would name the same files.
bool term_in_directory(const Setup& setup, const ClassEntry& entry) {
  return entry_with_same_files(setup.directory, entry) != 0;
}

}  // namespace

Step<Setup> new_term_screen(Setup& setup) {
  Console& con = setup.console;
  con.color(setup.text(), setup.background(), setup.border());
  clear_and_title(con);
  const ClassEntry chosen = setup.current_entry();
  con.print_at(12, 25, class_title(chosen));

  // A refusal stands in the prompt's place until the next key.
  const char* refusal = nullptr;
  for (;;) {
    con.foreground(setup.highlight());
    con.print_at(14, 1, std::string(kScreenCols, ' '));
    if (refusal) {
      con.print_at(14, 13, refusal);
    } else {
      con.print_at(14, 16, "Enter new term, or <Enter> if you are correcting.");
    }
    con.foreground(setup.text());
    const Key key = flush_and_wait_key(con);
    if (key == keys::kEnter) {
      setup.setup_mode = SetupMode::kExistingClass;  // corrected in place
      return {&letter_minimums};
    }
    const ClassEntry entry{chosen.class_key, key};
    if (!is_valid_term(key)) {
      refusal = "          YOU MUST ENTER A TERM.         ";
    } else if (term_in_directory(setup, entry)) {
      refusal = " THAT CLASS/TERM HAS ALREADY BEEN USED - RE-ENTER";
    } else if (static_cast<int>(setup.directory.size()) >= kMaxClasses) {
      refusal = " THE DISK HOLDS 100 CLASSES: <ENTER> TO CORRECT THIS TERM";
    } else {
      // Saved as the last entry once it has been cleared; current_class stays the class
      // it comes from, so that going back drops it again.
      setup.directory.push_back(entry);
      setup.setup_mode = SetupMode::kNewTerm;
      return {&letter_minimums};
    }
    con.beep();
  }
}

Step<Setup> new_term_clearing(Setup& setup) {
  Console& con = setup.console;
  clear_and_title(con);
  con.background(kBrightWhite);
  con.print_at(12, 35, "One moment.");
  con.refresh();

  ClassRecord& record = setup.record;
  for (int i = 1; i <= kMaxStudents; ++i) {
    record.grades[i].fill("");
    record.students[i].conduct.clear();
  }
  for (Assignment& assignment : record.assignments) assignment = Assignment{};
  record.assignment_count = 0;
  record.pending_assignment_count = 0;
  setup.setup_mode = SetupMode::kFreshDisk;  // saved as the new last entry
  setup.current_class = static_cast<int>(setup.directory.size());
  con.background(setup.background());
  return {&student_list_menu};
}

}  // namespace tally::setup
