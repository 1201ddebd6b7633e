#pragma once
// The class record held in memory while a class is worked on, and the working values beside it.
// Tables are 1-based: slot 0 of every table exists and is not used.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tally {

constexpr int kMaxStudents = 100;     // room in memory; setup accepts 90
constexpr int kMaxAssignments = 50;
constexpr int kMaxCategories = 7;
constexpr int kCategorySlots = 15;    // codes up to 2 x 7 = 14 fit
constexpr int kOverallSlot = 16;      // category_average slot of the overall average

struct Student {
  std::string name;          // last name first; may hold commas
  float grade_level = 0;
  std::string id;
  std::string conduct;       // conduct grade and status marks; may be empty
  std::string tag;           // three random characters given when the student was added
  bool operator==(const Student&) const = default;
};

struct Category {
  float weight = 0;
  std::string title;
  bool operator==(const Category&) const = default;
};

struct Assignment {
  std::string name;          // name and date as typed; "Extra ..." for extra credit
  // Category code: "1".."7", or n + c for extra credit. Read from a file it may be any text
  // (a damaged file can hold "99"): range-check its value before indexing category slots.
  std::string category;
  bool operator==(const Assignment&) const = default;
};

struct ClassRecord {
  int grading_option = 0;                 // 1 to 4
  int category_count = 0;                 // n, 1 to 7
  int student_count = 0;
  int assignment_count = 0;               // 0 to 50
  // Students the main file listed; its grades file holds that many grades per assignment.
  // Above student_count only when the main file ended among the students.
  int students_in_file = 0;
  std::array<float, 3> noncounting_category{};
  std::array<float, 4> letter_minimum{};  // A, B, C, D
  std::string reserved_text;

  std::array<Student, kMaxStudents + 1> students{};
  std::array<Category, kCategorySlots + 1> categories{};
  std::array<Assignment, kMaxAssignments + 1> assignments{};
  // grades[student][assignment]
  std::vector<std::array<std::string, kMaxAssignments + 1>> grades =
      std::vector<std::array<std::string, kMaxAssignments + 1>>(kMaxStudents + 1);

  // Working values, never stored in the class files.
  std::vector<std::array<float, kOverallSlot + 1>> category_average =
      std::vector<std::array<float, kOverallSlot + 1>>(kMaxStudents + 1);
  std::array<std::string, kMaxStudents + 1> letter_grade{};
  std::array<std::string, kMaxStudents + 1> student_comment{};
  int pending_assignment_count = 0;

  float overall_average(int student) const { return category_average[student][kOverallSlot]; }

  // The counts kept within the tables: a damaged file may declare more (or fewer than 0).
  int students_held() const { return std::clamp(student_count, 0, kMaxStudents); }
  int assignments_held() const { return std::clamp(assignment_count, 0, kMaxAssignments); }
  int categories_held() const { return std::clamp(category_count, 0, kMaxCategories); }
};

}  // namespace tally
