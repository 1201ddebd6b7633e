#pragma once
// Every file, disk, printer and device failure is raised as one Failure carrying the
// numeric failure code that the recovery screens show and choose by.
#include <stdexcept>
#include <string>

namespace tally {

enum FailureCode : int {
  kOutOfMemory = 7,
  // A file that cannot have been written by the suite (a count that is not a whole number,
  // is negative or is larger than the tables, or a class file that ends before its roster).
  // The recovery screen shows it like any other failure before it asks for a disk.
  kDamagedFile = 9,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kReadPastEnd = 62,
  kBadFileName = 64,
  kDeviceUnavailable = 68,
  kWriteProtected = 70,
  kDiskNotReady = 71,
  kDiskMediaError = 72,
  kPathNotFound = 76,
};

class Failure : public std::runtime_error {
 public:
  Failure(int code, const std::string& detail) : std::runtime_error(detail), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace tally
