/*
 * Puts faults between a test and the real env. Opens, reads, writes, syncs and renames first go
 * through hit(), which counts the call and decides whether it fails. A descriptor carries no name,
 * so names_ is filled at each successful open and lets read, write and sync match a fault by entry
 * name. Most other calls go straight to real_. write_set_until_crash runs a save on such an env in
 * a child process, because an armed crash ends the whole process.
 */
#include "support/fake_env.h"

#include <fnmatch.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace tally::testing {

// The call counts, bytes_written_, the recorded folders and names_ stay, so descriptors still open
// keep their names.
void FakeEnv::clear_faults() {
  faults_.clear();
  crash_.reset();
  write_limit_ = 0;
  space_left_ = std::numeric_limits<std::size_t>::max();
  chdir_errno = 0;
  exec_errno = 0;
}

int FakeEnv::calls(FakeOp op) const {
  const auto found = calls_.find(op);
  return found == calls_.end() ? 0 : found->second;
}

// Faults are tried in the order added, and the first that hits ends the search, so later ones
// don't count that call. With two faults on every write, nth 1 and nth 2, the first fails write 1
// unseen by the second, which then counts writes 2 and 3 and fails write 3.
bool FakeEnv::hit(FakeOp op, const std::string& name) {
  ++calls_[op];
  // The name plays no part here: every call of op moves the crash nearer. _exit runs no
  // destructors and flushes no stdio buffers.
  if (crash_ && crash_->fault.op == op && ++crash_->seen == crash_->fault.nth) {
    ::_exit(kCrashExit);
  }
  for (ArmedFault& armed : faults_) {
    if (armed.fault.op != op || ::fnmatch(armed.fault.name_pattern.c_str(), name.c_str(), 0) != 0) {
      continue;
    }
    ++armed.seen;
    if (armed.seen == armed.fault.nth || (armed.fault.lasting && armed.seen > armed.fault.nth)) {
      errno = armed.fault.error_number;
      return true;
    }
  }
  return false;
}

int FakeEnv::opened(int fd, const std::string& name) {
  if (fd >= 0) names_[fd] = name;
  return fd;
}

// A descriptor not opened through this env gives an empty name, which the default pattern "*"
// still matches.
std::string FakeEnv::name_of(int fd) const {
  const auto found = names_.find(fd);
  return found == names_.end() ? std::string() : found->second;
}

int FakeEnv::open_folder(const std::filesystem::path& folder) {
  const std::string name = folder.filename().string();
  if (hit(FakeOp::kOpen, name)) return -1;
  return opened(real_.open_folder(folder), name);
}

int FakeEnv::list_entries(int dir_fd, std::vector<std::string>& names) {
  return real_.list_entries(dir_fd, names);
}

int FakeEnv::stat_entry(int dir_fd, const std::string& name, struct stat& info) {
  return real_.stat_entry(dir_fd, name, info);
}

int FakeEnv::open_for_reading(int dir_fd, const std::string& name) {
  if (hit(FakeOp::kOpen, name)) return -1;
  return opened(real_.open_for_reading(dir_fd, name), name);
}

int FakeEnv::create_exclusive(int dir_fd, const std::string& name) {
  if (hit(FakeOp::kOpen, name)) return -1;
  return opened(real_.create_exclusive(dir_fd, name), name);
}

int FakeEnv::stat_open(int fd, struct stat& info) { return real_.stat_open(fd, info); }

ssize_t FakeEnv::read(int fd, char* buffer, std::size_t size) {
  if (hit(FakeOp::kRead, name_of(fd))) return -1;
  return real_.read(fd, buffer, size);
}

ssize_t FakeEnv::write(int fd, const char* bytes, std::size_t size) {
  if (hit(FakeOp::kWrite, name_of(fd))) return -1;
  // With a limit of 4 and 6 bytes of space, a caller writing 10 bytes gets 4, then 2, then ENOSPC.
  if (write_limit_ != 0) size = std::min(size, write_limit_);
  if (space_left_ == 0) {
    errno = ENOSPC;
    return -1;
  }
  size = std::min(size, space_left_);
  const ssize_t written = real_.write(fd, bytes, size);
  if (written > 0) {
    bytes_written_ += static_cast<std::size_t>(written);
    // The maximum stands for unlimited space and must not be counted down.
    if (space_left_ != std::numeric_limits<std::size_t>::max()) {
      space_left_ -= static_cast<std::size_t>(written);
    }
  }
  return written;
}

int FakeEnv::sync(int fd) {
  if (hit(FakeOp::kSync, name_of(fd))) return -1;
  return real_.sync(fd);
}

int FakeEnv::change_mode(int fd, mode_t mode) { return real_.change_mode(fd, mode); }

// The system may hand the number out again, so its name must not outlive it.
int FakeEnv::close(int fd) {
  names_.erase(fd);
  return real_.close(fd);
}

int FakeEnv::rename(int dir_fd, const std::string& from, const std::string& to) {
  if (hit(FakeOp::kRename, to)) return -1;
  return real_.rename(dir_fd, from, to);
}

int FakeEnv::remove(int dir_fd, const std::string& name) { return real_.remove(dir_fd, name); }

int FakeEnv::open_printer(const std::filesystem::path& channel) {
  const std::string name = channel.filename().string();
  if (hit(FakeOp::kOpen, name)) return -1;
  return opened(real_.open_printer(channel), name);
}

int FakeEnv::wait_writable(int fd, int timeout_ms) { return real_.wait_writable(fd, timeout_ms); }

pid_t FakeEnv::process_id() { return real_.process_id(); }

bool FakeEnv::process_alive(pid_t pid) { return real_.process_alive(pid); }

int FakeEnv::check_executable(const std::filesystem::path& file) {
  return real_.check_executable(file);
}

int FakeEnv::change_directory(const std::filesystem::path& folder) {
  changed_.push_back(folder);
  errno = chdir_errno;
  return chdir_errno == 0 ? 0 : -1;
}

int FakeEnv::execute(const std::filesystem::path& executable, const std::string&) {
  executed_.push_back(executable);
  errno = exec_errno;
  return exec_errno == 0 ? 0 : -1;
}

std::filesystem::path FakeEnv::program_folder() {
  return program_dir.empty() ? real_.program_folder() : program_dir;
}

bool write_set_until_crash(const std::filesystem::path& start_dir,
                           const std::vector<FileInSet>& files, FakeOp op, int nth) {
  // The child leaves by _exit on every path, so it never returns into its copy of the test runner;
  // a failed save gives 1, which can't pass for kCrashExit.
  const pid_t saver = ::fork();
  if (saver == 0) {
    FakeEnv env;
    env.crash_at(op, nth);
    int location = 0;
    try {
      Drives(start_dir, env).write_file_set(files, location);
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  if (saver < 0 || ::waitpid(saver, &status, 0) != saver) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == FakeEnv::kCrashExit;
}

}  // namespace tally::testing
