#pragma once
// Starting another program of the suite by file name on the program drive: the running
// program is replaced by the executable of that name beside it, in the same start directory.
#include <string_view>

#include "common/console.h"
#include "common/drives.h"

namespace tally {

// Replaces this program by the named one, taken from the env's program folder: "QV.EXE" is
// qv, "SETUP.EXE" setup, "GRADEBOOK" gradebook, "QVCPYCLS.EXE" QVCPYCLS, "ORDERFORM"
// orderform (matched without regard to case, ".EXE" dropped).
// Failure(kBadFileName) when the program drive is not one letter (a program drive of "B:"
// gives "B::QV.EXE"), Failure(kPathNotFound) when the program drive's folder does not exist,
// Failure(kFileNotFound) when there is no such program. The console gives the terminal back
// before the program is replaced. The checks, the change of folder and the exec go through
// the env of drives. Returns only by throwing, unless that env stands in for the exec (a
// test's env does): then it returns once the program counts as replaced.
void hand_over(Console& console, const Drives& drives, std::string_view program_drive,
               std::string_view program_file);

}  // namespace tally
