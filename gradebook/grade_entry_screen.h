#pragma once
// The entry screen of one assignment: its legends, the student lines placed one after
// another, and the keys of the line shown last. Each grade goes into the class record the
// moment it is stored.
#include <cstddef>
#include <string>

#include "gradebook/gradebook.h"

namespace tally {

// How a student's line ended.
enum class LineEnd {
  kStored, kStoredUp, kStoredDown, kShowAgain, kFinish, kAbort, kShowGrades, kWhichStudent,
  kNextSameInitial, kPreviousSameInitial,
};

class EntryScreen {
 public:
  // For the assignment of gb.open_class.grade_entry.
  explicit EntryScreen(Gradebook& gb);

  int students() const;
  const std::string& name() const;

  // A new screen: the frame and the function keys; the lines start at the top again.
  void draw_frame();
  void draw_alphabetical_legend();
  // Entry by name: the letter prompt, the legend of a student found, no student found.
  void draw_letter_prompt();
  void draw_name_legend();
  void draw_no_names(const Key& letter);

  // The line of student s at the next place (with the tone at each new block of lines).
  void show_line(int s);
  // Back to the keys of the line shown last, the cursor where its digits go.
  void back_to_line();
  // The keys of student s, whose line is shown, until the line ends.
  LineEnd read_line_keys(int s, bool alphabetical);
  // "WHICH STUDENT?": a number from 1 to the class size, typed and completed as a grade.
  int ask_which_student();
  // "CHECK FOR ERRORS <~>" after the last student: true when "~" (or "`") asks to go back;
  // otherwise last_key() is the key that finishes.
  bool check_for_errors_goes_back();
  const Key& last_key() const { return last_key_; }

 private:
  void store(int s, const std::string& grade, std::size_t digits_typed);

  Gradebook& gb_;
  Console& con_;
  ScreenColors colors_;
  ClassRecord& record_;
  int assignment_;
  int lines_ = 0;
  int entry_row_ = 1, entry_col_ = 1;
  Key last_key_;
};

}  // namespace tally
