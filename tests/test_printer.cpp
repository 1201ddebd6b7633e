// The printer channel LPT1: bytes appended unchanged, and every way it can fail gives a
// printer code instead of a hang or the end of the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/failure.h"
#include "common/printer.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tally::Failure;
using tally::Printer;
using tally::testing::ScratchDir;
using tally::testing::failure_code;

namespace {

// Collects what the descriptor holds now. On a non-blocking pipe, read gives -1 once the pipe is
// empty and 0 when no writer is left; both end the loop, so it does not wait for more bytes.
std::string read_available(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
  return bytes;
}

// Puts a named pipe where the channel file would be, so a test decides by opening or closing the
// reading end whether anything takes the bytes.
class FifoChannel : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::mkfifo((scratch.path() / "LPT1").c_str(), 0600), 0); }
  void TearDown() override {
    if (reader >= 0) ::close(reader);
  }
  // O_NONBLOCK lets the reading end open before there is a writer. A blocking open would wait for
  // one, and the writer is created later on this same thread.
  void open_reader() { reader = ::open((scratch.path() / "LPT1").c_str(), O_RDONLY | O_NONBLOCK); }

  ScratchDir scratch;
  int reader = -1;
};

}  // namespace

TEST(PrinterChannel, AppendsBytesUnchanged) {
  ScratchDir scratch;
  scratch.write("LPT1", "earlier report\f\r\n");
  // The length of 16 is given because the text starts with a zero byte, where a plain C string
  // would end.
  const std::string controls("\0\x1b\x0e" "HEADING\x14\x0c\r\n\xff\xcd", 16);
  {
    Printer printer(scratch.path());
    printer.send(controls);
    printer.send("");
    printer.send("line 2\r\n");
  }
  // A second Printer on the same directory must add to the file, not start it over.
  Printer(scratch.path()).send(controls);
  EXPECT_EQ(scratch.read("LPT1"), "earlier report\f\r\n" + controls + "line 2\r\n" + controls);
}

TEST(PrinterChannel, CreatesTheChannelFileWhenMissing) {
  ScratchDir scratch;
  Printer(scratch.path()).send("form\x0c");
  EXPECT_EQ(scratch.read("LPT1"), "form\x0c");
}

TEST(PrinterChannel, AChannelThatCannotBeOpenedIsADeviceFault) {
  ScratchDir folder_in_the_way;
  fs::create_directory(folder_in_the_way.path() / "LPT1");
  // The link's target lies in a directory that does not exist, so creating the missing file
  // through the link fails too.
  ScratchDir link_to_nowhere;
  fs::create_symlink(link_to_nowhere.path() / "no/such/printer", link_to_nowhere.path() / "LPT1");
  for (const auto* start : {&folder_in_the_way.path(), &link_to_nowhere.path()}) {
    Printer printer(*start);
    EXPECT_EQ(failure_code([&] { printer.send("x"); }), tally::kDeviceFault) << *start;
  }
  Printer gone("/nonexistent-start-directory");
  EXPECT_EQ(failure_code([&] { gone.send("x"); }), tally::kDeviceFault);
}

TEST_F(FifoChannel, NoReaderIsADeviceFaultAndALaterSendWorks) {
  Printer printer(scratch.path());
  // The failure must not stick to the Printer: the same object sends again below, once the pipe
  // has a reader.
  EXPECT_EQ(failure_code([&] { printer.send("first try"); }), tally::kDeviceFault);
  open_reader();
  ASSERT_GE(reader, 0);
  printer.send("second try\x0c");
  EXPECT_EQ(read_available(reader), "second try\x0c");
}

TEST_F(FifoChannel, AReaderThatGoesAwayIsADeviceFault) {
  open_reader();
  Printer printer(scratch.path());
  printer.send("page 1");
  EXPECT_EQ(read_available(reader), "page 1");
  ::close(reader);
  // Keeps TearDown from closing a descriptor that is already closed.
  reader = -1;
  // Without care this write would end the program with SIGPIPE.
  EXPECT_EQ(failure_code([&] { printer.send("page 2"); }), tally::kDeviceFault);
}

TEST_F(FifoChannel, APrinterThatTakesNoBytesTimesOut) {
  open_reader();
  Printer printer(scratch.path(), 50ms);
  const std::string long_report(1 << 20, 'x');  // far more than a pipe holds
  EXPECT_EQ(failure_code([&] { printer.send(long_report); }), tally::kDeviceTimeout);
  // The bytes taken before the timeout stay in the pipe, so a send that fails can still have
  // delivered part of its text.
  EXPECT_FALSE(read_available(reader).empty());
}
