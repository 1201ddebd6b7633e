// The new-name screen: the copy's class name, period and term, typed one after the other in
// a window, "*" going back one prompt. What could not name the class files or would break
// the directory entry is refused with a beep (common/class_key_rules.h). A copy onto a class
// already in the directory is only made once the teacher agrees to replace that class, and a
// directory that is full takes no new entry.
#include <algorithm>
#include <array>
#include <cctype>

#include "common/class_file.h"
#include "common/class_key_rules.h"
#include "common/screen.h"
#include "copier/copier.h"

namespace tally::copier {

namespace {

constexpr int kPromptCol = 15;
constexpr int kPromptRoom = 51;  // a prompt row is blanked this wide
constexpr int kInputRow = 13;
constexpr int kLastInsideCol = 66;  // the window's right border is column 67
constexpr int kRed = 4;

struct Field {
  int prompt_row;
  std::string_view prompt;
  int input_col;
};

enum FieldIndex { kName, kPeriod, kTerm };
constexpr std::array<Field, 3> kFields{{
    {10, "ENTER NEW CLASS NAME (8 LETTERS MAX.) - NO DECIMALS", 20},
    {11, "ENTER CLASS PERIOD (One Number). ", 32},
    {12, "ENTER TERM         (One Number). ", 38},
}};

void draw_new_name_screen(Copier& copier) {
  Console& con = copier.console;
  const ScreenColors c = screen_colors(copier.settings);
  new_screen(con, c.text, c.screen_background);
  con.color(c.text, c.window_background, c.screen_background);
  draw_window(con, 9, 12, 6, 56);
  con.foreground(c.hint);
  con.print_at(14, 32, "<*>TO GO BACK");
  con.foreground(c.text);
}

void blank_prompt_row(Console& con, int row) {
  con.print_at(row, kPromptCol, std::string(kPromptRoom, ' '));
}

// Only the prompt of the field asked for stands in the window.
void show_prompt_of(Console& con, int asked) {
  for (int field = kName; field <= kTerm; ++field) {
    blank_prompt_row(con, kFields[field].prompt_row);
    if (field == asked) con.print_at(kFields[field].prompt_row, kPromptCol, kFields[field].prompt);
  }
}

// The field's typed line; what was typed there and to its right before is blanked first.
std::string read_field(Console& con, const Field& field) {
  const int room = kLastInsideCol - field.input_col + 1;
  con.print_at(kInputRow, field.input_col, std::string(room, ' '));
  con.locate(kInputRow, field.input_col);
  return con.read_line(room);
}

bool accepted(int field, const std::string& typed) {
  switch (field) {
    case kName: return is_valid_class_name(typed);
    case kPeriod: return is_valid_period(typed);
    default: return is_valid_term(typed);
  }
}

// "Y" or "N" to replacing the class of that entry.
bool agrees_to_replace(Console& con, const ClassEntry& existing) {
  blank_prompt_row(con, kFields[kTerm].prompt_row);
  con.print_at(kFields[kTerm].prompt_row, kPromptCol,
               "REPLACE THE CLASS " + existing.class_key + existing.class_term +
                   " ON THE DISK? Y/N");
  for (;;) {
    const Key answer = wait_key(con);
    if (answer == "Y") return true;
    if (answer == "N") return false;
  }
}

void tell_directory_is_full(Copier& copier) {
  Console& con = copier.console;
  const int text = con.fg();
  blank_prompt_row(con, kFields[kTerm].prompt_row);
  con.foreground(kRed);
  con.print_at(kFields[kTerm].prompt_row, kPromptCol,
               "THE LIST HOLDS 100 CLASSES. DELETE ONE FIRST.");
  con.foreground(text);
  con.print_at(kInputRow, kPromptCol, std::string(kPromptRoom, ' '));
  con.print_at(kInputRow, kPromptCol, "ANY KEY GOES BACK TO THE LIST.");
  con.beep();
  wait_key(con);
}

}  // namespace

Step<Copier> new_name(Copier& copier) {
  Console& con = copier.console;
  CopyJob& job = copier.job;
  draw_new_name_screen(copier);
  std::array<std::string, 3> typed;
  int asked = kName;
  for (;;) {
    show_prompt_of(con, asked);
    typed[asked] = read_field(con, kFields[asked]);
    if (typed[asked] == "*") {
      if (asked == kName) return {&opening_screen};
      --asked;
      continue;
    }
    if (!accepted(asked, typed[asked])) {
      con.beep();
      continue;
    }
    if (asked < kTerm) {
      ++asked;
      continue;
    }

    const ClassEntry entry{typed[kName] + "." + typed[kPeriod], typed[kTerm]};
    if (const int existing = entry_with_same_files(job.directory, entry)) {
      if (!agrees_to_replace(con, job.directory[existing - 1])) {
        asked = kName;
        continue;
      }
      job.copy = job.directory[existing - 1];  // the copy takes that class's entry and files
      job.copy_is_new = false;
      return {&save_copy};
    }
    if (static_cast<int>(job.directory.size()) >= kMaxClasses) {
      tell_directory_is_full(copier);
      return {&class_list};
    }
    job.copy = entry;
    job.copy_is_new = true;
    return {&save_copy};
  }
}

}  // namespace tally::copier
