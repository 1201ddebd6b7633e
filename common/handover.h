#pragma once
// Starting another program of the suite by file name on the program drive: the running
// program is replaced by the executable of that name beside it, in the same start directory.
#include <filesystem>
#include <functional>
#include <string_view>

#include "common/console.h"
#include "common/drives.h"

namespace tally {

// The folder the programs are taken from: that of the running executable.
std::filesystem::path program_folder();

// The executable for a program file name, matched without regard to case with ".EXE"
// dropped: "QV.EXE" is qv, "SETUP.EXE" setup, "GRADEBOOK" gradebook, "QVCPYCLS.EXE"
// QVCPYCLS, "ORDERFORM" orderform. Failure(kFileNotFound) for any other name.
std::filesystem::path program_executable(std::string_view program_file);

// Replaces this program by the named one. Failure(kBadFileName) when the program drive is
// not one letter (a program drive of "B:" gives "B::QV.EXE"),
// Failure(kPathNotFound) when the program drive's folder does not exist,
// Failure(kFileNotFound) when there is no such program. The console gives the terminal back
// before the program is replaced. The checks, the change of folder and the exec go through
// the env of drives. Returns only by throwing, unless a test replaces the exec step
// (set_exec_for_tests).
void hand_over(Console& console, const Drives& drives, std::string_view program_drive,
               std::string_view program_file);

// Test hooks. An exec step replaces execv (it gets the executable chosen); a program folder
// replaces that of the running executable. An empty step or folder restores the real one.
using ExecStep = std::function<void(const std::filesystem::path& executable)>;
void set_exec_for_tests(ExecStep step);
void set_program_folder_for_tests(std::filesystem::path folder);

}  // namespace tally
