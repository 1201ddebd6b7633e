// The copier's class list, read from `filename` and shown as the gradebook shows it, and the
// load of the class to copy with the gradebook's loader.
#include "common/class_choice.h"
#include "common/class_load.h"
#include "common/screen.h"
#include "copier/copier.h"

namespace tally::copier {

namespace {
constexpr ClassLoadLocations kLoadLocations{kLocationReadMainFile, kLocationReadGradesFile,
                                            kLocationReadTeacherFile};
}  // namespace

Step<Copier> class_selection(Copier& copier) {
  copier.data_drive = copier.settings.data_drive_letter + ":";
  copier.recovery.retry_point = RetryPoint::kClassSelection;
  Console& con = copier.console;
  clear_and_title(con);
  con.print_at(12, 35, "ONE MOMENT");
  con.refresh();  // shown while the directory is read
  copier.job.directory =
      read_class_directory(read_data_file(copier, kLocationReadDirectory, "filename"));
  return {&class_list};
}

Step<Copier> class_list(Copier& copier) {
  CopyJob& job = copier.job;
  const ClassChoice choice = choose_class(copier.console, job.directory,
                                          screen_colors(copier.settings), kCopierClassPrompt);
  switch (choice.kind) {
    case ClassChoice::kQuit: return {&leave};
    case ClassChoice::kEscape: return {&fresh_start};
    case ClassChoice::kChosen: break;
  }
  job.source_class = choice.number;
  return {&class_load};
}

Step<Copier> class_load(Copier& copier) {
  CopyJob& job = copier.job;
  if (job.source_class < 1 || job.source_class > static_cast<int>(job.directory.size())) {
    return {&start_up};  // nothing chosen that could be loaded
  }
  copier.recovery.retry_point = RetryPoint::kClassLoad;
  copier.data_drive = copier.settings.data_drive_letter + ":";
  job.loaded = false;
  job.copy.reset();
  const DataFileReader read = [&copier](int location, std::string_view name) {
    return read_data_file(copier, static_cast<Location>(location), name);
  };
  load_class_files(copier.console, job.directory[job.source_class - 1], read, kLoadLocations,
                   job.record, job.teacher);
  job.loaded = true;
  return {&new_name};
}

}  // namespace tally::copier
