#pragma once
// Starting another program of the suite by file name on the program drive: the running
// program is replaced by the executable of that name beside it, in the same start directory.
#include <filesystem>
#include <functional>
#include <string_view>

#include "common/console.h"
#include "common/drives.h"

namespace tally {

// The executable for a program file name: "QV.EXE" (any case) is `qv`; ".EXE" is dropped and
// the executable beside the running one is matched without regard to case ("qvcpycls.exe"
// finds QVCPYCLS).
std::filesystem::path program_executable(std::string_view program_file);

// Replaces this program by the named one. Failure(kPathNotFound) when the program drive's
// folder does not exist, Failure(kFileNotFound) when there is no such program. The console
// gives the terminal back before the program is replaced. Returns only by throwing, unless a
// test replaces the exec step (set_exec_for_tests).
void hand_over(Console& console, const Drives& drives, std::string_view program_drive,
               std::string_view program_file);

using ExecStep = std::function<void(const std::filesystem::path& executable)>;
void set_exec_for_tests(ExecStep step);

}  // namespace tally
