// Saving the class in memory from the student-list menu: the class directory, the class's
// main file and grades file, `sets` and `personal`, replaced on the data drive as one set,
// so a save that fails part way leaves all five files as they were.
#include <algorithm>

#include "common/class_directory.h"
#include "common/class_file.h"
#include "common/screen.h"
#include "common/settings.h"
#include "common/teacher_file.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

// A class chosen from the class list (or typed again and replaced) is saved under its own
// entry with the directory as the class list left it; a new class, or a cleared new term,
// is the last entry of the whole directory.
struct SavedClass {
  std::vector<ClassEntry> directory;
  ClassEntry entry;
};

SavedClass saved_class(const Setup& setup) {
  if (setup.setup_mode == SetupMode::kExistingClass) {
    const auto kept = std::min(setup.directory.size(),
                               static_cast<std::size_t>(std::max(setup.saved_directory_count, 0)));
    return {{setup.directory.begin(), setup.directory.begin() + kept}, setup.current_entry()};
  }
  return {setup.directory, setup.directory.empty() ? ClassEntry{} : setup.directory.back()};
}

// The teacher lines held in this run, or else what `personal` holds already (the defaults
// when the disk has none).
std::string personal_bytes(const Setup& setup) {
  if (setup.teacher) return teacher_file_text(*setup.teacher);
  const std::string name = data_file_name(setup, "personal");
  if (setup.drives.file_exists(name)) return setup.drives.read_file(name);
  return teacher_file_text(TeacherInfo{});
}

}  // namespace

void save_class(Setup& setup) {
  const SavedClass saved = saved_class(setup);
  if (saved.entry.class_key.empty()) return;
  Console& con = setup.console;
  use_data_drive(setup);
  clear_and_title(con);
  con.print_at(10, 25, "ONE MOMENT - SAVING DATA.");
  con.refresh();  // shown while the files are written

  const ClassEntry& entry = saved.entry;
  constexpr FileLayout kLayout = FileLayout::kSetup;
  const std::vector<FileInSet> files = {
      {data_file_name(setup, "FILENAME"), class_directory_text(saved.directory, kLayout)},
      {data_file_name(setup, main_file_name(entry.class_key, entry.class_term)),
       main_file_text(setup.record, kLayout)},
      {data_file_name(setup, grades_file_name(entry.class_key, entry.class_term, kLayout)),
       grades_file_text(setup.record, kLayout)},
      {data_file_name(setup, "sets"), settings_file_text(setup.settings)},
      {data_file_name(setup, "personal"), personal_bytes(setup)},
  };
  int location = 0;  // setup's recovery screen names no location
  setup.drives.write_file_set(files, location);
}

Step<Setup> save_then_student_list(Setup& setup) {
  save_class(setup);
  return {&student_list_menu};
}

Step<Setup> save_then_setup_menu(Setup& setup) {
  save_class(setup);
  return {&setup_menu};
}

}  // namespace tally::setup
