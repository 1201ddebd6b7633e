// Every failure code the recovery screens know, made by a file system, printer and program
// start that fail on purpose: which call fails with which errno gives which code, and a
// failed write leaves the old file and no temporary file.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "common/drives.h"
#include "common/failure.h"
#include "common/handover.h"
#include "common/printer.h"
#include "support/fake_env.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tally::Drives;
using tally::Printer;
using tally::testing::FakeEnv;
using tally::testing::FakeFault;
using tally::testing::FakeOp;
using tally::testing::HeadlessConsole;
using tally::testing::ScratchDir;
using tally::testing::failure_code;
using tally::testing::folder_entries;

namespace {

// A fault names the operation, which matching call of it fails, the errno and the file name it
// applies to, which may be a pattern.
struct Case {
  const char* what;
  FakeFault fault;
  int code;
};

}  // namespace

TEST(EnvFaults, ReadingAFile) {
  // ENOENT appears twice on purpose: on opening folder "B" it means the drive is missing, on
  // opening "SETS" only the file is. The faults name "SETS" as stored on disk, although the
  // program asks for "B:sets".
  const Case cases[] = {
      {"no drive folder", {FakeOp::kOpen, 1, ENOENT, "B"}, tally::kPathNotFound},
      {"file gone", {FakeOp::kOpen, 1, ENOENT, "SETS"}, tally::kFileNotFound},
      {"bad mode", {FakeOp::kOpen, 1, EINVAL, "SETS"}, tally::kBadFileMode},
      {"device error", {FakeOp::kRead, 1, EIO, "SETS"}, tally::kDeviceIoError},
      {"past the end", {FakeOp::kRead, 1, ENODATA, "SETS"}, tally::kReadPastEnd},
      {"name too long", {FakeOp::kOpen, 1, ENAMETOOLONG, "SETS"}, tally::kBadFileName},
      {"access denied", {FakeOp::kOpen, 1, EACCES, "SETS"}, tally::kWriteProtected},
      {"no disk", {FakeOp::kOpen, 1, ENOMEDIUM, "B"}, tally::kDiskNotReady},
      {"not ready", {FakeOp::kOpen, 1, ENXIO, "SETS"}, tally::kDiskNotReady},
      {"wrong medium", {FakeOp::kOpen, 1, EMEDIUMTYPE, "SETS"}, tally::kDiskMediaError},
      {"bad file number", {FakeOp::kRead, 1, EBADF, "SETS"}, tally::kBadFileNumber},
      {"out of memory", {FakeOp::kOpen, 1, ENOMEM, "SETS"}, tally::kOutOfMemory},
      {"anything else", {FakeOp::kRead, 1, EPROTO, "SETS"}, tally::kDeviceIoError},
  };
  // Reading changes nothing, so one directory serves every case; the env is made anew each time so
  // that neither a fault nor a call count carries over.
  ScratchDir scratch;
  scratch.write("B/SETS", "settings");
  for (const Case& c : cases) {
    FakeEnv env;
    env.add_fault(c.fault);
    EXPECT_EQ(failure_code([&] { Drives(scratch.path(), env).read_file("B:sets"); }), c.code)
        << c.what;
  }
}

// The faults follow the steps of a save: open the folder, then create, write and sync a temporary
// file ".SETS.*", then rename it over "SETS". Until the rename succeeds the old file is untouched,
// so a failure at any of these steps must leave it whole.
TEST(EnvFaults, WritingAFileKeepsTheOldOne) {
  const Case cases[] = {
      {"no drive folder", {FakeOp::kOpen, 1, ENOENT, "B"}, tally::kPathNotFound},
      {"write-protected", {FakeOp::kOpen, 1, EROFS, ".SETS.*"}, tally::kWriteProtected},
      {"disk full", {FakeOp::kWrite, 1, ENOSPC, ".SETS.*"}, tally::kDiskFull},
      {"sync fails", {FakeOp::kSync, 1, EIO, ".SETS.*"}, tally::kDeviceIoError},
      {"rename refused", {FakeOp::kRename, 1, EACCES, "SETS"}, tally::kWriteProtected},
      {"disk taken out", {FakeOp::kRename, 1, ENXIO, "SETS"}, tally::kDiskNotReady},
  };
  for (const Case& c : cases) {
    // Writes could leave something behind, so each case starts from a fresh directory and cannot
    // be blamed for another's leftovers.
    ScratchDir scratch;
    scratch.write("B/SETS", "old settings");
    FakeEnv env;
    env.add_fault(c.fault);
    EXPECT_EQ(failure_code([&] { Drives(scratch.path(), env).write_file("B:sets", "new"); }),
              c.code)
        << c.what;
    // The temporary file has to be removed even when it was complete and only the sync or the
    // rename failed.
    EXPECT_EQ(folder_entries(scratch.path() / "B"), std::set<std::string>{"SETS"}) << c.what;
    EXPECT_EQ(scratch.read("B/SETS"), "old settings") << c.what;
  }
}

TEST(EnvFaults, PrintingOnAChannelThatFails) {
  // The printer gives some errno values a meaning of their own: ENOSPC is out of paper here but
  // disk full in a save, and ENXIO is a device fault here but a drive that is not ready when
  // reading a file.
  const Case cases[] = {
      {"no reader", {FakeOp::kOpen, 1, ENXIO, "LPT1"}, tally::kDeviceFault},
      {"unplugged", {FakeOp::kOpen, 1, ENODEV, "LPT1"}, tally::kDeviceUnavailable},
      {"out of paper", {FakeOp::kWrite, 1, ENOSPC, "LPT1"}, tally::kOutOfPaper},
      {"offline", {FakeOp::kWrite, 1, EIO, "LPT1"}, tally::kDeviceFault},
      {"reader gone", {FakeOp::kWrite, 1, EPIPE, "LPT1"}, tally::kDeviceFault},
      {"takes no bytes", {FakeOp::kWrite, 1, EAGAIN, "LPT1", true}, tally::kDeviceTimeout},
  };
  for (const Case& c : cases) {
    ScratchDir scratch;
    FakeEnv env;
    env.add_fault(c.fault);
    // The short wait of 1ms keeps the case of a printer that takes no bytes from slowing the test.
    Printer printer(scratch.path(), env, 1ms);
    EXPECT_EQ(failure_code([&] { printer.send("report\f"); }), c.code) << c.what;
    env.clear_faults();
    // The same Printer object is used on purpose, since a failed send must not leave it unusable.
    // Only the end of the output is compared, so bytes from the failed attempt would not matter.
    printer.send("again\f");  // the channel is opened again
    EXPECT_TRUE(scratch.read("LPT1").ends_with("again\f")) << c.what;
  }
}

TEST(EnvFaults, APrinterThatTakesFewBytesAtATimeGetsThemAll) {
  ScratchDir scratch;
  FakeEnv env;
  env.limit_each_write(1);
  // The literal is split after \x1b because "A" is a hex digit and would otherwise be read as part
  // of the escape. The length is 19: three control bytes and letters, "heading" and "line" with
  // their line ends, and the form feed.
  const std::string report("\x1b" "A\x0c" "heading\r\nline\r\n\f", 19);
  Printer(scratch.path(), env).send(report);
  EXPECT_EQ(scratch.read("LPT1"), report);
  // At one byte per call, 19 bytes need exactly 19 writes; fewer would mean lost bytes and more
  // would mean repeated ones.
  EXPECT_EQ(env.calls(FakeOp::kWrite), static_cast<int>(report.size()));
}

TEST(EnvFaults, HandingOverGoesThroughTheEnv) {
  ScratchDir scratch;
  fs::create_directories(scratch.path() / "start/A");
  scratch.write("programs/qv", "#!/bin/sh\n");
  fs::permissions(scratch.path() / "programs/qv", fs::perms::owner_all);
  struct ExecCase {
    int chdir_errno;
    int exec_errno;
    int code;
  };
  // An errno of 0 lets that call succeed. In the first row the test itself goes on running, so the
  // fake env only records the start and no process is replaced.
  const ExecCase cases[] = {
      {0, 0, 0},                           // the program is replaced
      {0, ENOEXEC, tally::kFileNotFound},  // no program
      {0, EACCES, tally::kWriteProtected},
      {0, EIO, tally::kDeviceIoError},
      {0, ENOMEM, tally::kOutOfMemory},
      {ENOENT, 0, tally::kPathNotFound},  // the start directory went away
  };
  for (const ExecCase& c : cases) {
    FakeEnv env;
    env.program_dir = scratch.path() / "programs";
    env.chdir_errno = c.chdir_errno;
    env.exec_errno = c.exec_errno;
    HeadlessConsole screen;
    const Drives drives(scratch.path() / "start", env);
    EXPECT_EQ(failure_code([&] { tally::hand_over(screen.console, drives, "A", "QV.EXE"); }),
              c.code);
    // ASSERT guards the index below. The change to the start directory is attempted exactly once
    // in every case, even when it fails.
    ASSERT_EQ(env.changed_directories().size(), 1u);
    EXPECT_EQ(env.changed_directories()[0], scratch.path() / "start");
    // A failed directory change must stop the hand-over before the program start. A start that
    // fails is still recorded, so every other row counts one.
    EXPECT_EQ(env.executed().size(), c.chdir_errno == 0 ? 1u : 0u);
    if (!env.executed().empty()) {
      EXPECT_EQ(env.executed()[0], scratch.path() / "programs/qv");
    }
  }
}
