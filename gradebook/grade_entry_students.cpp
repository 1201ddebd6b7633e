// The student lines of grade entry: alphabetical entry down the roster, and entry by name.
// Each grade goes into the class record the moment it is stored.
#include <algorithm>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/grade_entry.h"
#include "gradebook/operations.h"
#include "gradebook/student_grades.h"

namespace tally {

namespace {

// How a student's line ended.
enum class LineEnd {
  kStored, kStoredUp, kStoredDown, kShowAgain, kFinish, kAbort, kShowGrades, kWhichStudent,
  kNextSameInitial, kPreviousSameInitial,
};

// Entry by name writes its texts over one another: each is padded to the longest of its row.
constexpr std::size_t kPromptWidth = 59;  // row 1, from column 20
constexpr std::size_t kHintWidth = 52;    // row 2, from column 17

std::string padded(const std::string& text, std::size_t width) {
  std::string cut = text.substr(0, width);
  cut.resize(width, ' ');
  return cut;
}

// The entry screen of one assignment: its legend, the student lines placed one after
// another, and the keys of the line shown last.
class EntryScreen {
 public:
  explicit EntryScreen(Gradebook& gb)
      : gb_(gb), con_(gb.console), colors_(screen_colors(gb.run.settings)),
        record_(gb.open_class.record), assignment_(gb.open_class.grade_entry.assignment) {}

  int students() const { return std::clamp(record_.student_count, 0, kMaxStudents); }
  const std::string& name() const { return record_.assignments[assignment_].name; }
  int lines() const { return lines_; }

  // A new screen: the frame and the function keys; the lines start at the top again.
  void draw_frame() {
    new_screen(con_, colors_.text, colors_.window_background);
    enable_function_keys(gb_);
    lines_ = 0;
  }

  void draw_alphabetical_legend() {
    con_.foreground(colors_.highlight);
    con_.print_at(1, 19, "Enter grades for " + padded(name(), 39) + " ");
    con_.foreground(colors_.text);
    con_.print_at(2, 17, "<SPACE>, <\x18\x19> or <ENTER> to enter.   <@> to abort.");
    con_.print_at(3, 19, "<->(m-) missing, <+>(nw) non-counter, <~>ERROR.");
  }

  void draw_letter_prompt() {
    if (lines_ > 38) {  // the lines have scrolled into the legend's rows
      for (int row = 1; row <= 4; ++row) con_.print_at(row, 1, std::string(kScreenCols, ' '));
      draw_title_logo(con_);
    }
    con_.print_at(1, 20, std::string(9, ' ') + "Enter first letter of student's name." +
                             std::string(13, ' '));
    con_.print_at(4, 1, "FINISHED WITH " + name().substr(0, 39) + " PRESS <*>");
  }

  void draw_name_legend() {
    con_.print_at(1, 20, padded("    Enter grade for " + name(), kPromptWidth));
    con_.print_at(2, 17, padded("       <Z> for next student. <+> NW.  <?> SEE GRADES", kHintWidth));
    con_.print_at(3, 17, std::string(8, ' ') + "<-> (m-),<SPACE>,<ENTER> to enter." +
                             std::string(8, ' '));
  }

  void draw_no_names(const Key& letter) {
    con_.print_at(1, 20, padded("    NO NAMES BEGIN WITH " + letter + " IN THIS CLASS.", kPromptWidth));
    con_.print_at(2, 17, padded("  Enter the first letter of name or <*> to end.", kHintWidth));
  }

  void show_line(int s) {
    ++lines_;
    const LinePlace place = student_line_place(lines_);
    if (student_line_sounds(lines_)) con_.tone();
    if (place.scrolls) {
      con_.locate(place.row, 1);
      con_.new_line();
    }
    con_.foreground(colors_.text);
    con_.print_at(place.row, place.col,
                  student_line_text(s, record_.students[s].name, record_.grades[s][assignment_]));
    entry_row_ = con_.row();
    entry_col_ = con_.col();
  }

  // Back to the keys of the line shown last, the cursor where its digits go.
  void back_to_line() { con_.locate(entry_row_, entry_col_); }

  // The keys of student s, whose line is shown, until the line ends.
  LineEnd read_line_keys(int s, bool alphabetical) {
    std::string digits;
    back_to_line();
    for (;;) {
      const EntryKey key = entry_key(wait_key(con_), alphabetical);
      switch (key.kind) {
        case EntryKeyKind::kGrade:
          store(s, key.grade, digits.size());
          return LineEnd::kStored;
        case EntryKeyKind::kDigit:
          if (digits.size() == 3) {  // a fourth digit: the entry is typed again
            con_.foreground(kRed);
            con_.print("REDO");
            con_.foreground(colors_.text);
            return LineEnd::kShowAgain;
          }
          con_.print(key.grade);
          digits += key.grade;
          break;
        case EntryKeyKind::kRubOut:
          if (digits.empty()) break;
          digits.pop_back();
          con_.locate(entry_row_, entry_col_ + static_cast<int>(digits.size()));
          con_.print(" ");
          con_.locate(entry_row_, entry_col_ + static_cast<int>(digits.size()));
          break;
        case EntryKeyKind::kComplete:
        case EntryKeyKind::kUp:
        case EntryKeyKind::kDown:
          store(s, completed_grade(digits, record_.grades[s][assignment_]), digits.size());
          if (key.kind == EntryKeyKind::kUp) return LineEnd::kStoredUp;
          if (key.kind == EntryKeyKind::kDown) return LineEnd::kStoredDown;
          return LineEnd::kStored;
        case EntryKeyKind::kFinish: return LineEnd::kFinish;
        case EntryKeyKind::kAbort: return LineEnd::kAbort;
        case EntryKeyKind::kShowGrades: return LineEnd::kShowGrades;
        case EntryKeyKind::kWhichStudent: return LineEnd::kWhichStudent;
        case EntryKeyKind::kNextSameInitial: return LineEnd::kNextSameInitial;
        case EntryKeyKind::kPreviousSameInitial: return LineEnd::kPreviousSameInitial;
        case EntryKeyKind::kIgnored: break;
      }
    }
  }

  // "WHICH STUDENT?": a number from 1 to the class size, typed and completed as a grade.
  int ask_which_student() {
    const std::string prompt = "WHICH STUDENT?";
    con_.foreground(colors_.text + 16);
    con_.print_at(24, 1, prompt);
    con_.foreground(colors_.text);
    con_.print(" ");
    const int field = con_.col();
    std::string digits;
    for (;;) {
      const EntryKey key = entry_key(wait_key(con_), true);
      if (key.kind == EntryKeyKind::kDigit && digits.size() < 3) {
        digits += key.grade;
        con_.print(key.grade);
      } else if (key.kind == EntryKeyKind::kRubOut && !digits.empty()) {
        digits.pop_back();
        con_.print_at(24, field + static_cast<int>(digits.size()), " ");
        con_.locate(24, field + static_cast<int>(digits.size()));
      } else if (key.kind == EntryKeyKind::kComplete) {
        const int number = digits.empty() ? 0 : std::stoi(digits);
        if (number >= 1 && number <= students()) {
          con_.print_at(24, 1, std::string(prompt.size() + 4, ' '));
          return number;
        }
        con_.beep();
        digits.clear();
        con_.print_at(24, field, "   ");
        con_.locate(24, field);
      }
    }
  }

  // "CHECK FOR ERRORS <~>" after the last student: true when "~" (or "`") asks to go back.
  bool check_for_errors_goes_back() {
    con_.foreground(kRed);
    con_.print_at(24, 45, "CHECK FOR ERRORS <~>");
    con_.foreground(colors_.text);
    last_key_ = wait_key(con_);
    return last_key_ == "^" || last_key_ == "`";
  }
  const Key& last_key() const { return last_key_; }

 private:
  // The grade goes into the class record, then " " and the grade in red after the line,
  // where the digits typed are erased first.
  void store(int s, const std::string& grade, std::size_t digits_typed) {
    record_.grades[s][assignment_] = grade;
    con_.print_at(entry_row_, entry_col_, std::string(digits_typed, ' '));
    con_.foreground(kRed);
    con_.print_at(entry_row_, entry_col_, " " + grade);
    con_.foreground(colors_.text);
  }

  Gradebook& gb_;
  Console& con_;
  ScreenColors colors_;
  ClassRecord& record_;
  int assignment_;
  int lines_ = 0;
  int entry_row_ = 1, entry_col_ = 1;
  Key last_key_;
};

char upper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch; }

bool begins_with(const std::string& name, char letter) {
  return !name.empty() && (name[0] == letter || name[0] == upper(letter));
}

// The next (step 1) or previous (step -1) student after s whose name begins with the letter,
// going round the class; s itself when no other does.
int same_initial(const ClassRecord& record, int students, int s, char letter, int step) {
  for (int i = 1; i <= students; ++i) {
    const int t = ((s - 1 + step * i) % students + students) % students + 1;
    if (begins_with(record.students[t].name, letter)) return t;
  }
  return s;
}

Step<Gradebook> alphabetical_entry(Gradebook& gb) {
  EntryScreen screen(gb);
  GradeEntryResume& entry = gb.open_class.grade_entry;
  int& s = gb.open_class.current_student;
  screen.draw_frame();
  screen.draw_alphabetical_legend();
  s = std::max(s, 1);
  bool show = true;
  for (;;) {
    const int students = screen.students();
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
        s = entry.return_student != 0 ? entry.return_student : s + 1;
        entry.return_student = 0;
        break;
      case LineEnd::kStoredUp:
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
      case LineEnd::kShowAgain:
      case LineEnd::kNextSameInitial:
      case LineEnd::kPreviousSameInitial:
        break;
    }
  }
}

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
      prompt = false;
      continue;
    }
    s = found;
    screen.draw_name_legend();
    bool line_done = false;
    while (!line_done) {
      screen.show_line(s);
      switch (screen.read_line_keys(s, false)) {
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
