#include "common/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "common/failure.h"

namespace tally {

namespace {

int printer_code_for_errno(int error_number) {
  switch (error_number) {
    case ENOSPC:  // the lp driver's "out of paper"; a full disk under a file channel
      return kOutOfPaper;
    case EAGAIN:
    case ETIMEDOUT:
      return kDeviceTimeout;
    default:
      return kDeviceFault;
  }
}

// write(2) with SIGPIPE held back, so a reader that went away is an EPIPE failure instead
// of the end of the program.
ssize_t write_without_sigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipe_only, previous;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_only, &previous);
  sigset_t pending;
  sigpending(&pending);
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;

  const ssize_t written = ::write(fd, data, size);
  const int write_errno = errno;
  if (written < 0 && write_errno == EPIPE && !was_pending) {
    const timespec no_wait{};
    sigtimedwait(&pipe_only, nullptr, &no_wait);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = write_errno;
  return written;
}

}  // namespace

Printer::Printer(std::filesystem::path start_dir, std::chrono::milliseconds stall_limit)
    : path_(std::move(start_dir) / "LPT1"), stall_limit_(stall_limit) {}

Printer::~Printer() { close(); }

Printer::Printer(Printer&& other) noexcept
    : path_(std::move(other.path_)),
      stall_limit_(other.stall_limit_),
      fd_(std::exchange(other.fd_, -1)) {}

Printer& Printer::operator=(Printer&& other) noexcept {
  if (this != &other) {
    close();
    path_ = std::move(other.path_);
    stall_limit_ = other.stall_limit_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void Printer::close() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void Printer::open_channel() {
  // Non-blocking, so a FIFO with no reader fails at once (ENXIO) instead of waiting.
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
               0666);
  if (fd_ < 0) {
    const int error_number = errno;
    throw Failure(printer_code_for_errno(error_number),
                  "LPT1: " + std::string(std::strerror(error_number)));
  }
}

void Printer::send(std::string_view bytes) {
  if (fd_ < 0) open_channel();
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + stall_limit_;
  while (!bytes.empty()) {
    const ssize_t written = write_without_sigpipe(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      deadline = Clock::now() + stall_limit_;
      continue;
    }
    const int error_number = written < 0 ? errno : EAGAIN;
    if (error_number == EINTR) continue;
    if (error_number == EAGAIN) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() > 0) {
        pollfd ready{fd_, POLLOUT, 0};
        ::poll(&ready, 1, static_cast<int>(left.count()));
        continue;
      }
    }
    close();
    throw Failure(printer_code_for_errno(error_number),
                  "LPT1: " + std::string(std::strerror(error_number)));
  }
}

}  // namespace tally
