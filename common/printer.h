#pragma once
// The printer channel "LPT1": the file LPT1 in the start directory, opened for appending.
// Bytes go through unchanged, control codes included. A teacher may put a symlink to a
// printer device or a FIFO read by lpr in its place.
#include <filesystem>
#include <string_view>

namespace tally {

class Printer {
 public:
  explicit Printer(std::filesystem::path start_dir);
  // Failure(kDeviceFault), kOutOfPaper or kDeviceTimeout when the printer can't take the bytes.
  void send(std::string_view bytes);

 private:
  std::filesystem::path path_;
};

}  // namespace tally
