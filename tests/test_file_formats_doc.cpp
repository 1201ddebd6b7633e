// doc/file-formats.md: every example marked "<!-- bytes: NAME -->" is exactly what the
// writers make of the example values, and reads back to them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "common/class_directory.h"
#include "common/class_file.h"
#include "common/settings.h"
#include "common/teacher_file.h"

namespace tally {
namespace {

// Two parent_path() steps climb from this source file through its folder to the project root, so
// the document is found whatever the working directory, as long as the compiler was given an
// absolute path.
const std::filesystem::path kDoc =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "doc" / "file-formats.md";
constexpr std::string_view kLineEnd = "\u23ce";  // "⏎": CR LF; a note may follow it

// The check is EXPECT because ASSERT can't be used in a function that returns a value. If the file
// can't be opened the text is empty, and example() then reports its marker as missing too.
std::string read_doc() {
  std::ifstream in(kDoc, std::ios::binary);
  EXPECT_TRUE(in) << "missing " << kDoc;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of the fenced example after the marker: each line up to its "⏎", then CR LF.
std::string example(const std::string& name) {
  const std::string doc = read_doc();
  const std::size_t marker = doc.find("<!-- bytes: " + name + " -->");
  if (marker == std::string::npos) {
    ADD_FAILURE() << "no example " << name;
    return "";
  }
  // Reading starts after the newline that ends the marker's line, so the first getline must give
  // the opening fence.
  std::istringstream lines(doc.substr(doc.find('\n', marker) + 1));
  std::string line;
  std::getline(lines, line);
  EXPECT_TRUE(line.starts_with("```")) << name << ": no code block after the marker";
  std::string bytes;
  while (std::getline(lines, line) && !line.starts_with("```")) {
    const std::size_t end = line.find(kLineEnd);
    EXPECT_NE(end, std::string::npos) << name << ": a line without its end: " << line;
    // Whatever follows the mark is dropped: "85⏎ a note" gives "85" and CR LF. Without a mark, end
    // is npos and substr keeps the whole line, so the comparison still runs after the failure
    // above.
    bytes += line.substr(0, end) + "\r\n";
  }
  return bytes;
}

// Index 0 stays unused in each array. The commas inside names and titles, the empty conduct of
// student 2 and the unset grades[2][1] put the less regular values into the examples.
ClassRecord example_class() {
  ClassRecord record;
  record.grading_option = 3;
  record.category_count = 2;
  record.student_count = 2;
  record.students_in_file = 2;
  record.assignment_count = 2;
  record.letter_minimum = {89.5f, 79.5f, 69.5f, 59.5f};
  record.students[1] = {"Smith, Anna", 9, "1001", "A", "KQX"};
  record.students[2] = {"Jones, Bob", 10, "1002", "", "MZA"};
  record.categories[1] = {0.6f, "Tests, quizzes"};
  record.categories[2] = {0.4f, "Daily work"};
  record.assignments[1] = {"Quiz 1 9/12", "1"};
  record.assignments[2] = {"Extra, bonus", "3"};
  record.grades[1][1] = "85";
  record.grades[1][2] = " m-";  // as a hand change stores it
  record.grades[2][2] = "92.5";
  return record;
}

TEST(FileFormatsDoc, ClassFilesInBothLayouts) {
  const ClassRecord record = example_class();
  for (auto [layout, name] : {std::pair{FileLayout::kGradebook, "gradebook"},
                              std::pair{FileLayout::kSetup, "setup"}}) {
    SCOPED_TRACE(name);
    const std::string main = example(std::string("main ") + name);
    const std::string grades = example(std::string("grades ") + name);
    EXPECT_EQ(main_file_text(record, layout), main);
    EXPECT_EQ(grades_file_text(record, layout), grades);

    ClassRecord loaded;
    // The readers get the document's bytes, not the writers' output, so each direction is checked
    // on its own.
    read_main_file(main, loaded);
    read_grades_file(grades, loaded);
    // Only these two are compared whole. Grades and students don't come back exactly: " m-" loses
    // its blank, and an empty conduct returns from the setup layout as one blank.
    EXPECT_EQ(loaded.categories, record.categories);
    EXPECT_EQ(loaded.assignments, record.assignments);
    EXPECT_EQ(loaded.grades[1][2], "m-");  // the doc's note: the blank is dropped
    EXPECT_EQ(loaded.students[2].conduct, layout == FileLayout::kSetup ? " " : "");
  }
}

TEST(FileFormatsDoc, DirectoryInBothLayouts) {
  const std::vector<ClassEntry> classes = {{"ALGEBRA.3", "1"}, {"HISTORY.5", "2"}};
  EXPECT_EQ(class_directory_text(classes, FileLayout::kGradebook), example("filename gradebook"));
  EXPECT_EQ(class_directory_text(classes, FileLayout::kSetup), example("filename setup"));
  // The reader isn't told the layout, so the same call has to understand both.
  EXPECT_EQ(read_class_directory(example("filename setup")), classes);
  EXPECT_EQ(read_class_directory(example("filename gradebook")), classes);
}

TEST(FileFormatsDoc, SettingsAndTeacherFile) {
  // The values go in by position, so a change in the order of the fields must be followed here.
  const Settings demo{1, 15, 0, 14, 3, 27, 14, 20, "A", "B", "A", "2", 12};
  EXPECT_EQ(settings_file_text(demo), example("sets"));
  EXPECT_EQ(parse_settings(example("sets")), demo);

  const TeacherInfo teacher{"Lee, Ann", "Oak School, Main St.", ""};
  EXPECT_EQ(teacher_file_text(teacher), example("personal"));
  // An empty phone number reads back as this text, so the teacher can't be compared whole as the
  // settings are.
  EXPECT_EQ(read_teacher_file(example("personal")).teacher_phone, "Phone number.");
}

}  // namespace
}  // namespace tally
