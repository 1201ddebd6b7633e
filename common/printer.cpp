/*
 * Writes print bytes to the LPT1 file through an Env and turns its error numbers into the suite's
 * failure codes. One descriptor, fd_, is shared by all the methods, with -1 meaning closed. send
 * opens it when needed and writes until all the bytes are taken, waiting while the device is busy.
 * A lasting error closes the channel before the Failure is thrown.
 */
#include "common/printer.h"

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
    case ENODEV:  // the device node of a printer that was unplugged
      return kDeviceUnavailable;
    default:
      return kDeviceFault;
  }
}

}  // namespace

Printer::Printer(std::filesystem::path start_dir, std::chrono::milliseconds stall_limit)
    : Printer(std::move(start_dir), posix_env(), stall_limit) {}

Printer::Printer(std::filesystem::path start_dir, Env& env, std::chrono::milliseconds stall_limit)
    : path_(std::move(start_dir) / "LPT1"), env_(&env), stall_limit_(stall_limit) {}

Printer::~Printer() { close(); }

// Leaves -1 in the source, so only one of the two objects closes the descriptor.
Printer::Printer(Printer&& other) noexcept
    : path_(std::move(other.path_)),
      env_(other.env_),
      stall_limit_(other.stall_limit_),
      fd_(std::exchange(other.fd_, -1)) {}

Printer& Printer::operator=(Printer&& other) noexcept {
  if (this != &other) {
    close();
    path_ = std::move(other.path_);
    env_ = other.env_;
    stall_limit_ = other.stall_limit_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void Printer::open() {
  if (fd_ < 0) open_channel();
}

void Printer::close() {
  // fd_ is already -1 when the Env closes the descriptor, so a second close or the destructor does
  // nothing.
  if (fd_ >= 0) env_->close(std::exchange(fd_, -1));
}

void Printer::open_channel() {
  // Non-blocking, so a FIFO with no reader fails at once (ENXIO) instead of waiting.
  fd_ = env_->open_printer(path_);
  if (fd_ < 0) {
    // Copied at once, because building the message could change errno.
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
    const ssize_t written = env_->write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      // Progress restarts the limit: a long text may take minutes in all, as long as no single gap
      // reaches stall_limit_.
      deadline = Clock::now() + stall_limit_;
      continue;
    }
    // A write of 0 bytes sets no errno, so it is treated as a busy device.
    const int error_number = written < 0 ? errno : EAGAIN;
    if (error_number == EINTR) continue;
    if (error_number == EAGAIN) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      // Less than a whole millisecond counts as 0 and falls through to the timeout.
      if (left.count() > 0) {
        env_->wait_writable(fd_, static_cast<int>(left.count()));
        continue;
      }
    }
    close();
    throw Failure(printer_code_for_errno(error_number),
                  "LPT1: " + std::string(std::strerror(error_number)));
  }
}

}  // namespace tally
