#include "setup/student_list_entry.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "common/keys.h"
#include "common/number_text.h"
#include "common/screen.h"
#include "setup/student_list_entry_editor.h"

namespace tally::setup {

void pause_to_read(Console& console) {
  console.refresh();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
}

namespace {

constexpr int kFirstRow = 5;
constexpr int kLastRow = 22;
// Room for each field before the next one on the row: the name from column 7 to the grade
// at column 33, the grade from 35 to the ID's marker at 40, the ID from 41 to the row's end.
constexpr std::size_t kNameLength = 25;
constexpr std::size_t kGradeLength = 4;
constexpr std::size_t kIdLength = 38;

enum class Field { kName, kGrade, kId };

struct FieldLayout {
  const char* prompt;  // at row 3, column 15
  int label_col;       // the blinking label on row 4
  const char* label;
  int marker_col;      // ">" on the student's row
  std::size_t length;
};

const FieldLayout& layout_of(Field field) {
  static const FieldLayout kLayouts[] = {
      {"     Enter name (last name first.) NO SPACES IN LAST NAME.     ", 16, "NAME", 5,
       kNameLength},
      {"          Enter GRADE or GROUP student is in (numeric). ", 33, "GRADE", 34, kGradeLength},
      {"Enter ID, phone number or book number (anything you wish.)  ", 45, "STUDENT NUMBER", 40,
       kIdLength},
  };
  return kLayouts[static_cast<int>(field)];
}

const std::set<Key>& list_keys() {
  static const std::set<Key> kKeys = {function_key(1), function_key(2), keys::kUp,
                                      keys::kDown,     keys::kLeft,     keys::kRight};
  return kKeys;
}

// The list's keys are trapped while it runs, so that emptying the type-ahead keeps them;
// they are let go however the list is left.
class ArmedListKeys {
 public:
  explicit ArmedListKeys(Console& console) : console_(console) { console_.arm_traps(list_keys()); }
  ~ArmedListKeys() { console_.disarm_traps(); }
  ArmedListKeys(const ArmedListKeys&) = delete;
  ArmedListKeys& operator=(const ArmedListKeys&) = delete;

 private:
  Console& console_;
};

class StudentList {
 public:
  explicit StudentList(Setup& setup) : setup_(setup), con_(setup.console), record_(setup.record) {}

  void run() {
    record_.assignment_count = 0;
    {
      const ArmedListKeys armed(con_);
      start_next_line();
      while (!ended_) edit_field();
    }
    finish();
  }

 private:
  Student& student() { return record_.students[line_]; }

  // Step 2 of a new row: the line after the current one.
  void start_next_line() {
    ++line_;
    if (line_ >= end_line_) {
      end_line_ = line_;
      end_row_ = row_;
      reviewing_ = false;
    }
    field_ = Field::kName;
  }

  // Step 7: the next row (scrolling at the bottom), then the next line.
  void next_row() {
    if (line_ >= kSetupMaxStudents) {
      class_full();
      return;
    }
    ++row_;
    if (row_ > kLastRow) {
      con_.locate(24, 1);
      con_.new_line();  // rows 1 to 24 move up one row
      row_ = kLastRow;
    }
    blank_row_4();
    start_next_line();
  }

  void class_full() {
    con_.color(setup_.text(), setup_.background());
    con_.print_at(10, 25, "Class full. NO MORE THAN 90 STUDENTS.");
    con_.beep();
    setup_.pause(con_);
    line_ = kSetupMaxStudents + 1;  // the list ends as on the line after the last student
    ended_ = true;
  }

  void blank_row_4() {
    con_.color(setup_.text(), setup_.background());
    con_.print_at(4, 1, std::string(80, ' '));
  }

  void draw_header() {
    const ClassEntry& entry = setup_.current_entry();
    con_.color(setup_.text(), setup_.background());
    draw_title_logo(con_);
    con_.print_at(3, 15, std::string(65, ' '));
    con_.print_at(1, 15, std::string(65, ' '));
    std::string class_line = std::string(14, ' ') + class_name_with_dot(entry.class_key) +
                             ", PERIOD " + period_of(entry.class_key) + ", TERM " +
                             entry.class_term;
    class_line.resize(std::max<std::size_t>(class_line.size(), 63), ' ');
    con_.foreground(setup_.highlight());
    con_.print_at(1, 17, class_line);
    con_.foreground(setup_.second_highlight());
    con_.print_at(2, 12, "       <F1> END LIST    <CURSOR KEYS> ERROR   <F2> RESUME ENTRY  ");
    con_.foreground(setup_.text());
  }

  void show_name() {
    const int col = line_ < 10 ? 2 : 1;
    std::string name = student().name.substr(0, kNameLength);
    name.resize(kNameLength, ' ');
    con_.color(setup_.text(), setup_.background());
    con_.print_at(row_, col, number_text(static_cast<float>(line_)) + "  " + name);
  }
  void show_grade() {
    con_.color(setup_.text(), setup_.background());
    std::string grade = " " + number_text(student().grade_level);
    grade.resize(std::max<std::size_t>(grade.size(), 7), ' ');  // over the typed text and mark
    con_.print_at(row_, 33, grade);
  }
  void show_id() {
    con_.color(setup_.text(), setup_.background());
    std::string id = " " + student().id.substr(0, kIdLength) + " ";
    id.resize(kIdLength + 2, ' ');
    con_.print_at(row_, 40, id);
  }

  // Text typed in a field goes into the student (Enter alone keeps what is there) and the
  // field is shown again.
  void store(Field field, const std::string& text) {
    switch (field) {
      case Field::kName:
        if (!text.empty()) student().name = text;
        show_name();
        break;
      case Field::kGrade:
        if (!text.empty()) student().grade_level = static_cast<float>(typed_value(text));
        show_grade();
        break;
      case Field::kId:
        if (!text.empty()) student().id = text;
        show_id();
        break;
    }
  }

  void blank_marker() {
    con_.color(setup_.text(), setup_.background());
    con_.print_at(row_, layout_of(field_).marker_col, " ");
  }

  void prompt(Field field) {
    const FieldLayout& layout = layout_of(field);
    blank_row_4();  // also the label of a field left by Up or F2
    draw_header();
    con_.print_at(3, 15, layout.prompt);
    con_.color(setup_.text() + 16, setup_.background());
    con_.print_at(4, layout.label_col, layout.label);
    con_.color(setup_.text(), setup_.background());
    if (field == Field::kName) {
      con_.print_at(row_, line_ < 10 ? 2 : 1, number_text(static_cast<float>(line_)) + "> ");
    } else {
      con_.print_at(row_, layout.marker_col, ">");
    }
    con_.foreground(setup_.second_highlight());
  }

  void edit_field() {
    prompt(field_);
    const int start_col = con_.col();
    std::string text;
    for (;;) {
      con_.locate(row_, start_col);
      con_.color(setup_.second_highlight(), setup_.background());
      const EditorResult result = edit_list_field(con_, text, layout_of(field_).length);
      text = result.text;
      switch (result.key) {
        case ListKey::kEnter:
          store(field_, text);
          if (field_ == Field::kId) next_row();
          else field_ = field_ == Field::kName ? Field::kGrade : Field::kId;
          return;
        case ListKey::kDown:
          // Reviewing: the next line's name; otherwise the rest of this line is skipped.
          blank_marker();
          store(field_, text);
          if (reviewing_ && line_ < end_line_) move_down_in_review();
          else next_row();
          return;
        case ListKey::kUp:
          if (line_ < 2 || row_ < kFirstRow + 1) continue;
          blank_marker();
          if (!reviewing_) {
            end_line_ = line_;
            end_row_ = row_;
            reviewing_ = true;
          }
          store(field_, text);
          --line_;
          --row_;
          field_ = Field::kName;
          return;
        case ListKey::kResume:
          blank_marker();
          store(field_, "");  // what was typed is dropped: the field shows what it holds
          line_ = end_line_;
          row_ = end_row_;
          reviewing_ = false;
          field_ = Field::kName;
          return;
        case ListKey::kEndList:
          if (wants_to_end()) {
            if (reviewing_) line_ = end_line_;
            ended_ = true;
            return;
          }
          continue;
        case ListKey::kNone:
          continue;
      }
    }
  }

  // Down while reviewing: the next line, at its name field.
  void move_down_in_review() {
    ++row_;
    ++line_;
    if (line_ >= end_line_) {
      line_ = end_line_;
      row_ = end_row_;
      reviewing_ = false;
    }
    field_ = Field::kName;
  }

  bool wants_to_end() {
    con_.color(kBrightWhite, setup_.background());
    con_.print_at(4, 10, "               DO YOU WANT TO END ENTRY OF NAMES? Y/N");
    const Key answer = read_list_key(con_);
    if (answer == "Y" || answer == "y") return true;
    con_.color(setup_.text(), setup_.background());
    con_.print_at(4, 17, std::string(47, ' '));
    return false;
  }

  // The end of the list: the students typed, with "." for a name or ID left empty.
  void finish() {
    const bool counted = !record_.students[line_].name.empty();
    record_.student_count = std::clamp(counted ? line_ : line_ - 1, 0, kSetupMaxStudents);
    for (int s = 1; s <= record_.student_count; ++s) {
      Student& listed = record_.students[s];
      if (listed.name.empty()) listed.name = ".";
      if (listed.id.empty()) listed.id = ".";
    }
    record_.assignment_count = 0;
  }

  Setup& setup_;
  Console& con_;
  ClassRecord& record_;
  int line_ = 0;
  int row_ = kFirstRow;
  Field field_ = Field::kName;
  int end_line_ = 0;
  int end_row_ = kFirstRow;
  bool reviewing_ = false;
  bool ended_ = false;
};

}  // namespace

void enter_student_list(Setup& setup) { StudentList(setup).run(); }

}  // namespace tally::setup
