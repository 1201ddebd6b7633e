#include "common/handover.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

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

ExecStep& exec_for_tests() {
  static ExecStep step;
  return step;
}

std::filesystem::path& folder_for_tests() {
  static std::filesystem::path folder;
  return folder;
}

std::string ascii_upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return upper;
}

[[noreturn]] void fail_from_errno(int error_number, const std::string& what) {
  throw Failure(failure_code_for_errno(error_number), what + ": " + std::strerror(error_number));
}

}  // namespace

std::filesystem::path program_folder() {
  if (!folder_for_tests().empty()) return folder_for_tests();
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw Failure(kFileNotFound, "can't find the running program: " + error.message());
  return self.parent_path();
}

std::filesystem::path program_executable(std::string_view program_file) {
  std::string name = ascii_upper(program_file);
  if (name.ends_with(".EXE")) name.resize(name.size() - 4);
  for (const auto& program : kPrograms) {
    if (program.file == name) return program_folder() / program.executable;
  }
  throw Failure(kFileNotFound, "no program named " + std::string(program_file));
}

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
  const auto executable = program_executable(program_file);
  if (env.check_executable(executable) != 0) {
    throw Failure(kFileNotFound, "no program to start at " + executable.string());
  }

  console.suspend();
  std::fflush(nullptr);
  if (exec_for_tests()) {
    exec_for_tests()(executable);
    return;
  }
  if (env.change_directory(drives.start_dir()) != 0) {
    throw Failure(kPathNotFound, "start directory gone: " + drives.start_dir().string());
  }
  env.execute(executable, executable.filename().string());
  fail_from_errno(errno, executable.string());
}

void set_exec_for_tests(ExecStep step) { exec_for_tests() = std::move(step); }

void set_program_folder_for_tests(std::filesystem::path folder) {
  folder_for_tests() = std::move(folder);
}

}  // namespace tally
