#include "common/handover.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/failure.h"

namespace tally {

namespace {

struct ProgramName {
  std::string_view file;  // upper case, without ".EXE"
  std::string_view executable;
};

constexpr ProgramName kPrograms[] = {
    {"QV", "qv"},
    {"SETUP", "setup"},
    {"GRADEBOOK", "gradebook"},
    {"QVCPYCLS", "QVCPYCLS"},
    {"ORDERFORM", "orderform"},
};

std::string ascii_upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return upper;
}

// The executable for a program file name, in the folder of the running program.
std::filesystem::path program_executable(Env& env, std::string_view program_file) {
  std::string name = ascii_upper(program_file);
  if (name.ends_with(".EXE")) name.resize(name.size() - 4);
  for (const auto& program : kPrograms) {
    if (program.file != name) continue;
    const std::filesystem::path folder = env.program_folder();
    if (folder.empty()) throw failure_from_errno(errno, "can't find the running program");
    return folder / program.executable;
  }
  throw Failure(kFileNotFound, "no program named " + std::string(program_file));
}

}  // namespace

void hand_over(Console& console, const Drives& drives, std::string_view program_drive,
               std::string_view program_file) {
  // The program is started as drive, ":" and file name, so a drive text other than one
  // letter (a `sets` item "B:" gives "B::QV.EXE") is a bad file name.
  const char letter = program_drive.size() == 1 ? ascii_upper(program_drive)[0] : '\0';
  if (letter < 'A' || letter > 'Z') {
    throw Failure(kBadFileName,
                  "bad file name: " + std::string(program_drive) + ":" + std::string(program_file));
  }
  drives.drive_folder(program_drive);  // the program drive must be there

  Env& env = drives.env();
  const auto executable = program_executable(env, program_file);
  if (env.check_executable(executable) != 0) {
    throw Failure(kFileNotFound, "no program to start at " + executable.string());
  }

  console.suspend();
  std::fflush(nullptr);
  if (env.change_directory(drives.start_dir()) != 0) {
    throw Failure(kPathNotFound, "start directory gone: " + drives.start_dir().string());
  }
  if (env.execute(executable, executable.filename().string()) == 0) return;  // a test's env
  throw failure_from_errno(errno, executable.string());
}

}  // namespace tally
