// Disk faults made for real: a full disk (a tiny tmpfs on the drive folder), a
// write-protected disk (a read-only bind mount) and a device that fails to read. Mounting
// needs root; where it is refused the test is skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/drives.h"
#include "common/failure.h"
#include "common/printer.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using tally::Drives;
using tally::Failure;
using tally::testing::ScratchDir;
using tally::testing::failure_code;
using tally::testing::folder_entries;

namespace {

class MountedDrive : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(drive()); }
  void TearDown() override {
    for (auto it = mounted_.rbegin(); it != mounted_.rend(); ++it) {
      ::umount2(it->c_str(), MNT_DETACH);
    }
  }
  fs::path drive() const { return scratch.path() / "B"; }

  // A tmpfs of the given size on the drive folder; false (with the reason) when refused.
  bool mount_small_disk(const char* size) {
    if (::mount("tmpfs", drive().c_str(), "tmpfs", 0, size) != 0) return refused("tmpfs");
    mounted_.push_back(drive());
    return true;
  }
  // The drive folder mounted again on itself, read-only.
  bool write_protect() {
    if (::mount(drive().c_str(), drive().c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return refused("bind");
    }
    mounted_.push_back(drive());
    const unsigned long read_only = MS_REMOUNT | MS_BIND | MS_RDONLY;
    if (::mount(nullptr, drive().c_str(), nullptr, read_only, nullptr) != 0) {
      return refused("read-only remount");
    }
    return true;
  }
  // Writes to a file until the disk is full.
  void fill_disk() {
    const int fd = ::open((drive() / "FILLER").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
  }

  ScratchDir scratch;
  std::string skip_reason;

 private:
  bool refused(const char* what) {
    skip_reason = std::string("mounting (") + what + ") refused: " + std::strerror(errno) +
                  " (these faults need root)";
    return false;
  }
  std::vector<fs::path> mounted_;
};

}  // namespace

TEST_F(MountedDrive, AFullDiskIs61AndKeepsTheOldFile) {
  if (!mount_small_disk("size=64k")) GTEST_SKIP() << skip_reason;
  scratch.write("B/ALGEBRA.31G", "old grades\r\n");
  fill_disk();
  const Drives drives(scratch.path());
  EXPECT_EQ(failure_code([&] { drives.write_file("B:ALGEBRA.31G", std::string(32768, 'g')); }),
            tally::kDiskFull);
  EXPECT_EQ(drives.read_file("B:ALGEBRA.31G"), "old grades\r\n");
  EXPECT_EQ(folder_entries(drive()), (std::set<std::string>{"ALGEBRA.31G", "FILLER"}));
}

TEST_F(MountedDrive, ADiskThatFillsUpDuringASetKeepsEveryOldFile) {
  if (!mount_small_disk("size=64k")) GTEST_SKIP() << skip_reason;
  scratch.write("B/ALGEBRA.31", "old main\r\n");
  scratch.write("B/ALGEBRA.31G", "old grades\r\n");
  scratch.write("B/PERSONAL", "old teacher\r\n");
  fill_disk();
  // Room for two pages: the first two files fit, the third does not.
  fs::resize_file(drive() / "FILLER", fs::file_size(drive() / "FILLER") - 8192);
  const Drives drives(scratch.path());
  int location = 0;
  EXPECT_EQ(failure_code([&] {
              drives.write_file_set({{"B:ALGEBRA.31", std::string(4000, 'm'), 7},
                                     {"B:ALGEBRA.31G", std::string(4000, 'g'), 8},
                                     {"B:PERSONAL", std::string(32768, 't'), 9}},
                                    location);
            }),
            tally::kDiskFull);
  EXPECT_EQ(location, 9);
  EXPECT_EQ(drives.read_file("B:ALGEBRA.31"), "old main\r\n");
  EXPECT_EQ(drives.read_file("B:ALGEBRA.31G"), "old grades\r\n");
  EXPECT_EQ(drives.read_file("B:PERSONAL"), "old teacher\r\n");
  EXPECT_EQ(folder_entries(drive()),
            (std::set<std::string>{"ALGEBRA.31", "ALGEBRA.31G", "FILLER", "PERSONAL"}));
}

TEST_F(MountedDrive, APrinterFileOnAFullDiskIsOutOfPaper) {
  if (!mount_small_disk("size=64k")) GTEST_SKIP() << skip_reason;
  fs::create_symlink(drive() / "printout", scratch.path() / "LPT1");
  fill_disk();
  tally::Printer printer(scratch.path());
  EXPECT_EQ(failure_code([&] { printer.send(std::string(32768, 'p')); }), tally::kOutOfPaper);
}

TEST_F(MountedDrive, AWriteProtectedDiskIs70AndKeepsTheOldFile) {
  scratch.write("B/SETS", "old settings\r\n");
  if (!write_protect()) GTEST_SKIP() << skip_reason;
  const Drives drives(scratch.path());
  EXPECT_EQ(failure_code([&] { drives.write_file("B:SETS", "new settings\r\n"); }),
            tally::kWriteProtected);
  EXPECT_EQ(failure_code([&] { drives.write_file("B:PERSONAL", "teacher"); }),
            tally::kWriteProtected);
  EXPECT_EQ(drives.read_file("b:sets"), "old settings\r\n");
  EXPECT_EQ(folder_entries(drive()), std::set<std::string>{"SETS"});
}

TEST(DeviceFaults, AReadThatFailsOnTheDeviceIs57) {
  // Reading /proc/self/mem at offset 0 fails with EIO: a real device error on a drive
  // folder that is a symlink, as a mounted stick is.
  ScratchDir scratch;
  fs::create_directory_symlink("/proc/self", scratch.path() / "B");
  EXPECT_EQ(failure_code([&] { Drives(scratch.path()).read_file("B:MEM"); }),
            tally::kDeviceIoError);
}
