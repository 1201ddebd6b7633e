// Saving the class: the write pass to the data drive, any number of backup passes, and
// closing the class afterwards.
#include "common/class_save.h"
#include "common/save_screens.h"
#include "common/screen.h"
#include "gradebook/io.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

constexpr ClassSaveLocations kSaveLocations{kLocationWriteMainFile, kLocationWriteGradesFile,
                                             kLocationWriteTeacherFile, kLocationWriteDirectory,
                                             kLocationWriteSettings};

// The five files of the class, replaced as one set on the drive of gb.run.data_drive: after
// a failure or a crash either all of them are new or all are as they were. A pass counts
// once its set is in place.
void write_pass(Gradebook& gb) {
  draw_saving_screen(gb.console);
  gb.console.refresh();  // shown while the files are written

  const OpenClass& open = gb.open_class;
  write_data_files(gb, class_save_files({open.current_entry(), open.record, open.teacher,
                                         open.directory, gb.run.settings},
                                        kSaveLocations));
  gb.run.save_count += 1;
}

}  // namespace

Step<Gradebook> save(Gradebook& gb) {
  if (!gb.open_class.loaded) return {&start_up};  // nothing loaded that could be saved
  gb.run.data_drive = gb.run.settings.data_drive_letter + ":";
  gb.run.recovery.retry_point = RetryPoint::kSave;
  gb.console.disarm_traps();  // no function key may break into the writing
  write_pass(gb);

  offer_backup_copies(gb.console, gb.run.data_drive, [&gb] { write_pass(gb); });
  gb.run.skip_title = true;
  return close_class(gb);
}

Step<Gradebook> close_class(Gradebook& gb) {
  clear_and_title(gb.console);
  leave_class(gb);
  return {&start_up};
}

}  // namespace tally
