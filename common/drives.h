#pragma once
// Drive letters and file names. The start directory (where a program was started) holds
// `sets`; drive letter X is the folder named X (or x) inside it, which may be a symlink to
// a stick or a share. A name such as "B:ALGEBRA.31G" is looked up in that folder without
// regard to letter case. Every failure is a Failure carrying its numeric code.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/env.h"
#include "common/failure.h"

namespace tally {

// One file of a set written together (Drives::write_file_set).
struct FileInSet {
  std::string dos_name;
  std::string bytes;
  int location = 0;  // the program location shown when this file fails
};

class Drives {
 public:
  // Every file operation goes through env; tests give it one that fails on purpose.
  explicit Drives(std::filesystem::path start_dir, Env& env = posix_env());

  const std::filesystem::path& start_dir() const { return start_dir_; }
  Env& env() const { return *env_; }

  // dos_name is an optional drive prefix (one letter and ":") and a name of at most 8 + 3
  // characters. Anything else (a longer prefix, a path separator, "..", a blank, a control
  // or wildcard character) is Failure(kBadFileName) and never reaches the file system.
  // Reading takes the entry whose name matches without regard to case (an exact match
  // first); a symlinked entry is not followed. Interrupted saves in the folder are finished
  // first, so no file is read beside the files of another save; one that can't be finished
  // is the read's failure.
  std::string read_file(std::string_view dos_name) const;
  // Writes the whole file: to a temporary file in the same folder, flushed, then renamed
  // over the old one, so the file is either its old or its new version. An existing entry
  // that matches without regard to case keeps its name and its permission bits; otherwise
  // the name is created as given. A set of one (below).
  void write_file(std::string_view dos_name, std::string_view bytes) const;

  // Replaces files of ONE drive as a set: after a failure, a crash or a power loss (once the
  // next program has started) either every file is old or every file is new. All files are
  // written to temporary files and synced; then a marker naming the set is put in place and
  // synced with the folder; then the temporaries are renamed over the files in the given
  // order and the marker is removed. A failure before the marker is in place removes the
  // temporaries, leaves every old file as it was and is thrown; a failure among the renames
  // is thrown and leaves the marker, so the rest of the set is put in place later: by the
  // next read or write in that folder, or by finish_interrupted_saves. The names follow the
  // rules of write_file; a set that spans drives is Failure(kBadFileName). Before writing,
  // interrupted saves in the folder are finished: one that can't be is thrown, as a newer
  // set must not be overwritten later.
  // location is set to the location of the file being worked on (the first file's while
  // the marker is written).
  void write_file_set(const std::vector<FileInSet>& files, int& location) const;

  // Finishes what saves interrupted by a crash left in the start directory and in every
  // drive folder in it: the renames of every set whose marker is in place are completed, and
  // temporary files that no such marker owns are removed. Files of a process that is still
  // running are left alone. Never fails: whatever can't be done is left for the next save
  // into that folder to report. Every program calls it as it starts.
  void finish_interrupted_saves() const noexcept;
  // Whether a regular file of that name is there. Bad names and missing drives fail as above.
  bool file_exists(std::string_view dos_name) const;

  // The folder of a drive text ("B", "b:" ...; "" is the start directory itself).
  // Failure(kBadFileName) for a malformed text; Failure(kPathNotFound) when the folder does
  // not exist.
  std::filesystem::path drive_folder(std::string_view drive) const;

 private:
  std::filesystem::path start_dir_;
  Env* env_;
};

// Whether a name passes the rules above (for screens that refuse a name as it is typed).
bool is_valid_dos_name(std::string_view dos_name);

// The failure code for an errno value of a failed file operation.
int failure_code_for_errno(int error_number);
// That failure, with what failed and the system's words for it.
Failure failure_from_errno(int error_number, std::string_view what);

// Files larger than this are refused as damaged (kDiskMediaError): no class file comes close.
constexpr std::size_t kMaxFileBytes = 8u << 20;

}  // namespace tally
