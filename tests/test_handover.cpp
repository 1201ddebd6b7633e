// Handing over to another program of the suite: which executable is chosen, the failures
// before the exec, and a real exec of a stand-in program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/drives.h"
#include "common/failure.h"
#include "common/handover.h"
#include "support/fake_env.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using tally::Drives;
using tally::Failure;
using tally::testing::FakeEnv;
using tally::testing::HeadlessConsole;
using tally::testing::ScratchDir;
using tally::testing::failure_code;

namespace {

// Tests hand_over at two levels. The HandOver tests pass a fake environment that records each
// requested executable instead of starting it, so one test can make many hand-overs and inspect
// the path, directory and terminal state after each. The RealHandOver tests fork a child that is
// really replaced, so their evidence is an exit code and a file left in the start directory. Both
// fixtures keep their folders in a scratch directory, where start/A plays program drive A and the
// executables lie apart in programs.
void make_executable(const fs::path& file, const std::string& bytes = "#!/bin/sh\nexit 0\n") {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  fs::permissions(file, fs::perms::owner_all);
}

class HandOver : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(start() / "A");
    // QVCPYCLS is upper case on disk and the others lower case, so the lookup has to find the real
    // spelling whatever case the caller uses.
    for (const char* name : {"qv", "setup", "gradebook", "QVCPYCLS", "orderform"}) {
      make_executable(programs() / name);
    }
    env.program_dir = programs();
  }
  fs::path start() const { return scratch.path() / "start"; }
  fs::path programs() const { return scratch.path() / "programs"; }

  ScratchDir scratch;
  HeadlessConsole screen;
  FakeEnv env;  // records the program started instead of starting it
  // Must stay below scratch and env: members are initialised in declaration order, and this one
  // calls start(), which reads scratch, and takes env.
  const Drives drives{start(), env};
};

}  // namespace

TEST_F(HandOver, StartsTheExecutableOfEachProgramFile) {
  const std::pair<const char*, const char*> table[] = {
      {"QV.EXE", "qv"},          {"qv.exe", "qv"},           {"QV.exe", "qv"},
      {"SETUP.EXE", "setup"},    {"GRADEBOOK", "gradebook"}, {"gradebook", "gradebook"},
      {"QVCPYCLS.EXE", "QVCPYCLS"}, {"qvcpycls.exe", "QVCPYCLS"}, {"ORDERFORM", "orderform"},
  };
  std::size_t started = 0;
  for (const auto& [file, executable] : table) {
    tally::hand_over(screen.console, drives, "A", file);
    // The fake keeps its records between calls, so the expected size grows by one per row. The
    // assertion is fatal because back() on an empty list would be undefined.
    ASSERT_EQ(env.executed().size(), ++started) << file;
    EXPECT_EQ(env.executed().back(), programs() / executable) << file;
    EXPECT_EQ(env.changed_directories().back(), start()) << file;
    EXPECT_EQ(screen.backend.suspends(), static_cast<int>(started))
        << "the terminal is given back first";
  }
  tally::hand_over(screen.console, drives, "a", "qv.exe");
  EXPECT_EQ(env.executed().back(), programs() / "qv");
}

TEST_F(HandOver, FailuresBeforeTheProgramIsReplaced) {
  fs::remove(programs() / "setup");
  struct Case {
    const char* drive;
    const char* file;
    int code;
  };
  // "B:" names a drive without a folder too, yet gives kBadFileName: the drive must be a single
  // letter, and that is checked before the folder is looked for.
  const Case cases[] = {
      {"B", "QV.EXE", tally::kPathNotFound},     // no folder for the program drive
      {"A", "SETUP.EXE", tally::kFileNotFound},  // no such executable
      {"A", "COMMAND.COM", tally::kFileNotFound},
      {"B:", "QV.EXE", tally::kBadFileName},
      {"", "QV.EXE", tally::kBadFileName},
      {"1", "QV.EXE", tally::kBadFileName},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(failure_code([&] { tally::hand_over(screen.console, drives, c.drive, c.file); }),
              c.code)
        << c.drive << " " << c.file;
  }
  EXPECT_TRUE(env.executed().empty());
  EXPECT_EQ(screen.backend.suspends(), 0);
}

// The probe hands over for real (execv) from a copy of itself in a program folder, where qv
// is the stand-in program.
class RealHandOver : public ::testing::Test {
 protected:
  void SetUp() override {
    // Located from the running test binary, not the working directory; /proc makes this fixture
    // depend on Linux.
    const auto tools = fs::read_symlink("/proc/self/exe").parent_path() / "tools";
    ASSERT_TRUE(fs::exists(tools / "handover_probe") && fs::exists(tools / "handover_standin"))
        << "build the tools handover_probe and handover_standin first";
    fs::create_directories(scratch.path() / "programs");
    fs::copy_file(tools / "handover_probe", probe());
    fs::permissions(probe(), fs::perms::owner_all);
    fs::create_symlink(tools / "handover_standin", scratch.path() / "programs/qv");
    fs::create_directories(start());
  }
  fs::path probe() const { return scratch.path() / "programs/handover_probe"; }
  fs::path start() const { return scratch.path() / "start"; }

  // Runs the probe in the start directory; its exit code.
  int run_probe(const char* drive, const char* file) const {
    const pid_t child = ::fork();
    // If chdir or execl fails, the child leaves with 127. It uses _exit because it is a copy of
    // the test process, whose buffers and exit handlers must not run twice.
    if (child == 0) {
      if (::chdir(start().c_str()) == 0) {
        ::execl(probe().c_str(), "handover_probe", drive, file, static_cast<char*>(nullptr));
      }
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives -1, which no exit code from 0 to 255 can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  ScratchDir scratch;
};

TEST_F(RealHandOver, ReplacesTheProgramInTheSameStartDirectory) {
  fs::create_directory(start() / "A");
  ASSERT_EQ(run_probe("A", "QV.EXE"), 0);
  EXPECT_EQ(scratch.read("start/handed_over"), fs::canonical(start()).string() + "\nqv\n");
}

TEST_F(RealHandOver, MissingProgramDriveAndAFailedExecAreFailures) {
  EXPECT_EQ(run_probe("A", "QV.EXE"), tally::kPathNotFound);
  fs::create_directory(start() / "A");
  // The link has to go first: writing through it would overwrite the shared handover_standin in
  // the tools folder.
  fs::remove(scratch.path() / "programs/qv");
  make_executable(scratch.path() / "programs/qv", "not a program\n");
  EXPECT_EQ(run_probe("A", "qv.exe"), tally::kFileNotFound);
  EXPECT_FALSE(fs::exists(start() / "handed_over"));
}
