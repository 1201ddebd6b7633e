#pragma once
// The screens of a class save that the gradebook and the copier share.
#include <functional>
#include <string>

#include "common/console.h"

namespace tally {

// Bright white on green, "WAIT A MOMENT - SAVING ..." at row 10, column 30. The caller shows
// it (refresh) once it has added what it shows beside it.
void draw_saving_screen(Console& console);

// "BACKUP COPY? Y/N", asked again after every other key, until "N". "Y" asks for the backup
// drive; its key (any key is taken as a drive letter) and ":" become data_drive, so that a
// failure message names it, and write_pass writes the copy there.
void offer_backup_copies(Console& console, std::string& data_drive,
                         const std::function<void()>& write_pass);

}  // namespace tally
