#pragma once
// The teacher file `personal`: name, school and phone, one whole line each.
#include <string>
#include <string_view>

namespace tally {

struct TeacherInfo {
  std::string teacher_name;
  std::string school_name;
  std::string teacher_phone;
  bool operator==(const TeacherInfo&) const = default;
};

// Three whole lines, blanks and commas included. Lines missing at the end of a short file
// read as empty values (which show as the defaults below).
TeacherInfo read_teacher_file(std::string_view bytes);
// An empty value is written as "Teacher name.", "School address." or "Phone number.".
std::string teacher_file_text(const TeacherInfo& info);

// What a screen shows for an empty value: "YOUR NAME", "YOUR SCHOOL", "YOUR PHONE".
std::string shown_teacher_name(const TeacherInfo& info);
std::string shown_school_name(const TeacherInfo& info);
std::string shown_teacher_phone(const TeacherInfo& info);

}  // namespace tally
