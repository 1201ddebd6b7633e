// F5 "$": conduct grade, status, report mark and comment, one student after another.
#include <algorithm>
#include <string>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/averages.h"
#include "gradebook/operations.h"
#include "gradebook/student_grades.h"

namespace tally {

namespace {

// Counts characters, not screen rows; read_comment ignores further text at this length but still
// accepts Backspace and Enter.
constexpr std::size_t kLongestComment = 255;

struct ConductChoice {
  const char* key;
  const char* conduct;
  const char* shown;  // at row 3, column 40
  // Row 0 also keeps conduct_for from highlighting a line for the two statuses, which draw_student
  // shows together on row 9.
  int row;            // of its line in the list at column 55; 0 for the statuses
  const char* line;
};

constexpr ConductChoice kChoices[] = {
    {"E", "E", "EXC ", 3, "<E>XCELLENT"},
    {"S", "S", "SAT ", 4, "<S>ATISFACTORY"},
    {"N", "N", "IMPR", 5, "<N>EEDS IMPROVEMENT"},
    {"U", "U", "UNS ", 6, "<U>NSATISFACTORY"},
    {"I", "INC", "INC ", 0, ""},
    {"W", "W/D", "W/D ", 0, ""},
};

// The pointer refers to the constant table and stays valid; a null result means that the key is no
// conduct key.
const ConductChoice* choice_of(const Key& key) {
  for (const ConductChoice& choice : kChoices) {
    if (key == choice.key) return &choice;
  }
  return nullptr;
}

bool ends_with_report_mark(const std::string& conduct) {
  // The length test must come first, as size() - 2 would wrap around for texts shorter than two
  // characters.
  return conduct.size() >= 2 && conduct.compare(conduct.size() - 2, 2, "-P") == 0;
}

void draw_student(Gradebook& gb, int s) {
  Console& con = gb.console;
  const ClassRecord& record = gb.open_class.record;
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(con, c.text, c.window_background);
  const int n = record.categories_held();

  con.print(record.students[s].name);
  con.new_line();
  for (int k = 1; k <= n; ++k) con.print(" " + record.categories[k].title.substr(0, 4));
  con.new_line();
  for (int k = 1; k <= n; ++k) {
    const float average = record.category_average[s][k];
    con.print(average < 0 ? "  -- "
                          : number_text(static_cast<float>(shown_average(average))) + " ");
  }
  con.print("OVERALL GRADE");
  con.foreground(c.highlight);
  con.print(number_text(record.overall_average(s)));
  con.foreground(c.text);

  con.print_at(3, 30, "CONDUCT - " + record.students[s].conduct);
  con.print_at(5, 32, "ENTER CONDUCT GRADE  - ");
  for (const ConductChoice& choice : kChoices) {
    // The same row and column are used again by conduct_for to brighten the chosen line, so both
    // take them from kChoices.
    if (choice.row != 0) con.print_at(choice.row, 55, choice.line);
  }
  con.print_at(7, 23, " <SPACE> NO ENTRY  <@> TO END  <*> ERROR  <?> SEE GRADES");
  con.print_at(9, 30, " <I>NCOMPLETE     <W>ITHDRAWN");
}

// A typed line of up to 255 characters from the cursor on, wrapping onto the rows below.
std::string read_comment(Console& con) {
  const int start_row = con.row(), start_col = con.col();
  // Turns a text length into a screen position relative to where typing began. When the offset
  // reaches kScreenCols, the division moves one row down and the remainder gives column 1.
  auto place = [&](std::size_t length) {
    const int offset = start_col - 1 + static_cast<int>(length);
    con.locate(start_row + offset / kScreenCols, offset % kScreenCols + 1);
  };
  std::string text;
  for (;;) {
    place(text.size());
    const Key key = con.read_key();
    if (key == keys::kEnter) return text;
    if (key == keys::kBackspace) {
      if (text.empty()) continue;
      // The character is removed first, so that the position computed next is that of the erased
      // one. The blank printed there moves the cursor on, and the top of the loop sets it back.
      text.pop_back();
      place(text.size());
      con.print(" ");
    } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 &&
               text.size() < kLongestComment) {
      text += key;
      con.print(key);
    }
  }
}

enum class Next { kSameStudent, kNextStudent, kPreviousStudent, kEnd };

// The report question after a conduct key or Space.
Next ask_for_report(Gradebook& gb, int s) {
  Console& con = gb.console;
  ClassRecord& record = gb.open_class.record;
  con.print_at(5, 26, std::string(kScreenCols - 25, ' '));
  con.print_at(9, 30, "PRINTED PROGRESS REPORT?     ");
  // Any other answer leaves conduct and comment as they are. After Space, that means a "-P" from
  // an earlier round stays.
  if (wait_key(con) != "Y") return Next::kNextStudent;

  con.print_at(7, 1, std::string(kScreenCols, ' '));
  con.print_at(8, 1, std::string(kScreenCols, ' '));
  std::string& conduct = record.students[s].conduct;
  // The mark is appended once, so "E" becomes "E-P" and stays so when the question is answered
  // with Y again.
  if (!ends_with_report_mark(conduct)) conduct += "-P";
  // The bracket is stored before typing begins and remains as the comment if Enter is pressed on
  // an empty line; a typed text replaces it.
  record.student_comment[s] = "[";
  con.print_at(16, 1, "   ENTER COMMENTS   -  ERROR? <E>.");
  con.new_line();
  const std::string comment = read_comment(con);
  // A lone E in either case means a mistake, so it cannot be stored as a comment. The comment is
  // emptied and the student is shown again, but the "-P" already added to the conduct stays.
  if (comment == "E" || comment == "e") {
    record.student_comment[s].clear();
    return Next::kSameStudent;
  }
  if (!comment.empty()) record.student_comment[s] = comment;
  return Next::kNextStudent;
}

Next conduct_for(Gradebook& gb, int s) {
  Console& con = gb.console;
  draw_student(gb, s);
  for (;;) {
    const Key key = wait_key(con);
    if (key == "@") return Next::kEnd;
    if (key == "*") return Next::kPreviousStudent;
    if (key == "?" || key == "/") {
      show_student_grades(gb, s, StudentGradesMode::kWithAverages);
      // The grades view has overwritten this screen; returning kSameStudent makes conduct_entry
      // call again and draw it afresh.
      return Next::kSameStudent;
    }
    if (key == " ") return ask_for_report(gb, s);
    // Keys that match nothing fall through to the next wait without redrawing.
    if (const ConductChoice* choice = choice_of(key)) {
      con.print_at(3, 40, choice->shown);
      if (choice->row != 0) {
        con.foreground(kBrightWhite);
        con.print_at(choice->row, 55, choice->line);
        con.foreground(screen_colors(gb.run.settings).text);
      }
      // Replaces the whole text, including an earlier report mark: "S-P" followed by the key E
      // becomes "E", and the mark returns only if the report question is answered with Y.
      gb.open_class.record.students[s].conduct = choice->conduct;
      return ask_for_report(gb, s);
    }
  }
}

}  // namespace

Step<Gradebook> conduct_entry(Gradebook& gb) {
  const int count = gb.open_class.record.students_held();
  int s = gb.open_class.current_student;
  // Starts at the current student, or at the first when that number lies outside the roll. The
  // walk uses its own counter and leaves current_student unchanged. With no students the loop is
  // skipped and the printing prompt follows at once.
  if (s < 1 || s > count) s = 1;
  while (s <= count) {
    switch (conduct_for(gb, s)) {
      case Next::kSameStudent: break;
      case Next::kNextStudent: ++s; break;
      // Going back from the first student stays on the first, which keeps the index at 1 or above.
      case Next::kPreviousStudent: s = std::max(s - 1, 1); break;
      case Next::kEnd: return {&printing_prompt};
    }
  }
  return {&printing_prompt};
}

}  // namespace tally
