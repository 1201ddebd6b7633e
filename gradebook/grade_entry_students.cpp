// The student lines of grade entry: alphabetical entry down the roster, and entry by name.
#include <algorithm>

#include "common/text.h"
#include "gradebook/grade_entry.h"
#include "gradebook/grade_entry_screen.h"
#include "gradebook/operations.h"
#include "gradebook/student_grades.h"

namespace tally {

namespace {


// A typed small letter matches either case, so 'b' finds "Baker" and "baker", while a typed
// capital matches capitals only. An empty name matches nothing, and testing for it first keeps
// name[0] from being read.
bool begins_with(const std::string& name, char letter) {
  return !name.empty() && (name[0] == letter || name[0] == ascii_upper(letter));
}

// The next (step 1) or previous (step -1) student after s whose name begins with the letter,
// going round the class; s itself when no other does.
int same_initial(const ClassRecord& record, int students, int s, char letter, int step) {
  // With no students the loop is skipped, so the remainder below never divides by zero.
  for (int i = 1; i <= students; ++i) {
    // Works from 0 and adds the class size before the second remainder, because % keeps the sign
    // of a negative number. With 5 students, s = 2, step = -1 and i = 3: -2 % 5 is -2, plus 5 is
    // 3, so t is 4. The last round comes back to s itself.
    const int t = ((s - 1 + step * i) % students + students) % students + 1;
    if (begins_with(record.students[t].name, letter)) return t;
  }
  return s;
}

Step<Gradebook> alphabetical_entry(Gradebook& gb) {
  EntryScreen screen(gb);
  GradeEntryResume& entry = gb.open_class.grade_entry;
  // A reference, so each move is written straight into the shared current student and outlasts
  // this step.
  int& s = gb.open_class.current_student;
  screen.draw_frame();
  screen.draw_alphabetical_legend();
  // Raises the initial 0 to the first student. A number beyond the roster is left alone here,
  // because the test in the loop treats it as the end of the list.
  s = std::max(s, 1);
  bool show = true;
  for (;;) {
    const int students = screen.students();
    // Running off the end is how entry finishes. If the teacher goes back instead, the last
    // student is taken up again without a fresh show_line, since back_to_line has just prepared
    // the screen.
    if (s > students) {
      if (!screen.check_for_errors_goes_back()) return finish_assignment(gb, screen.last_key() == "*");
      s = students;
      screen.back_to_line();
      show = false;
      if (s < 1) {
        s = 1;  // no students: nothing to go back to
        continue;
      }
    }
    if (show) screen.show_line(s);
    show = true;
    switch (screen.read_line_keys(s, true)) {
      case LineEnd::kStored:
        // A pending return is used once. After a jump from student 12 to student 3, storing the
        // line of 3 goes back to 12, and the next stored line goes on to 13.
        s = entry.return_student != 0 ? entry.return_student : s + 1;
        entry.return_student = 0;
        break;
      case LineEnd::kStoredUp:
        // Up from the first student wraps to the last, but down from the last is not wrapped: it
        // passes the roster and brings the end-of-list check. Either arrow drops a pending return.
        s = s > 1 ? s - 1 : students;
        entry.return_student = 0;
        break;
      case LineEnd::kStoredDown:
        s += 1;
        entry.return_student = 0;
        break;
      case LineEnd::kFinish: return finish_assignment(gb, true);
      case LineEnd::kAbort: return abort_assignment(gb);
      case LineEnd::kShowGrades:
        show_student_grades(gb, s, StudentGradesMode::kFromGradeEntry);
        screen.draw_frame();
        screen.draw_alphabetical_legend();
        s += 1;
        break;
      case LineEnd::kWhichStudent:
        entry.return_student = s;
        s = screen.ask_which_student();
        break;
      // s is unchanged, so the same line is shown again; the moves by initial have no letter to
      // work with in this mode.
      case LineEnd::kShowAgain:
      case LineEnd::kNextSameInitial:
      case LineEnd::kPreviousSameInitial:
        break;
    }
  }
}

// The outer loop takes a letter and finds its first student; the inner loop stays with that choice
// until a line is stored or the student's grades have been shown, then the letter is asked again.
Step<Gradebook> entry_by_name(Gradebook& gb) {
  EntryScreen screen(gb);
  const ClassRecord& record = gb.open_class.record;
  int& s = gb.open_class.current_student;
  screen.draw_frame();
  bool prompt = true;
  for (;;) {
    if (prompt) screen.draw_letter_prompt();
    prompt = true;
    const Key letter = gb.console.read_key();
    if (letter == "*") return finish_assignment(gb, true);
    // The size test comes first, so an empty key never reaches letter[0] and keys with longer
    // names are dropped. The prompt is still on the screen and is not drawn again.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'z') {
      prompt = false;
      continue;
    }
    const int students = screen.students();
    int found = 0;
    for (int t = 1; t <= students && found == 0; ++t)
      if (begins_with(record.students[t].name, letter[0])) found = t;
    if (found == 0) {
      screen.draw_no_names(letter);
      // Drawing the prompt now would follow straight on the no-names message, so the next round
      // only waits for a key.
      prompt = false;
      continue;
    }
    s = found;
    screen.draw_name_legend();
    bool line_done = false;
    while (!line_done) {
      screen.show_line(s);
      switch (screen.read_line_keys(s, false)) {
        // All three endings go back to the letter prompt, as there is no neighbouring line to move
        // to here.
        case LineEnd::kStored:
        case LineEnd::kStoredUp:
        case LineEnd::kStoredDown:
          line_done = true;
          break;
        case LineEnd::kFinish: return finish_assignment(gb, true);
        case LineEnd::kAbort: return abort_assignment(gb);
        case LineEnd::kShowGrades:
          show_student_grades(gb, s, StudentGradesMode::kFromGradeEntry);
          screen.draw_frame();
          line_done = true;
          break;
        case LineEnd::kWhichStudent:
          // The typed letter stays in force, so moving by initial from the chosen student still
          // looks for that letter, whatever this student's name begins with.
          s = screen.ask_which_student();
          break;
        case LineEnd::kNextSameInitial:
          s = same_initial(record, students, s, letter[0], 1);
          break;
        case LineEnd::kPreviousSameInitial:
          s = same_initial(record, students, s, letter[0], -1);
          break;
        case LineEnd::kShowAgain:
          break;
      }
    }
  }
}

}  // namespace

Step<Gradebook> enter_grades(Gradebook& gb) {
  return gb.open_class.grade_entry.by_name ? entry_by_name(gb) : alphabetical_entry(gb);
}

}  // namespace tally
