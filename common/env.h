#pragma once
// The system calls under the drives, the printer channel and the hand-over, in one place, so
// tests can put a file system that fails on purpose under them. Each call behaves as the
// system call it is named after: on failure it returns -1 (or false) with errno set, and it
// never throws. Names are entry names inside the folder of dir_fd, never paths.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tally {

class Env {
 public:
  virtual ~Env() = default;

  // Folders and their entries. open_folder follows symlinks (a drive may be one);
  // stat_entry does not.
  virtual int open_folder(const std::filesystem::path& folder) = 0;
  virtual int list_entries(int dir_fd, std::vector<std::string>& names) = 0;
  virtual int stat_entry(int dir_fd, const std::string& name, struct stat& info) = 0;

  // Files. open_for_reading does not follow a symlink and does not wait for a FIFO's writer;
  // create_exclusive fails with EEXIST when the name is taken.
  virtual int open_for_reading(int dir_fd, const std::string& name) = 0;
  virtual int create_exclusive(int dir_fd, const std::string& name) = 0;
  virtual int stat_open(int fd, struct stat& info) = 0;
  virtual ssize_t read(int fd, char* buffer, std::size_t size) = 0;
  // A reader of a pipe that went away is EPIPE, never SIGPIPE.
  virtual ssize_t write(int fd, const char* bytes, std::size_t size) = 0;
  virtual int sync(int fd) = 0;
  virtual int change_mode(int fd, mode_t mode) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(int dir_fd, const std::string& from, const std::string& to) = 0;
  virtual int remove(int dir_fd, const std::string& name) = 0;

  // The printer channel: opened for appending (created when missing), non-blocking, so a
  // FIFO without a reader fails at once. wait_writable is poll(2) for writing.
  virtual int open_printer(const std::filesystem::path& channel) = 0;
  virtual int wait_writable(int fd, int timeout_ms) = 0;

  // Processes.
  virtual pid_t process_id() = 0;
  virtual bool process_alive(pid_t pid) = 0;
  virtual int check_executable(const std::filesystem::path& file) = 0;
  virtual int change_directory(const std::filesystem::path& folder) = 0;
  // Replaces the running program; the real one returns only when that failed (-1). An env
  // of a test returns 0 to stand for a program that was replaced.
  virtual int execute(const std::filesystem::path& executable, const std::string& program_name) = 0;
  // The folder the suite's executables are in: that of the running executable. Empty, with
  // errno set, when it can't be found.
  virtual std::filesystem::path program_folder() = 0;
};

// The real system.
Env& posix_env();

}  // namespace tally
