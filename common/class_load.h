#pragma once
// Loading a class as the gradebook and the copier do: the loading screen, then the class's
// main file, its grades file and the teacher file of the data drive.
#include <functional>
#include <string>
#include <string_view>

#include "common/class_directory.h"
#include "common/class_record.h"
#include "common/console.h"
#include "common/teacher_file.h"

namespace tally {

// Reads a file of the data drive by its name without a drive; location is the program
// location the recovery screen shows when that read fails.
using DataFileReader = std::function<std::string(int location, std::string_view name)>;

struct ClassLoadLocations {
  int main_file, grades_file, teacher_file;
};

// Shows the loading screen (bright white on green: the class line at row 5, "WAIT, LOADING "
// with key and term at row 10), then reads into the cleared record the main file, the grades
// file when the class has assignments (clearing the screen after it), and into teacher the
// lines of `personal`. The readers finish a file that ends early themselves.
void load_class_files(Console& console, const ClassEntry& entry, const DataFileReader& read,
                      const ClassLoadLocations& locations, ClassRecord& record,
                      TeacherInfo& teacher);

}  // namespace tally
