#pragma once
// Drive letters and file names. The start directory (where a program was started) holds
// `sets`; drive letter X is the folder named X (or x) inside it. A name such as
// "B:ALGEBRA.31G" is looked up in that folder without regard to letter case.
#include <filesystem>
#include <string>
#include <string_view>

namespace tally {

class Drives {
 public:
  explicit Drives(std::filesystem::path start_dir);

  const std::filesystem::path& start_dir() const { return start_dir_; }

  // dos_name is an optional drive prefix (one letter and ":") and a name of at most 8 + 3
  // characters. Anything else (a longer prefix, a path separator, "..", a control
  // character) is Failure(kBadFileName) and never reaches the file system.
  std::string read_file(std::string_view dos_name) const;
  // Writes the whole file: to a temporary file in the same folder, flushed, then renamed
  // over the old one, so the file is either its old or its new version.
  void write_file(std::string_view dos_name, std::string_view bytes) const;
  bool file_exists(std::string_view dos_name) const;

  // The folder of a drive text ("B", "b:" ...). Failure(kBadFileName) for a malformed text;
  // Failure(kPathNotFound) when the folder does not exist.
  std::filesystem::path drive_folder(std::string_view drive) const;

 private:
  std::filesystem::path start_dir_;
};

// The failure code for an errno value of a failed file operation.
int failure_code_for_errno(int error_number);

}  // namespace tally
