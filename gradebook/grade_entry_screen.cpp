// The entry screen of one assignment and the keys of its student lines.
#include "gradebook/grade_entry_screen.h"

#include <algorithm>

#include "common/screen.h"
#include "gradebook/grade_entry.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

// Entry by name writes its texts over one another: each is padded to the longest of its row.
constexpr std::size_t kPromptWidth = 59;  // row 1, from column 20
constexpr std::size_t kHintWidth = 52;    // row 2, from column 17

// Returns exactly the given width: a long name is cut, and a short text gets blanks that wipe what
// stood there before.
std::string padded(const std::string& text, std::size_t width) {
  std::string cut = text.substr(0, width);
  cut.resize(width, ' ');
  return cut;
}

}  // namespace

// The assignment number is copied here, so one object serves one assignment. The console and the
// record are references into gb, which must outlive it.
EntryScreen::EntryScreen(Gradebook& gb)
    : gb_(gb), con_(gb.console), colors_(screen_colors(gb.run.settings)),
      record_(gb.open_class.record), assignment_(gb.open_class.grade_entry.assignment) {}

int EntryScreen::students() const { return record_.students_held(); }

const std::string& EntryScreen::name() const { return record_.assignments[assignment_].name; }

void EntryScreen::draw_frame() {
  new_screen(con_, colors_.text, colors_.window_background);
  enable_function_keys(gb_);
  // Places are worked out from this count, so it has to restart together with the empty screen.
  lines_ = 0;
}

void EntryScreen::draw_alphabetical_legend() {
  con_.foreground(colors_.highlight);
  con_.print_at(1, 19, "Enter grades for " + padded(name(), 39) + " ");
  con_.foreground(colors_.text);
  con_.print_at(2, 17, "<SPACE>, <\x18\x19> or <ENTER> to enter.   <@> to abort.");
  con_.print_at(3, 19, "<->(m-) missing, <+>(nw) non-counter, <~>ERROR.");
}

void EntryScreen::draw_letter_prompt() {
  if (lines_ > 38) {  // the lines have scrolled into the legend's rows
    for (int row = 1; row <= 4; ++row) con_.print_at(row, 1, std::string(kScreenCols, ' '));
    draw_title_logo(con_);
  }
  // 9 blanks, 37 characters and 13 blanks make the 59 of kPromptWidth, so this covers whatever the
  // other prompts left in the row.
  con_.print_at(1, 20, std::string(9, ' ') + "Enter first letter of student's name." +
                           std::string(13, ' '));
  con_.print_at(4, 1, "FINISHED WITH " + name().substr(0, 39) + " PRESS <*>");
}

void EntryScreen::draw_name_legend() {
  con_.print_at(1, 20, padded("    Enter grade for " + name(), kPromptWidth));
  con_.print_at(2, 17, padded("       <Z> for next student. <+> NW.  <?> SEE GRADES", kHintWidth));
  con_.print_at(3, 17, std::string(8, ' ') + "<-> (m-),<SPACE>,<ENTER> to enter." +
                           std::string(8, ' '));
}

void EntryScreen::draw_no_names(const Key& letter) {
  con_.print_at(1, 20, padded("    NO NAMES BEGIN WITH " + letter + " IN THIS CLASS.", kPromptWidth));
  con_.print_at(2, 17, padded("  Enter the first letter of name or <*> to end.", kHintWidth));
}

void EntryScreen::show_line(int s) {
  // Lines are counted, not students: a student shown again takes the next place. The count goes up
  // first because places are numbered from 1.
  ++lines_;
  const LinePlace place = student_line_place(lines_);
  if (student_line_sounds(lines_)) con_.tone();
  if (place.scrolls) {
    con_.locate(place.row, 1);
    // A new line from the bottom row moves the screen up and frees row 24 for this student.
    con_.new_line();
  }
  con_.foreground(colors_.text);
  con_.print_at(place.row, place.col,
                student_line_text(s, record_.students[s].name, record_.grades[s][assignment_]));
  // The spot just after the printed text is kept, since typed digits, rub-outs and the stored
  // grade are all placed from it.
  entry_row_ = con_.row();
  entry_col_ = con_.col();
}

void EntryScreen::back_to_line() { con_.locate(entry_row_, entry_col_); }

// Digits are held here and reach the record only through a completing key. Finish, abort and the
// keys that move to another student return without storing them, so the grade stays as it was.
LineEnd EntryScreen::read_line_keys(int s, bool alphabetical) {
  std::string digits;
  back_to_line();
  for (;;) {
    const EntryKey key = entry_key(wait_key(con_), alphabetical);
    switch (key.kind) {
      case EntryKeyKind::kGrade:
        // A mark or quick key replaces digits already typed. Their number is passed on so that
        // store can erase them.
        store(s, key.grade, digits.size());
        return LineEnd::kStored;
      case EntryKeyKind::kDigit:
        // Nothing is stored: after 1, 0, 0 a further 5 leaves the old grade in the record, and the
        // digits are lost on return.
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
        // After "85" loses its 5, one digit is left and the blank goes one column past the start.
        // Printing moves the cursor on, so it is set back for the next digit.
        con_.locate(entry_row_, entry_col_ + static_cast<int>(digits.size()));
        con_.print(" ");
        con_.locate(entry_row_, entry_col_ + static_cast<int>(digits.size()));
        break;
      case EntryKeyKind::kComplete:
      case EntryKeyKind::kUp:
      case EntryKeyKind::kDown:
        // With no digits, an empty grade is stored as "m-" and an 85 is stored again unchanged.
        // The arrows store in the same way and differ only in the result returned.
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

// Returns only with a valid student number, as no key handled here cancels the question. It leaves
// the cursor on row 24, so back_to_line is needed before the line's typing goes on.
int EntryScreen::ask_which_student() {
  const std::string prompt = "WHICH STUDENT?";
  con_.foreground(colors_.text + 16);
  con_.print_at(24, 1, prompt);
  con_.foreground(colors_.text);
  con_.print(" ");
  const int field = con_.col();
  std::string digits;
  for (;;) {
    const EntryKey key = entry_key(wait_key(con_), true);
    // Unlike on a student line, a fourth digit is ignored and the three typed stay.
    if (key.kind == EntryKeyKind::kDigit && digits.size() < 3) {
      digits += key.grade;
      con_.print(key.grade);
    } else if (key.kind == EntryKeyKind::kRubOut && !digits.empty()) {
      digits.pop_back();
      con_.print_at(24, field + static_cast<int>(digits.size()), " ");
      con_.locate(24, field + static_cast<int>(digits.size()));
    } else if (key.kind == EntryKeyKind::kComplete) {
      // At most three digits are held, so the conversion cannot overflow. An empty answer counts
      // as 0 and is refused below.
      const int number = digits.empty() ? 0 : std::stoi(digits);
      if (number >= 1 && number <= students()) {
        // 14 characters of prompt, the blank and three digits make the 18 columns wiped.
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

bool EntryScreen::check_for_errors_goes_back() {
  con_.foreground(kRed);
  con_.print_at(24, 45, "CHECK FOR ERRORS <~>");
  con_.foreground(colors_.text);
  // The key is kept even when it does not go back, so the caller can still act on it through
  // last_key().
  last_key_ = wait_key(con_);
  // "~" arrives from wait_key as "^", its upper-cased form.
  return last_key_ == "^" || last_key_ == "`";
}

// The grade goes into the class record, then " " and the grade in red after the line,
// where the digits typed are erased first.
void EntryScreen::store(int s, const std::string& grade, std::size_t digits_typed) {
  // The record changes before anything is drawn, and the saved position does not move, so an entry
  // typed again on this line starts over the grade shown.
  record_.grades[s][assignment_] = grade;
  con_.print_at(entry_row_, entry_col_, std::string(digits_typed, ' '));
  con_.foreground(kRed);
  con_.print_at(entry_row_, entry_col_, " " + grade);
  con_.foreground(colors_.text);
}

}  // namespace tally
