#include "common/class_file.h"

#include <algorithm>

#include "common/failure.h"
#include "common/item_reader.h"
#include "common/number_text.h"

namespace tally {
namespace {

constexpr std::size_t kPrintZone = 14;

bool is_end_of_file(const Failure& failure) { return failure.code() == kReadPastEnd; }

// A count from the first line: a whole number in [low, high], or the file is refused.
int table_count(float value, int low, int high, const char* what) {
  if (!is_whole_number(value) || value < low || value > high) {
    throw Failure(kDamagedFile, std::string("class file has an impossible ") + what);
  }
  return static_cast<int>(value);
}

// The first line and reserved_text, checked before anything reaches the record.
void read_header(ItemReader& in, ClassRecord& record) {
  float numbers[11];
  std::string reserved_text;
  try {
    for (float& number : numbers) number = in.number();
    reserved_text = in.text();
  } catch (const Failure& failure) {
    if (!is_end_of_file(failure)) throw;
    throw Failure(kDamagedFile, "class file ends before its roster");
  }
  const int categories = table_count(numbers[1], 0, kMaxCategories, "category count");
  const int students = table_count(numbers[2], 0, kMaxStudents, "student count");
  const int assignments = table_count(numbers[3], 0, kMaxAssignments, "assignment count");
  record.grading_option = as_whole(numbers[0]);
  record.category_count = categories;
  record.student_count = students;
  record.students_in_file = students;
  record.assignment_count = assignments;
  std::copy(numbers + 4, numbers + 7, record.noncounting_category.begin());
  std::copy(numbers + 7, numbers + 11, record.letter_minimum.begin());
  record.reserved_text = std::move(reserved_text);
}

// Setup writes a blank for a text that is empty or sorts before a blank.
bool is_setup_blank(std::string_view text) {
  return text.empty() || static_cast<unsigned char>(text.front()) < ' ';
}

// Setup's category line: the weight, blanks on to the next 14-column print zone, the title.
std::string setup_category_line(const Category& category) {
  std::string line = number_text(category.weight);
  line.append(kPrintZone - line.size() % kPrintZone, ' ');
  // Were the title blank, the line would end after the weight's blanks and the title would
  // be read from the next line, shifting every later field: it is written as "" instead.
  const bool blank_title = category.title.find_first_not_of(' ') == std::string::npos;
  if (blank_title) return line + "\"\"";
  append_item(line, category.title);
  return line;
}

class FileWriter {
 public:
  explicit FileWriter(FileLayout layout) : layout_(layout) {}
  void line(std::string_view text) {
    out_ += text;
    out_ += "\r\n";
  }
  // A text read back as a line field, as the layout writes it.
  void line_field(std::string_view text) { line(setup_blanks(text) ? " " : text); }
  // A text read back by the item rule. Setup's blank goes by the text as it will be read
  // back: " \x01" reads back as "\x01", so writing it unchanged would make the next save
  // blank it, and the value would change from one save to the next.
  void item(std::string_view text) {
    if (setup_blanks(item_read_back(text))) {
      out_ += ' ';
    } else {
      append_item(out_, text);
    }
    out_ += "\r\n";
  }
  void number(float value) { line(number_text(value)); }
  std::string take() { return std::move(out_); }

 private:
  bool setup_blanks(std::string_view text) const {
    return layout_ == FileLayout::kSetup && is_setup_blank(text);
  }

  FileLayout layout_;
  std::string out_;
};

}  // namespace

std::string setup_text(std::string_view text) {
  return is_setup_blank(text) ? " " : std::string(text);
}

void read_main_file(std::string_view bytes, ClassRecord& record) {
  ItemReader in(bytes);
  read_header(in, record);
  int students_read = 0;
  try {
    while (students_read < record.students_in_file) {
      Student student;
      student.name = in.line();
      student.grade_level = in.number();
      student.id = in.line();
      student.conduct = in.line();
      student.tag = in.text();
      record.students[++students_read] = std::move(student);
    }
    for (int c = 1; c <= record.category_count; ++c) {
      Category category;
      category.weight = in.number();
      category.title = in.text();
      record.categories[c] = std::move(category);
    }
  } catch (const Failure& failure) {
    if (!is_end_of_file(failure)) throw;
    record.student_count = students_read;
  }
}

void read_grades_file(std::string_view bytes, ClassRecord& record) {
  ItemReader in(bytes);
  const int students = record.students_held();
  const int lines_per_assignment =
      std::max(students, std::clamp(record.students_in_file, 0, kMaxStudents));
  const int declared = record.assignments_held();
  std::vector<std::string> column(students + 1);
  for (int a = 1; a <= declared; ++a) {
    Assignment assignment;
    try {
      assignment.name = in.line();
      assignment.category = in.text();
      for (int s = 1; s <= lines_per_assignment; ++s) {
        std::string grade = in.text();
        if (s <= students) column[s] = std::move(grade);
      }
    } catch (const Failure& failure) {
      if (!is_end_of_file(failure)) throw;
      record.assignment_count = a - 1;
      return;
    }
    record.assignments[a] = std::move(assignment);
    for (int s = 1; s <= students; ++s) record.grades[s][a] = std::move(column[s]);
  }
  record.assignment_count = declared;
}

std::string main_file_text(const ClassRecord& record, FileLayout layout) {
  FileWriter out(layout);
  // The counts held to the tables, so that the file holds as many entries as it announces.
  const float first_line[] = {static_cast<float>(record.grading_option),
                              static_cast<float>(record.categories_held()),
                              static_cast<float>(record.students_held()),
                              static_cast<float>(record.assignments_held()),
                              record.noncounting_category[0],
                              record.noncounting_category[1],
                              record.noncounting_category[2],
                              record.letter_minimum[0],
                              record.letter_minimum[1],
                              record.letter_minimum[2],
                              record.letter_minimum[3]};
  std::string numbers;
  for (float value : first_line) {
    if (!numbers.empty()) numbers += ',';
    numbers += number_text(value);
  }
  out.line(numbers);
  out.item(record.reserved_text);
  for (int s = 1; s <= record.students_held(); ++s) {
    const Student& student = record.students[s];
    out.line_field(student.name);
    out.number(student.grade_level);
    out.line_field(student.id);
    out.line_field(student.conduct);
    out.item(student.tag);
  }
  for (int c = 1; c <= record.categories_held(); ++c) {
    const Category& category = record.categories[c];
    if (layout == FileLayout::kSetup) {
      out.line(setup_category_line(category));
    } else {
      out.number(category.weight);
      out.item(category.title);
    }
  }
  return out.take();
}

std::string grades_file_text(const ClassRecord& record, FileLayout layout) {
  FileWriter out(layout);
  for (int a = 1; a <= record.assignments_held(); ++a) {
    out.line_field(record.assignments[a].name);
    out.item(record.assignments[a].category);
    for (int s = 1; s <= record.students_held(); ++s) out.item(record.grades[s][a]);
  }
  return out.take();
}

std::string main_file_name(std::string_view class_key, std::string_view class_term) {
  return std::string(class_key) + std::string(class_term);
}

std::string grades_file_name(std::string_view class_key, std::string_view class_term,
                             FileLayout layout) {
  return main_file_name(class_key, class_term) + (layout == FileLayout::kSetup ? "g" : "G");
}

}  // namespace tally
