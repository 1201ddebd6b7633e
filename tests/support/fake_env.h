#pragma once
// An env for tests: it passes every call on to the real system (so the files live in a
// scratch folder) and fails the calls a test asks it to fail, with the errno it chooses.
// It never changes the folder of the test process and never replaces it: change_directory
// and execute are only recorded; each fails with its errno field when that is set, and
// otherwise succeeds (execute returns 0: the program counts as replaced). The program folder
// is program_dir when that is set.
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/drives.h"
#include "common/env.h"

namespace tally::testing {

// The kinds of call a fault can hit. Open covers folders, files, temporary files and the
// printer channel.
enum class FakeOp { kOpen, kRead, kWrite, kSync, kRename };

struct FakeFault {
  FakeOp op;
  int nth = 1;                    // the nth call of op (counted from now) whose name matches
  int error_number = EIO;
  std::string name_pattern = "*";  // shell wildcards: the entry (for rename: the new name)
  bool lasting = false;           // that call and every later matching call fail
};

class FakeEnv : public Env {
 public:
  explicit FakeEnv(Env& real = posix_env()) : real_(real) {}

  void add_fault(FakeFault fault) { faults_.push_back({fault, 0}); }
  // Every write takes at most this many bytes (0: as many as the system takes).
  void limit_each_write(std::size_t bytes) { write_limit_ = bytes; }
  // After this many more bytes written, every write fails with ENOSPC.
  void run_out_of_space_after(std::size_t bytes) { space_left_ = bytes; }
  // The process ends at once (exit code kCrashExit, nothing cleaned up) when the nth call of
  // op from now is about to be made: a crash or a power loss at that point.
  void crash_at(FakeOp op, int nth) { crash_ = ArmedFault{FakeFault{op, nth}, 0}; }
  static constexpr int kCrashExit = 99;
  // Back to a healthy system (chdir_errno and exec_errno cleared too).
  void clear_faults();

  // How many calls of a kind were made so far, and the bytes all writes took.
  int calls(FakeOp op) const;
  std::size_t bytes_written() const { return bytes_written_; }
  const std::vector<std::filesystem::path>& changed_directories() const { return changed_; }
  const std::vector<std::filesystem::path>& executed() const { return executed_; }
  int chdir_errno = 0;
  int exec_errno = 0;
  std::filesystem::path program_dir;

  int open_folder(const std::filesystem::path& folder) override;
  int list_entries(int dir_fd, std::vector<std::string>& names) override;
  int stat_entry(int dir_fd, const std::string& name, struct stat& info) override;
  int open_for_reading(int dir_fd, const std::string& name) override;
  int create_exclusive(int dir_fd, const std::string& name) override;
  int stat_open(int fd, struct stat& info) override;
  ssize_t read(int fd, char* buffer, std::size_t size) override;
  ssize_t write(int fd, const char* bytes, std::size_t size) override;
  int sync(int fd) override;
  int change_mode(int fd, mode_t mode) override;
  int close(int fd) override;
  int rename(int dir_fd, const std::string& from, const std::string& to) override;
  int remove(int dir_fd, const std::string& name) override;
  int open_printer(const std::filesystem::path& channel) override;
  int wait_writable(int fd, int timeout_ms) override;
  pid_t process_id() override;
  bool process_alive(pid_t pid) override;
  int check_executable(const std::filesystem::path& file) override;
  int change_directory(const std::filesystem::path& folder) override;
  int execute(const std::filesystem::path& executable, const std::string& program_name) override;
  std::filesystem::path program_folder() override;

 private:
  struct ArmedFault {
    FakeFault fault;
    int seen;  // matching calls so far
  };
  // Counts the call; true (errno set) when a fault hits it.
  bool hit(FakeOp op, const std::string& name);
  int opened(int fd, const std::string& name);
  std::string name_of(int fd) const;

  Env& real_;
  std::vector<ArmedFault> faults_;
  std::optional<ArmedFault> crash_;
  std::map<FakeOp, int> calls_;
  std::map<int, std::string> names_;  // open descriptors and their entry names
  std::size_t bytes_written_ = 0;
  std::size_t write_limit_ = 0;
  std::size_t space_left_ = static_cast<std::size_t>(-1);
  std::vector<std::filesystem::path> changed_;
  std::vector<std::filesystem::path> executed_;
};

// Writes the set into start_dir in a child process on a FakeEnv that crashes at the nth
// call of op (crash_at), as a power loss interrupts a save. True when the child ended by
// that crash, false when it ended otherwise (the set was written before that call came).
bool write_set_until_crash(const std::filesystem::path& start_dir,
                           const std::vector<FileInSet>& files, FakeOp op, int nth);

}  // namespace tally::testing
