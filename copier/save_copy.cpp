// Saving the copy with the gradebook's save: the class loaded, under the new entry, with the
// whole directory, the teacher file and the settings; then any number of backups.
#include "common/class_save.h"
#include "common/save_screens.h"
#include "copier/copier.h"

namespace tally::copier {

namespace {

constexpr ClassSaveLocations kSaveLocations{kLocationWriteMainFile, kLocationWriteGradesFile,
                                             kLocationWriteTeacherFile, kLocationWriteDirectory,
                                             kLocationWriteSettings};

// The five files replaced as one set on the drive of copier.data_drive; the class line of
// the copy stands under the saving message.
void write_pass(Copier& copier) {
  const CopyJob& job = copier.job;
  const ClassEntry& entry = *job.copy;
  std::vector<ClassEntry> directory = job.directory;
  if (job.copy_is_new) directory.push_back(entry);
  Console& con = copier.console;
  draw_saving_screen(con);
  con.print_at(11, 35, class_name_with_dot(entry.class_key) + ",  PERIOD " +
                           period_of(entry.class_key) + ", TERM " + entry.class_term);
  con.refresh();  // shown while the files are written
  write_data_files(copier, class_save_files({entry, job.record, job.teacher, directory,
                                             copier.settings},
                                            kSaveLocations));
}

}  // namespace

Step<Copier> save_copy(Copier& copier) {
  const CopyJob& job = copier.job;
  if (!job.loaded || !job.copy) return {&start_up};  // nothing named that could be saved
  copier.data_drive = copier.settings.data_drive_letter + ":";
  copier.recovery.retry_point = RetryPoint::kSave;
  write_pass(copier);
  offer_backup_copies(copier.console, copier.data_drive, [&copier] { write_pass(copier); });
  copier.skip_title = true;
  return {&start_up};
}

}  // namespace tally::copier
