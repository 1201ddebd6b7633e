// Saving the class: the write pass to the data drive, any number of backup passes, and
// closing the class afterwards.
#include "common/class_directory.h"
#include "common/class_file.h"
#include "common/screen.h"
#include "common/settings.h"
#include "common/teacher_file.h"
#include "gradebook/io.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

// The five files of a class, each replaced whole, to the drive of gb.run.data_drive.
void write_pass(Gradebook& gb) {
  Console& con = gb.console;
  new_screen(con, kBrightWhite, kGreen);
  con.print_at(10, 30, "WAIT A MOMENT - SAVING ...");
  con.refresh();  // shown while the files are written

  const OpenClass& open = gb.open_class;
  const ClassEntry& entry = open.current_entry();
  write_data_file(gb, kLocationWriteMainFile, main_file_name(entry.class_key, entry.class_term),
                  main_file_text(open.record, FileLayout::kGradebook));
  gb.run.save_count += 1;
  write_data_file(gb, kLocationWriteGradesFile,
                  grades_file_name(entry.class_key, entry.class_term, FileLayout::kGradebook),
                  grades_file_text(open.record, FileLayout::kGradebook));
  write_data_file(gb, kLocationWriteTeacherFile, "personal", teacher_file_text(open.teacher));
  write_data_file(gb, kLocationWriteDirectory, "filename",
                  class_directory_text(open.directory, FileLayout::kGradebook));
  write_data_file(gb, kLocationWriteSettings, "sets", settings_file_text(gb.run.settings));
}

}  // namespace

Step<Gradebook> save(Gradebook& gb) {
  if (!gb.open_class.loaded) return {&start_up};  // nothing loaded that could be saved
  gb.run.data_drive = gb.run.settings.data_drive_letter + ":";
  gb.run.recovery.retry_point = RetryPoint::kSave;
  gb.console.disarm_traps();  // no function key may break into the writing
  write_pass(gb);

  Console& con = gb.console;
  for (;;) {
    clear_and_title(con);
    con.print_at(12, 35, "BACKUP COPY? Y/N");
    const Key answer = wait_key(con);
    if (answer == "Y") {
      con.print_at(12, 20, "INSERT BACKUP DISK AND ENTER DRIVE (A-G)");
      gb.run.data_drive = wait_key(con) + ":";  // a failure message then names this drive
      write_pass(gb);
    } else if (answer == "N") {
      gb.run.skip_title = true;
      return close_class(gb);
    }
  }
}

Step<Gradebook> close_class(Gradebook& gb) {
  clear_and_title(gb.console);
  leave_class(gb);
  return {&start_up};
}

}  // namespace tally
