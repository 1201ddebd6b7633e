#pragma once
// The class data files: the main file (settings, roster, categories) and the grades file.
#include <string>
#include <string_view>

#include "common/class_record.h"

namespace tally {

// The two writers differ: setup writes a blank for an empty text and a category's weight and
// title on one line; the gradebook writes empty lines and the weight and title on two lines.
// Both write the texts read by the item rule through append_item (see there what reads back).
// What both promise: a class they write loads, with the counts they wrote, and from the
// first save on every save loads back the same class.
enum class FileLayout { kGradebook, kSetup };

// Reads the main file into the record (which the caller has cleared).
// - A file that ends among the students keeps the students read completely and no
//   categories; one that ends among the categories keeps the categories read completely.
//   Either way category_count stays as the file gives it (missing categories are left empty,
//   weight 0 and no title), so every assignment code keeps its meaning.
// - Refused with Failure(kDamagedFile), leaving the record untouched: a file that ends before
//   its first two lines are read; a student count that is not a whole number from 0 to 100,
//   an assignment count not from 0 to 50, a category count not from 0 to 7. Loading such a
//   file would put later lines into the wrong fields or past the tables. (Setup saves a
//   class with no category when the first title is left empty, so 0 is loaded.)
// - grading_option is kept as read, rounded to a whole number; other numbers as read.
// Never throws Failure(kReadPastEnd).
void read_main_file(std::string_view bytes, ClassRecord& record);

// Reads the grades file after the main file: for each assignment its name, its code and one
// grade per student the main file listed (students_in_file), keeping the grades of the
// students loaded. A file that ends early keeps the assignments read completely
// (assignment_count drops to their number). Never throws.
void read_grades_file(std::string_view bytes, ClassRecord& record);

std::string main_file_text(const ClassRecord& record, FileLayout layout);
// Empty for a class without assignments.
std::string grades_file_text(const ClassRecord& record, FileLayout layout);

// File names of a class: key followed by term ("ALGEBRA.31"), and that followed by "G"
// (the gradebook) or "g" (setup).
std::string main_file_name(std::string_view class_key, std::string_view class_term);
std::string grades_file_name(std::string_view class_key, std::string_view class_term,
                             FileLayout layout);

// Setup writes a text that is empty or sorts before a blank as a single blank.
std::string setup_text(std::string_view text);

}  // namespace tally
