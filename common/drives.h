#pragma once
// Drive letters and file names. The start directory (where a program was started) holds
// `sets`; drive letter X is the folder named X (or x) inside it, which may be a symlink to
// a stick or a share. A name such as "B:ALGEBRA.31G" is looked up in that folder without
// regard to letter case. Every failure is a Failure carrying its numeric code.
#include <filesystem>
#include <string>
#include <string_view>

namespace tally {

class Drives {
 public:
  explicit Drives(std::filesystem::path start_dir);

  const std::filesystem::path& start_dir() const { return start_dir_; }

  // dos_name is an optional drive prefix (one letter and ":") and a name of at most 8 + 3
  // characters. Anything else (a longer prefix, a path separator, "..", a blank, a control
  // or wildcard character) is Failure(kBadFileName) and never reaches the file system.
  // Reading takes the entry whose name matches without regard to case (an exact match
  // first); a symlinked entry is not followed.
  std::string read_file(std::string_view dos_name) const;
  // Writes the whole file: to a temporary file in the same folder, flushed, then renamed
  // over the old one, so the file is either its old or its new version. An existing entry
  // that matches without regard to case keeps its name and its permission bits; otherwise
  // the name is created as given.
  void write_file(std::string_view dos_name, std::string_view bytes) const;
  // Whether a regular file of that name is there. Bad names and missing drives fail as above.
  bool file_exists(std::string_view dos_name) const;

  // The folder of a drive text ("B", "b:" ...; "" is the start directory itself).
  // Failure(kBadFileName) for a malformed text; Failure(kPathNotFound) when the folder does
  // not exist.
  std::filesystem::path drive_folder(std::string_view drive) const;

 private:
  std::filesystem::path start_dir_;
};

// Whether a name passes the rules above (for screens that refuse a name as it is typed).
bool is_valid_dos_name(std::string_view dos_name);

// The failure code for an errno value of a failed file operation.
int failure_code_for_errno(int error_number);

// Files larger than this are refused as damaged (kDiskMediaError): no class file comes close.
constexpr std::size_t kMaxFileBytes = 8u << 20;

}  // namespace tally
