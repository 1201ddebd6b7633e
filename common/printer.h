#pragma once
// The printer channel "LPT1": the file LPT1 in the start directory, opened for appending.
// Bytes go through unchanged, control codes included. A teacher may put a symlink to a
// printer device or a FIFO read by lpr in its place. The channel is opened at the first
// send and stays open (a FIFO reader sees one stream) until close() or the end of the object.
#include <chrono>
#include <filesystem>
#include <string_view>

#include "common/env.h"

namespace tally {

class Printer {
 public:
  // stall_limit: how long the printer may take no bytes at all before that is a timeout.
  explicit Printer(std::filesystem::path start_dir,
                   std::chrono::milliseconds stall_limit = std::chrono::seconds(30));
  // The same on the given env (every call to the channel goes through it).
  Printer(std::filesystem::path start_dir, Env& env,
          std::chrono::milliseconds stall_limit = std::chrono::seconds(30));
  ~Printer();
  Printer(Printer&& other) noexcept;
  Printer& operator=(Printer&& other) noexcept;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Failure(kDeviceFault) when the channel can't be opened or written (a FIFO with no
  // reader, a reader that went away), kOutOfPaper when the device or disk is full,
  // kDeviceUnavailable when the device is gone (an unplugged printer), kDeviceTimeout when
  // the printer took no bytes for the stall limit. After a failure the next send opens the
  // channel again.
  void send(std::string_view bytes);
  // Opens the channel now, for a program that holds the printer from its start; fails as
  // send does.
  void open();
  void close();

 private:
  void open_channel();

  std::filesystem::path path_;
  Env* env_;
  std::chrono::milliseconds stall_limit_;
  int fd_ = -1;
};

}  // namespace tally
