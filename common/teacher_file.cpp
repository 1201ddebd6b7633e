/*
 * Reads and writes the teacher's three lines, with one set of fallbacks for the file and another
 * for the screen. Once empty values have been written, they read back as the file's placeholders,
 * so the screen shows those and not its own.
 */
#include "common/teacher_file.h"

#include "common/item_reader.h"

namespace tally {
namespace {

// File order; teacher_file_text spells out the same order by hand, so change both together.
constexpr std::string TeacherInfo::*kLines[] = {
    &TeacherInfo::teacher_name, &TeacherInfo::school_name, &TeacherInfo::teacher_phone};

std::string or_default(const std::string& value, const char* fallback) {
  return value.empty() ? fallback : value;
}

}  // namespace

TeacherInfo read_teacher_file(std::string_view bytes) {
  ItemReader in(bytes);
  TeacherInfo info;
  for (auto field : kLines) {
    // Stops before reading past the end, leaving the remaining members empty.
    if (in.at_end()) break;
    info.*field = in.line();
  }
  return info;
}

std::string teacher_file_text(const TeacherInfo& info) {
  return or_default(info.teacher_name, "Teacher name.") + "\r\n" +
         or_default(info.school_name, "School address.") + "\r\n" +
         or_default(info.teacher_phone, "Phone number.") + "\r\n";
}

std::string shown_teacher_name(const TeacherInfo& info) {
  return or_default(info.teacher_name, "YOUR NAME");
}
std::string shown_school_name(const TeacherInfo& info) {
  return or_default(info.school_name, "YOUR SCHOOL");
}
std::string shown_teacher_phone(const TeacherInfo& info) {
  return or_default(info.teacher_phone, "YOUR PHONE");
}

}  // namespace tally
