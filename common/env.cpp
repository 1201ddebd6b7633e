/*
 * Puts each file, process and printer request of the program through to one POSIX call, leaving
 * the result and errno for the caller to judge. Folder work hangs on a descriptor: open_folder
 * yields one, and the entry calls resolve names against it, so they stay in that folder even if
 * its path is renamed meanwhile. The object holds no state, so one shared instance serves all
 * callers, who own and close the descriptors they get.
 */
#include "common/env.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace tally {

namespace {

// write(2) with SIGPIPE held back, so a reader that went away is an EPIPE failure instead
// of the end of the program.
ssize_t write_without_sigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipe_only, previous;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  // A blocked SIGPIPE stays pending instead of ending the process, which leaves time to take it
  // back below.
  pthread_sigmask(SIG_BLOCK, &pipe_only, &previous);
  sigset_t pending;
  sigpending(&pending);
  // A SIGPIPE pending from before belongs to someone else and must stay pending; only one raised
  // by this write is consumed.
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;

  const ssize_t written = ::write(fd, data, size);
  const int write_errno = errno;
  if (written < 0 && write_errno == EPIPE && !was_pending) {
    // The zero timeout takes the signal without waiting. This has to come before the old mask
    // returns, or the signal would be delivered then.
    const timespec no_wait{};
    sigtimedwait(&pipe_only, nullptr, &no_wait);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = write_errno;
  return written;
}

class PosixEnv final : public Env {
 public:
  int open_folder(const std::filesystem::path& folder) override {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }

  int list_entries(int dir_fd, std::vector<std::string>& names) override {
    // Opening "." anew gives the scan its own read position, so dir_fd can be listed again from
    // the start. closedir also closes scan_fd, while dir_fd stays open for the caller.
    const int scan_fd = ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scan_fd < 0) return -1;
    DIR* dir = ::fdopendir(scan_fd);
    if (dir == nullptr) {
      const int error_number = errno;
      ::close(scan_fd);
      errno = error_number;
      return -1;
    }
    names.clear();
    // readdir returns null both at the end and on failure; only errno tells them apart, so it must
    // start at zero.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    const int error_number = errno;
    ::closedir(dir);
    errno = error_number;
    return error_number == 0 ? 0 : -1;
  }

  int stat_entry(int dir_fd, const std::string& name, struct stat& info) override {
    return ::fstatat(dir_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW);
  }

  int open_for_reading(int dir_fd, const std::string& name) override {
    return ::openat(dir_fd, name.c_str(),
                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  }

  int create_exclusive(int dir_fd, const std::string& name) override {
    // O_EXCL makes the test for a taken name and the creation one step. The umask trims 0666: with
    // 022 the file gets 0644.
    return ::openat(dir_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
  }

  int stat_open(int fd, struct stat& info) override { return ::fstat(fd, &info); }

  ssize_t read(int fd, char* buffer, std::size_t size) override {
    return ::read(fd, buffer, size);
  }

  ssize_t write(int fd, const char* bytes, std::size_t size) override {
    return write_without_sigpipe(fd, bytes, size);
  }

  int sync(int fd) override { return ::fsync(fd); }
  int change_mode(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int close(int fd) override { return ::close(fd); }

  int rename(int dir_fd, const std::string& from, const std::string& to) override {
    return ::renameat(dir_fd, from.c_str(), dir_fd, to.c_str());
  }

  int remove(int dir_fd, const std::string& name) override {
    return ::unlinkat(dir_fd, name.c_str(), 0);
  }

  int open_printer(const std::filesystem::path& channel) override {
    return ::open(channel.c_str(),
                  O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  }

  int wait_writable(int fd, int timeout_ms) override {
    pollfd ready{fd, POLLOUT, 0};
    // Returns 0 on timeout. A positive result can also mean an error or hang-up, which the next
    // write reports.
    return ::poll(&ready, 1, timeout_ms);
  }

  pid_t process_id() override { return ::getpid(); }

  // A process of another user answers EPERM: it is alive all the same.
  bool process_alive(pid_t pid) override { return ::kill(pid, 0) == 0 || errno == EPERM; }

  int check_executable(const std::filesystem::path& file) override {
    return ::access(file.c_str(), X_OK);
  }

  int change_directory(const std::filesystem::path& folder) override {
    return ::chdir(folder.c_str());
  }

  int execute(const std::filesystem::path& executable, const std::string& program_name) override {
    // execv takes non-const pointers but leaves the strings unchanged, so the cast is sound. The
    // list must end in null.
    char* const arguments[] = {const_cast<char*>(program_name.c_str()), nullptr};
    return ::execv(executable.c_str(), arguments);
  }

  std::filesystem::path program_folder() override {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
      errno = error.value();
      return {};
    }
    return self.parent_path();
  }
};

}  // namespace

Env& posix_env() {
  static PosixEnv env;
  return env;
}

}  // namespace tally
