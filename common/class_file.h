#pragma once
// The class data files: the main file (settings, roster, categories) and the grades file.
#include <string>
#include <string_view>

#include "common/class_record.h"

namespace tally {

// The two writers differ: setup writes a blank for an empty text and a category's weight and
// title on one line; the gradebook writes empty lines and the weight and title on two lines.
enum class FileLayout { kGradebook, kSetup };

// Reads the main file into the record (which the caller has cleared). A file that ends among
// the students keeps the students read completely and no categories; one that ends among the
// categories keeps the students and the categories read completely. Damaged counts are
// handled as described in class_file.cpp.
void read_main_file(std::string_view bytes, ClassRecord& record);

// Reads the grades file; a file that ends early keeps the assignments read completely.
void read_grades_file(std::string_view bytes, ClassRecord& record);

std::string main_file_text(const ClassRecord& record, FileLayout layout);
std::string grades_file_text(const ClassRecord& record, FileLayout layout);

// File names of a class: key followed by term ("ALGEBRA.31"), and that followed by "G".
std::string main_file_name(std::string_view class_key, std::string_view class_term);
std::string grades_file_name(std::string_view class_key, std::string_view class_term,
                             FileLayout layout);

}  // namespace tally
