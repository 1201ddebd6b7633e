// Saving the class: the write pass to the data drive, any number of backup passes, and
// closing the class afterwards.
#include <algorithm>

#include "common/class_directory.h"
#include "common/class_file.h"
#include "common/screen.h"
#include "common/settings.h"
#include "common/teacher_file.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

// The five files of a class, each replaced whole, to the drive of gb.data_drive.
void write_pass(Gradebook& gb) {
  const std::string& drive = gb.data_drive;
  Console& con = gb.console;
  con.color(kBrightWhite, kGreen);
  clear_and_title(con);
  con.print_at(10, 30, "WAIT A MOMENT - SAVING ...");
  con.refresh();  // shown while the files are written

  const ClassEntry& entry = gb.current_entry();
  const Drives& drives = gb.drives;
  gb.recovery.location = kLocationWriteMainFile;
  drives.write_file(drive + main_file_name(entry.class_key, entry.class_term),
                    main_file_text(gb.record, FileLayout::kGradebook));
  gb.save_count += 1;
  gb.recovery.location = kLocationWriteGradesFile;
  drives.write_file(drive + grades_file_name(entry.class_key, entry.class_term,
                                             FileLayout::kGradebook),
                    grades_file_text(gb.record, FileLayout::kGradebook));
  gb.recovery.location = kLocationWriteTeacherFile;
  drives.write_file(drive + "personal", teacher_file_text(gb.teacher));

  const auto listed = std::min<std::size_t>(std::max(gb.class_count, 0), gb.directory.size());
  const std::vector<ClassEntry> classes(gb.directory.begin(), gb.directory.begin() + listed);
  gb.recovery.location = kLocationWriteDirectory;
  drives.write_file(drive + "filename", class_directory_text(classes, FileLayout::kGradebook));
  gb.recovery.location = kLocationWriteSettings;
  drives.write_file(drive + "sets", settings_file_text(gb.settings));
}

}  // namespace

Step save(Gradebook& gb) {
  if (!gb.class_open) return {&start_up};  // nothing loaded that could be saved
  gb.data_drive = gb.settings.data_drive_letter + ":";
  gb.recovery.retry_point = 2;
  gb.console.disarm_traps();  // no function key may break into the writing
  write_pass(gb);

  Console& con = gb.console;
  for (;;) {
    clear_and_title(con);
    con.print_at(12, 35, "BACKUP COPY? Y/N");
    const Key answer = wait_key(con);
    if (answer == "Y") {
      con.print_at(12, 20, "INSERT BACKUP DISK AND ENTER DRIVE (A-G)");
      gb.data_drive = wait_key(con) + ":";  // a failure message then names this drive
      write_pass(gb);
    } else if (answer == "N") {
      gb.skip_title = true;
      return close_class(gb);
    }
  }
}

Step close_class(Gradebook& gb) {
  clear_and_title(gb.console);
  leave_class(gb);
  GradebookValues kept;
  kept.settings = gb.settings;
  kept.recovery = gb.recovery;
  kept.data_drive = gb.data_drive;
  kept.page_title = gb.page_title;
  kept.skip_title = gb.skip_title;
  kept.save_count = gb.save_count;
  static_cast<GradebookValues&>(gb) = std::move(kept);
  return {&start_up};
}

}  // namespace tally
