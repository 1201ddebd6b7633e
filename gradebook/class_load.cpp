// Loading the chosen class: its main file, its grades file when it has assignments, and the
// teacher file. The readers finish a file that ends early themselves (the students or
// assignments read completely are kept), so a cut file loads like any other.
#include "common/class_load.h"
#include "gradebook/io.h"
#include "gradebook/operations.h"

namespace tally {

namespace {
constexpr ClassLoadLocations kLoadLocations{kLocationReadMainFile, kLocationReadGradesFile,
                                            kLocationReadTeacherFile};
}  // namespace

Step<Gradebook> class_load(Gradebook& gb) {
  OpenClass& open = gb.open_class;
  if (open.current_class < 1 || open.current_class > static_cast<int>(open.directory.size())) {
    return {&start_up};  // the class was closed: there is nothing left to reload
  }
  leave_class(gb);
  gb.run.recovery.retry_point = RetryPoint::kClassLoad;
  gb.run.data_drive = gb.run.settings.data_drive_letter + ":";
  gb.run.save_count = 0;
  const DataFileReader read = [&gb](int location, std::string_view name) {
    return read_data_file(gb, static_cast<Location>(location), name);
  };
  load_class_files(gb.console, open.current_entry(), read, kLoadLocations, open.record,
                   open.teacher);
  open.loaded = true;
  return {&main_menu};
}

}  // namespace tally
