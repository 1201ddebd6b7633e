#pragma once
// The pieces the drive readers and writers share (drives.cpp, file_set.cpp): the name rules,
// an open drive folder, entry lookup without regard to case, and staging a file's new bytes
// in a temporary file beside it. Not for use outside the drives.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/env.h"
#include "common/failure.h"

namespace tally {

struct DosName {
  std::string drive;  // "" (start directory) or one letter
  std::string name;   // base name, optionally "." and an extension
};

std::optional<DosName> parse_dos_name(std::string_view text);
// Failure(kBadFileName) for a name that breaks the rules.
DosName parse_or_fail(std::string_view dos_name);

bool is_drive_letter(char c);  // A-Z or a-z
bool same_ignoring_case(std::string_view a, std::string_view b);

// A file descriptor of the env, closed through it.
class EnvFd {
 public:
  EnvFd(Env& env, int fd) : env_(&env), fd_(fd) {}
  ~EnvFd() { reset(); }
  EnvFd(EnvFd&& other) noexcept : env_(other.env_), fd_(std::exchange(other.fd_, -1)) {}
  EnvFd& operator=(EnvFd&& other) noexcept {
    std::swap(env_, other.env_);
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }
  void reset() {
    if (fd_ >= 0) env_->close(std::exchange(fd_, -1));
  }

 private:
  Env* env_;
  int fd_;
};

struct OpenDrive {
  EnvFd fd;
  std::filesystem::path folder;
};

// The folder of a drive letter ("" is the start directory), X or x. Failure(kPathNotFound)
// when neither is there.
OpenDrive open_drive(Env& env, const std::filesystem::path& start_dir, const std::string& letter);

// The entry that names the file: the exact name if present, else the first (in byte order)
// that matches without regard to case.
std::optional<std::string> find_entry(Env& env, int dir_fd, std::string_view name);

// fsync, where the file system can't sync (EINVAL) counting as done; false with errno set.
bool synced(Env& env, int fd);

// Writes bytes to a new temporary file of the folder named after stem, with the permission
// bits mode when given, and syncs it. Returns its name; on failure it is gone and the Failure
// names `what`.
std::string write_temp(Env& env, int dir_fd, const std::string& stem, std::string_view bytes,
                       std::optional<mode_t> mode, std::string_view what);

// A file's new bytes, complete and synced in a temporary file of the folder.
struct StagedFile {
  std::string temp;    // hidden name of the temporary file
  std::string target;  // the entry it is to replace or become
};

// Stages the new bytes of the entry matching name (or of name itself when none does),
// keeping the permission bits of the file it replaces. A folder in the way is refused here,
// before anything is replaced.
StagedFile stage_file(Env& env, int dir_fd, const std::string& name, std::string_view bytes,
                      std::string_view what);

// The suite's hidden names: ".NAME.<pid>-<n>.tmp" for a temporary file of NAME and
// ".SAVESET.<pid>-<n>.set" for the marker of a set being put in place. They begin with "."
// and are longer than any valid name, so no lookup takes them for a file of the suite.
std::string new_hidden_name(Env& env, const std::string& stem, std::string_view suffix);
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kMarkerSuffix = ".set";

struct HiddenName {
  pid_t owner;
  bool is_marker;
};
std::optional<HiddenName> parse_hidden_name(std::string_view name);

// Finishes the interrupted saves of one folder (file_set.cpp): rolls every marked set
// forward, then removes the temporaries no marker still needs, except those of another
// process that is running (it may be writing them now). Throws the first failure that kept a
// set from being put in place; a temporary that can't be removed is no failure.
void finish_folder(Env& env, int dir_fd);

}  // namespace tally
