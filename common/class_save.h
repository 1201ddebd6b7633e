#pragma once
// The files a save of a class writes, the gradebook's and the copier's alike: the class's
// main file and grades file in the gradebook layout, the teacher file `personal`, the class
// directory `filename` and the settings `sets`, in the order they are put in place.
#include <vector>

#include "common/class_directory.h"
#include "common/class_record.h"
#include "common/drives.h"
#include "common/settings.h"
#include "common/teacher_file.h"

namespace tally {

// What a save writes: the class of `entry` with its record and teacher lines, the whole
// class list as held in memory (classes struck from it are gone) and the settings.
struct ClassSave {
  const ClassEntry& entry;
  const ClassRecord& record;
  const TeacherInfo& teacher;
  const std::vector<ClassEntry>& directory;
  const Settings& settings;
};

// The program location the recovery screen shows for a failure at each file.
struct ClassSaveLocations {
  int main_file, grades_file, teacher_file, directory, settings;
};

// The five files as one set for Drives::write_file_set, named without a drive. The grades
// file is written (empty) also for a class without assignments.
std::vector<FileInSet> class_save_files(const ClassSave& save,
                                        const ClassSaveLocations& locations);

}  // namespace tally
