/*
 * Turns a class held in memory into the names, contents and failure locations of the files a save
 * writes, returned as one list.
 */
#include "common/class_save.h"

#include "common/class_file.h"

namespace tally {

std::vector<FileInSet> class_save_files(const ClassSave& save,
                                        const ClassSaveLocations& locations) {
  const ClassEntry& entry = save.entry;
  constexpr FileLayout kLayout = FileLayout::kGradebook;
  // Each entry carries its own location. The locations are all plain ints, so two swapped ones
  // would compile and blame the wrong file.
  return {
      {main_file_name(entry.class_key, entry.class_term), main_file_text(save.record, kLayout),
       locations.main_file},
      {grades_file_name(entry.class_key, entry.class_term, kLayout),
       grades_file_text(save.record, kLayout), locations.grades_file},
      {"personal", teacher_file_text(save.teacher), locations.teacher_file},
      {"filename", class_directory_text(save.directory, kLayout), locations.directory},
      {"sets", settings_file_text(save.settings), locations.settings},
  };
}

}  // namespace tally
