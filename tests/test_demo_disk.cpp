// The demo disk in demo/: every file reads back with the suite's readers and is exactly what
// the suite's writers give for it, so the demo looks like a disk the programs have saved.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/class_directory.h"
#include "common/class_file.h"
#include "common/class_record.h"
#include "common/drives.h"
#include "common/settings.h"
#include "common/teacher_file.h"

namespace tally {
namespace {

const std::filesystem::path kDemo = std::filesystem::path(__FILE__).parent_path().parent_path() / "demo";

std::string read_demo(const std::filesystem::path& relative) {
  std::ifstream in(kDemo / relative, std::ios::binary);
  EXPECT_TRUE(in) << "missing demo file " << relative;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DemoDisk, EveryFileHasCrLfLineEnds) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kDemo)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string bytes = read_demo(std::filesystem::relative(entry.path(), kDemo));
    SCOPED_TRACE(entry.path().string());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
      }
    }
  }
  EXPECT_GT(files, 0);
}

TEST(DemoDisk, SetsReadsBackAndIsWrittenTheSameWay) {
  const std::string bytes = read_demo("sets");
  const Settings settings = parse_settings(bytes);
  EXPECT_EQ(settings_file_text(settings), bytes);

  // Colours a background must take are 0-7; the text must stand out from its background.
  for (float background : {settings.window_background, settings.screen_background,
                           settings.highlight_color})
    EXPECT_TRUE(as_whole(background) >= 0 && as_whole(background) <= 7);
  EXPECT_NE(as_whole(settings.text_color) & 7, as_whole(settings.window_background));
  EXPECT_NE(as_whole(settings.hint_color) & 7, as_whole(settings.window_background));

  // A common dot-matrix printer: escape, enlarged print on and off, n/72-inch line spacing
  // (so that 12 is normal), reset to 1/6 inch, form feed.
  EXPECT_EQ(as_whole(settings.printer_escape), 27);
  EXPECT_EQ(as_whole(settings.printer_heading_on), 14);
  EXPECT_EQ(as_whole(settings.printer_heading_off), 20);
  EXPECT_EQ(settings.printer_spacing_command, "A");
  EXPECT_EQ(settings.printer_spacing_reset, "2");
  EXPECT_EQ(as_whole(settings.printer_form_feed), 12);

  // Both drives are folders of the demo disk.
  const Drives drives(kDemo);
  EXPECT_NO_THROW(drives.drive_folder(settings.program_drive));
  EXPECT_NO_THROW(drives.drive_folder(settings.data_drive_letter));

  // The order form reads the same file its own way and must find the same values.
  const Settings order = parse_orderform_settings(bytes);
  EXPECT_EQ(order.window_background, settings.window_background);
  EXPECT_EQ(order.text_color, settings.text_color);
  EXPECT_EQ(order.screen_background, settings.screen_background);
  EXPECT_EQ(order.highlight_color, settings.highlight_color);
  EXPECT_EQ(order.program_drive.substr(0, 1), settings.program_drive.substr(0, 1));
}

TEST(DemoDisk, TeacherFileReadsBack) {
  const std::string bytes = read_demo("B/personal");
  const TeacherInfo teacher = read_teacher_file(bytes);
  EXPECT_EQ(teacher_file_text(teacher), bytes);
  EXPECT_FALSE(teacher.teacher_name.empty());
  EXPECT_NE(teacher.school_name.find(','), std::string::npos) << "a school name with a comma";
}

// Each listed class loads and, written back in the gradebook's layout, gives its files again.
TEST(DemoDisk, EveryListedClassLoadsAndIsWrittenBackByteForByte) {
  const std::string directory_bytes = read_demo("B/filename");
  const std::vector<ClassEntry> classes = read_class_directory(directory_bytes);
  EXPECT_EQ(class_directory_text(classes, FileLayout::kGradebook), directory_bytes);
  ASSERT_FALSE(classes.empty());

  const Drives drives(kDemo);
  bool has_missing = false, has_not_counted = false, has_extra_credit = false;
  for (const ClassEntry& entry : classes) {
    SCOPED_TRACE(entry.class_key + entry.class_term);
    const std::string main_bytes =
        drives.read_file("B:" + main_file_name(entry.class_key, entry.class_term));
    const std::string grades_bytes = drives.read_file(
        "B:" + grades_file_name(entry.class_key, entry.class_term, FileLayout::kGradebook));
    ClassRecord record;
    read_main_file(main_bytes, record);
    read_grades_file(grades_bytes, record);
    EXPECT_EQ(main_file_text(record, FileLayout::kGradebook), main_bytes);
    EXPECT_EQ(grades_file_text(record, FileLayout::kGradebook), grades_bytes);

    EXPECT_GE(record.student_count, 8);
    EXPECT_LE(record.student_count, 12);
    EXPECT_GE(record.category_count, 3);
    EXPECT_LE(record.category_count, 4);
    EXPECT_GE(record.grading_option, 1);
    EXPECT_LE(record.grading_option, 4);
    EXPECT_GE(record.assignment_count, 3);
    EXPECT_EQ(record.letter_minimum, (std::array<float, 4>{89.5f, 79.5f, 69.5f, 59.5f}));
    for (int s = 1; s <= record.student_count; ++s)
      EXPECT_NE(record.students[s].name.find(", "), std::string::npos) << "LAST, FIRST";
    for (int a = 1; a <= record.assignment_count; ++a) {
      if (std::stoi(record.assignments[a].category) > record.category_count)
        has_extra_credit = true;
      for (int s = 1; s <= record.student_count; ++s) {
        has_missing |= record.grades[s][a] == "m-";
        has_not_counted |= record.grades[s][a] == "nw";
      }
    }
  }
  EXPECT_TRUE(has_missing);
  EXPECT_TRUE(has_not_counted);
  EXPECT_TRUE(has_extra_credit);
}

}  // namespace
}  // namespace tally
