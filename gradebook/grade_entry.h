#pragma once
// Grade entry's parts, shared by its files: the key table of a student line, where student
// lines go on the screen, and the steps between the files.
#include <optional>
#include <string>

#include "gradebook/gradebook.h"

namespace tally {

// What a key does on a student line.
enum class EntryKeyKind {
  kGrade,                // stores `grade` at once (marks and quick keys)
  kDigit,                // a typed digit
  kRubOut,               // Backspace or Delete: the last typed digit goes
  kComplete,             // Space or Enter: the typed entry is completed and stored
  kUp,                   // alphabetical entry: as Enter, then the student before
  kDown,                 // alphabetical entry: as Enter, then the next student
  kFinish,               // "*"
  kAbort,                // "@"
  kWhichStudent,         // "^" ("~" upper-cased), and "`" in alphabetical entry
  kShowGrades,           // "?" or "/"
  kNextSameInitial,      // X Z C V . M N B >
  kPreviousSameInitial,  // < ,
  kIgnored,
};
struct EntryKey {
  EntryKeyKind kind = EntryKeyKind::kIgnored;
  std::string grade;  // kGrade: the grade text; kDigit: the digit
};
// The key as wait_key delivers it (upper-cased).
EntryKey entry_key(const Key& key, bool alphabetical);

// The grade a completed entry stores: the typed digits, or with none typed the grade as it
// was, except that a grade worth less than 1 that is not the not-counted mark becomes "m-".
std::string completed_grade(const std::string& typed_digits, const std::string& current);

// Where the n-th student line of an entry run goes: rows 5-23 at column 1, then at column
// 40; lines 39-57 and from 77 on at row 24 after scrolling the screen up a row; lines 58-76
// at column 40 again. A tone sounds as each new block of 19 lines starts.
struct LinePlace {
  int row, col;
  bool scrolls;
};
LinePlace student_line_place(int line);
bool student_line_sounds(int line);

// The text of a student line: the number, the name cut to 24 characters (on the screen
// only), blanks to a width of 25, the grade and one blank.
std::string student_line_text(int student, const std::string& name, const std::string& grade);

// The steps between the files of grade entry.
// From the category screen; `first` is a key already typed that the screen takes first.
Step<Gradebook> start_grade_entry(Gradebook& gb, std::optional<Key> first);
// The student lines of open_class.grade_entry, from open_class.current_student.
Step<Gradebook> enter_grades(Gradebook& gb);
// The assignment is done: with_star turns every grade never entered into "m-"; then the
// finishing screen.
Step<Gradebook> finish_assignment(Gradebook& gb, bool with_star);
// "@": a new assignment is dropped whole; back to the category screen.
Step<Gradebook> abort_assignment(Gradebook& gb);

}  // namespace tally
