/*
 * Draws the saving notice and runs the backup question as a loop, leaving the writing itself to
 * the function the caller passes in.
 */
#include "common/save_screens.h"

#include "common/screen.h"

namespace tally {

namespace {
constexpr int kBrightWhite = 15, kGreen = 2;
}  // namespace

void draw_saving_screen(Console& con) {
  new_screen(con, kBrightWhite, kGreen);
  con.print_at(10, 30, "WAIT A MOMENT - SAVING ...");
}

void offer_backup_copies(Console& con, std::string& data_drive,
                         const std::function<void()>& write_pass) {
  for (;;) {
    clear_and_title(con);
    con.print_at(12, 35, "BACKUP COPY? Y/N");
    const Key answer = wait_key(con);
    if (answer == "Y") {
      con.print_at(12, 20, "INSERT BACKUP DISK AND ENTER DRIVE (A-G)");
      // The caller's string still names the last backup drive after "N" ends the loop.
      data_drive = wait_key(con) + ":";
      write_pass();
    } else if (answer == "N") {
      return;
    }
  }
}

}  // namespace tally
