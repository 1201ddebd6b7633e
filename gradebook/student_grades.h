#pragma once
// The student grade screen: every grade of one student, category by category, with a hard
// copy on "*".
#include <string>

#include "gradebook/gradebook.h"

namespace tally {

enum class StudentGradesMode {
  kFromGradeEntry,  // assignments up to pending_assignment_count, no averages
  kFromViewGrades,  // assignments up to assignment_count, no averages
  kWithAverages,    // up to assignment_count, with the category averages and the overall grade
};

// Shows the screen for student 1 to student_count (nothing for any other number) and
// returns at a key other than "*". The averages are those of the last averaging pass.
// A screen holds 12 rows of categories; a student with more is shown in pages, each with
// the same heading, and any key but "*" turns the page; "*" prints the page shown.
void show_student_grades(Gradebook& gb, int student, StudentGradesMode mode);

// "ALGEBRA., Period 3, Term 1, as of 03-15-2024": the class, period and term of the class in
// use and today's date, as the headings of the grade screen and the averages table end.
std::string class_as_of_text(const Gradebook& gb);

}  // namespace tally
