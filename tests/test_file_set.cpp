// Writing the five files of a save as one set: whatever fails (each open, write, sync and
// rename in turn, short writes, a disk that fills up after any number of bytes), the drive
// ends with every old file or every new one once the interrupted saves are finished, no
// temporary file is left, and the failure names the file that failed. Also what a crash
// leaves behind and how the next start finishes it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/drives.h"
#include "common/failure.h"
#include "support/fake_env.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using tally::Drives;
using tally::FileInSet;
using tally::testing::FakeEnv;
using tally::testing::FakeFault;
using tally::testing::FakeOp;
using tally::testing::ScratchDir;
using tally::testing::failure_code;

namespace {

using Files = std::map<std::string, std::string>;  // entry name -> bytes

constexpr FakeOp kAllOps[] = {FakeOp::kOpen, FakeOp::kRead, FakeOp::kWrite, FakeOp::kSync,
                              FakeOp::kRename};

// The old files on drive B, and the save pass that replaces them: one more student, so a
// main file beside the wrong grades file would be a torn set.
const Files kOldFiles = {
    {"ALGEBRA.31", "main with 2 students\r\n"},
    {"ALGEBRA.31G", "grades of 2 students\r\n"},
    {"personal", "Lee\r\nOak School\r\n555\r\n"},
    {"filename", " 1 \r\nALGEBRA.3\r\n1\r\n"},
    {"sets", "old settings\r\n"},
};

const std::vector<FileInSet> kNewSet = {
    {"B:ALGEBRA.31", "main with 3 students, longer\r\n", 7},
    {"B:ALGEBRA.31G", "grades of 3 students, longer too\r\n", 8},
    {"B:PERSONAL", "Lee\r\nElm School\r\n556\r\n", 9},
    {"B:FILENAME", " 1 \r\nALGEBRA.3\r\n2\r\n", 10},
    {"B:SETS", "new settings, 13 items\r\n", 11},
};

// The new set under the names the old entries have.
Files new_files() {
  const char* const entries[] = {"ALGEBRA.31", "ALGEBRA.31G", "personal", "filename", "sets"};
  Files files;
  for (std::size_t i = 0; i < kNewSet.size(); ++i) files[entries[i]] = kNewSet[i].bytes;
  return files;
}

Files drive_b(const ScratchDir& scratch) {
  Files files;
  for (const auto& entry : fs::directory_iterator(scratch.path() / "B")) {
    const auto name = entry.path().filename().string();
    files[name] = scratch.read(fs::path("B") / name);
  }
  return files;
}

struct SaveOutcome {
  int code = 0;
  int location = 0;
  Files right_after;  // drive B when write_file_set returned or threw
  Files finished;     // drive B after the interrupted saves were finished on a healthy disk
  std::map<FakeOp, int> calls;  // made by write_file_set
  std::size_t bytes_written = 0;
};

// Saves kNewSet over kOldFiles through a fake env set up by arm().
template <typename Arm>
SaveOutcome save_with(Arm arm, const std::vector<FileInSet>& set = kNewSet) {
  ScratchDir scratch;
  for (const auto& [name, bytes] : kOldFiles) scratch.write(fs::path("B") / name, bytes);
  FakeEnv env;
  arm(env);
  const Drives drives(scratch.path(), env);
  SaveOutcome outcome;
  outcome.code = failure_code([&] { drives.write_file_set(set, outcome.location); });
  outcome.right_after = drive_b(scratch);
  for (const FakeOp op : kAllOps) outcome.calls[op] = env.calls(op);
  outcome.bytes_written = env.bytes_written();
  env.clear_faults();
  drives.finish_interrupted_saves();
  outcome.finished = drive_b(scratch);
  return outcome;
}

// Whole old set or whole new set, and nothing else in the folder.
void expect_one_whole_set(const SaveOutcome& outcome) {
  EXPECT_TRUE(outcome.finished == kOldFiles || outcome.finished == new_files())
      << testing::PrintToString(outcome.finished);
  if (outcome.code == 0) {
    EXPECT_EQ(outcome.finished, new_files());
  }
}

bool is_set_location(int location) { return location >= 7 && location <= 11; }

}  // namespace

TEST(FileSet, ReplacesEveryFileKeepingNamesAndPermissions) {
  ScratchDir scratch;
  for (const auto& [name, bytes] : kOldFiles) scratch.write(fs::path("B") / name, bytes);
  fs::permissions(scratch.path() / "B/personal", fs::perms::owner_read | fs::perms::owner_write);
  const Drives drives(scratch.path());
  int location = 0;
  drives.write_file_set(kNewSet, location);
  EXPECT_EQ(drive_b(scratch), new_files());
  EXPECT_EQ(location, 11);
  EXPECT_EQ(fs::status(scratch.path() / "B/personal").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // Into an empty folder the names are created as given.
  ScratchDir empty;
  fs::create_directory(empty.path() / "b");
  Drives(empty.path()).write_file_set(kNewSet, location);
  EXPECT_EQ(tally::testing::folder_entries(empty.path() / "b"),
            (std::set<std::string>{"ALGEBRA.31", "ALGEBRA.31G", "FILENAME", "PERSONAL", "SETS"}));
}

TEST(FileSet, EachFailureNamesItsFileAndLeavesOneWholeSet) {
  enum After { kOld, kNewOnceFinished, kNew };
  struct Case {
    const char* what;
    FakeFault fault;
    int code;
    int location;
    After after;
  };
  const Case cases[] = {
      {"drive folder missing", {FakeOp::kOpen, 1, ENOENT, "B"}, 76, 7, kOld},
      {"drive not ready", {FakeOp::kOpen, 1, ENOMEDIUM, "B"}, 71, 7, kOld},
      {"main file's temporary refused", {FakeOp::kOpen, 1, EROFS, ".ALGEBRA.31.*"}, 70, 7, kOld},
      {"grades file write", {FakeOp::kWrite, 1, EIO, ".ALGEBRA.31G.*"}, 57, 8, kOld},
      {"teacher file sync", {FakeOp::kSync, 1, EIO, ".personal.*"}, 57, 9, kOld},
      {"directory media", {FakeOp::kWrite, 1, EMEDIUMTYPE, ".filename.*"}, 72, 10, kOld},
      {"settings over quota", {FakeOp::kWrite, 1, EDQUOT, ".sets.*"}, 61, 11, kOld},
      {"folder sync before the marker", {FakeOp::kSync, 1, EIO, "B"}, 57, 7, kOld},
      {"marker write", {FakeOp::kWrite, 1, ENOSPC, ".SAVESET.*"}, 61, 7, kOld},
      {"marker sync", {FakeOp::kSync, 1, EIO, ".SAVESET.*"}, 57, 7, kOld},
      {"marker rename", {FakeOp::kRename, 1, EIO, ".SAVESET.*"}, 57, 7, kOld},
      {"folder sync after the marker", {FakeOp::kSync, 2, EIO, "B"}, 57, 7, kOld},
      {"main file rename", {FakeOp::kRename, 1, EIO, "ALGEBRA.31"}, 57, 7, kNewOnceFinished},
      {"grades file rename", {FakeOp::kRename, 1, EACCES, "ALGEBRA.31G"}, 70, 8, kNewOnceFinished},
      {"directory rename", {FakeOp::kRename, 1, EIO, "filename"}, 57, 10, kNewOnceFinished},
      {"settings rename", {FakeOp::kRename, 1, EIO, "sets"}, 57, 11, kNewOnceFinished},
      {"folder sync after the renames", {FakeOp::kSync, 3, EIO, "B"}, 0, 11, kNew},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SaveOutcome outcome = save_with([&](FakeEnv& env) { env.add_fault(c.fault); });
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.location, c.location);
    if (c.after == kOld) {
      EXPECT_EQ(outcome.right_after, kOldFiles) << "nothing left behind";
    }
    if (c.after == kNewOnceFinished) {
      EXPECT_NE(outcome.right_after, outcome.finished) << "the rest of the set is put in later";
    }
    EXPECT_EQ(outcome.finished, c.after == kOld ? kOldFiles : new_files());
  }
}

TEST(FileSet, FailingEveryCallInTurnLeavesOneWholeSet) {
  const SaveOutcome clean = save_with([](FakeEnv&) {});
  ASSERT_EQ(clean.code, 0);
  for (const FakeOp op : {FakeOp::kOpen, FakeOp::kWrite, FakeOp::kSync, FakeOp::kRename}) {
    ASSERT_GT(clean.calls.at(op), 0);
    for (int nth = 1; nth <= clean.calls.at(op); ++nth) {
      SCOPED_TRACE("op " + std::to_string(static_cast<int>(op)) + " call " + std::to_string(nth));
      const SaveOutcome outcome =
          save_with([&](FakeEnv& env) { env.add_fault({op, nth, EIO}); });
      EXPECT_TRUE(outcome.code == 0 || outcome.code == tally::kDeviceIoError) << outcome.code;
      if (outcome.code != 0) {
        EXPECT_TRUE(is_set_location(outcome.location)) << outcome.location;
      }
      expect_one_whole_set(outcome);
    }
  }
}

TEST(FileSet, ShortWritesStillWriteEveryByte) {
  for (const std::size_t limit : {1u, 3u, 7u}) {
    const SaveOutcome outcome = save_with([&](FakeEnv& env) { env.limit_each_write(limit); });
    EXPECT_EQ(outcome.code, 0) << limit;
    EXPECT_EQ(outcome.right_after, new_files()) << limit;
  }
}

TEST(FileSet, ADiskThatFillsUpAfterAnyNumberOfBytes) {
  std::vector<std::size_t> file_ends;  // bytes written when each file is complete
  std::size_t end = 0;
  for (const FileInSet& file : kNewSet) file_ends.push_back(end += file.bytes.size());

  // Every room from none up to the first that takes the five files and the marker.
  for (std::size_t room = 0;; ++room) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    ASSERT_LT(room, end + 1000) << "the save never fits";
    const SaveOutcome outcome = save_with([&](FakeEnv& env) { env.run_out_of_space_after(room); });
    if (outcome.code == 0) {
      EXPECT_GT(room, end) << "the marker needs room too";
      EXPECT_EQ(outcome.right_after, new_files());
      break;
    }
    EXPECT_EQ(outcome.code, tally::kDiskFull);
    // The first file that did not fit (the marker counts as the first file's).
    std::size_t failed = 0;
    while (failed < file_ends.size() && file_ends[failed] <= room) ++failed;
    EXPECT_EQ(outcome.location, failed < kNewSet.size() ? kNewSet[failed].location : 7);
    EXPECT_EQ(outcome.right_after, kOldFiles);
    EXPECT_EQ(outcome.finished, kOldFiles);
  }
}

TEST(FileSet, BadNamesAndSetsAcrossDrivesFail64BeforeAnyFileIsTouched) {
  struct Case {
    std::vector<FileInSet> set;
    int location;
  };
  const Case cases[] = {
      {{{"B:MAIN.1", "x", 7}, {"B:MAIN.1G", "x", 8}, {"B:PER SONAL", "x", 9}}, 9},
      {{{"B:MAIN.1", "x", 7}, {"C:MAIN.1G", "x", 8}}, 8},
      {{{"MAIN.1", "x", 7}, {"B:MAIN.1G", "x", 8}}, 8},
  };
  for (const Case& c : cases) {
    const SaveOutcome outcome = save_with([](FakeEnv&) {}, c.set);
    EXPECT_EQ(outcome.code, tally::kBadFileName);
    EXPECT_EQ(outcome.location, c.location);
    EXPECT_EQ(outcome.calls.at(FakeOp::kOpen), 0);
    EXPECT_EQ(outcome.right_after, kOldFiles);
  }
  // "b:" and "B:" are one drive.
  const SaveOutcome mixed =
      save_with([](FakeEnv&) {}, {{"b:ALGEBRA.31", "new", 7}, {"B:SETS", "new", 11}});
  EXPECT_EQ(mixed.code, 0);
  EXPECT_EQ(mixed.finished.at("ALGEBRA.31"), "new");
  EXPECT_EQ(mixed.finished.at("sets"), "new");
}

namespace {

// The id of a process that has ended.
pid_t ended_process() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

std::string serial(pid_t owner, int n) { return std::to_string(owner) + "-" + std::to_string(n); }

}  // namespace

TEST(InterruptedSaves, ACrashAtAnyCallEndsWithOneWholeSetAtTheNextStart) {
  const SaveOutcome clean = save_with([](FakeEnv&) {});
  for (const FakeOp op : {FakeOp::kOpen, FakeOp::kWrite, FakeOp::kSync, FakeOp::kRename}) {
    for (int nth = 1; nth <= clean.calls.at(op); ++nth) {
      SCOPED_TRACE("crash at op " + std::to_string(static_cast<int>(op)) + " call " +
                   std::to_string(nth));
      ScratchDir scratch;
      for (const auto& [name, bytes] : kOldFiles) scratch.write(fs::path("B") / name, bytes);
      ASSERT_TRUE(tally::testing::write_set_until_crash(scratch.path(), kNewSet, op, nth));

      Drives(scratch.path()).finish_interrupted_saves();
      const Files after = drive_b(scratch);
      EXPECT_TRUE(after == kOldFiles || after == new_files()) << testing::PrintToString(after);
    }
  }
}

TEST(InterruptedSaves, FinishingCompletesMarkedSetsAndRemovesOrphansOfEndedProcesses) {
  const pid_t ended = ended_process();
  const pid_t running = ::getppid();
  const pid_t self = ::getpid();
  const std::string main_temp = ".ALGEBRA.31." + serial(ended, 1) + ".tmp";
  const std::string grades_temp = ".ALGEBRA.31G." + serial(ended, 2) + ".tmp";
  const Files before = {
      // A save that was killed among its renames: the main file is in place already.
      {"B/.SAVESET." + serial(ended, 3) + ".set",
       main_temp + " ALGEBRA.31\n" + grades_temp + " ALGEBRA.31G\nend\n"},
      {"B/ALGEBRA.31", "new main"},
      {"B/ALGEBRA.31G", "old grades"},
      {"B/" + grades_temp, "new grades"},
      // Killed before its marker was complete.
      {"B/.personal." + serial(ended, 4) + ".tmp", "half a teacher"},
      {"B/.SAVESET." + serial(ended, 5) + ".tmp", "half a marker"},
      {"B/personal", "old teacher"},
      // Still being written by a running program.
      {"B/.sets." + serial(running, 0) + ".tmp", "being written"},
      // Left by this process.
      {"B/.filename." + serial(self, 9) + ".tmp", "left over"},
      // Not the suite's.
      {"B/.profile", "kept"},
      {"B/.x.tmp", "kept"},
      {"B/notes.tmp", "kept"},
      {"B/.sets.12-x.tmp", "kept"},
      // In the start directory and in a lower-case drive folder.
      {".sets." + serial(ended, 6) + ".tmp", "orphan"},
      {"sets", "settings"},
      {"c/.SAVESET." + serial(ended, 7) + ".set", "not a whole marker"},
      {"c/.FILENAME." + serial(ended, 8) + ".tmp", "orphan of that marker"},
  };
  const Files after = {
      {"B/ALGEBRA.31", "new main"},
      {"B/ALGEBRA.31G", "new grades"},
      {"B/personal", "old teacher"},
      {"B/.sets." + serial(running, 0) + ".tmp", "being written"},
      {"B/.profile", "kept"},
      {"B/.x.tmp", "kept"},
      {"B/notes.tmp", "kept"},
      {"B/.sets.12-x.tmp", "kept"},
      {"sets", "settings"},
  };
  ScratchDir scratch;
  for (const auto& [name, bytes] : before) scratch.write(name, bytes);
  fs::create_directory_symlink(scratch.path() / "unplugged", scratch.path() / "E");
  Drives(scratch.path()).finish_interrupted_saves();

  Files found;
  for (const auto& entry : fs::recursive_directory_iterator(scratch.path())) {
    if (entry.symlink_status().type() != fs::file_type::regular) continue;
    const auto name = fs::relative(entry.path(), scratch.path()).string();
    found[name] = scratch.read(name);
  }
  EXPECT_EQ(found, after);
}

TEST(InterruptedSaves, ASetThatCannotBeFinishedStopsTheNextSaveIntoItsFolder) {
  // A newer save must not go in before an older set that would later be put over it.
  const pid_t ended = ended_process();
  const std::string temp = ".ALGEBRA.31." + serial(ended, 1) + ".tmp";
  ScratchDir scratch;
  for (const auto& [name, bytes] : kOldFiles) scratch.write(fs::path("B") / name, bytes);
  scratch.write("B/" + temp, "interrupted main");
  scratch.write("B/.SAVESET." + serial(ended, 2) + ".set", temp + " ALGEBRA.31\nend\n");
  FakeEnv env;
  env.add_fault({FakeOp::kRename, 1, EIO, "ALGEBRA.31", true});
  const Drives drives(scratch.path(), env);

  drives.finish_interrupted_saves();  // no failure at the start of a program
  int location = 0;
  EXPECT_EQ(failure_code([&] { drives.write_file_set(kNewSet, location); }),
            tally::kDeviceIoError);
  EXPECT_EQ(location, 7);
  Files expected = kOldFiles;
  expected[temp] = "interrupted main";
  expected[".SAVESET." + serial(ended, 2) + ".set"] = temp + " ALGEBRA.31\nend\n";
  EXPECT_EQ(drive_b(scratch), expected);

  env.clear_faults();
  drives.write_file_set(kNewSet, location);
  EXPECT_EQ(drive_b(scratch), new_files());
}

TEST(InterruptedSaves, AReadPutsInPlaceTheRestOfASetLeftAmongItsRenames) {
  ScratchDir scratch;
  for (const auto& [name, bytes] : kOldFiles) scratch.write(fs::path("B") / name, bytes);
  FakeEnv env;
  env.add_fault({FakeOp::kRename, 1, EIO, "ALGEBRA.31G", true});
  const Drives drives(scratch.path(), env);
  int location = 0;
  ASSERT_EQ(failure_code([&] { drives.write_file_set(kNewSet, location); }),
            tally::kDeviceIoError);
  ASSERT_EQ(scratch.read("B/ALGEBRA.31"), kNewSet[0].bytes);
  ASSERT_EQ(scratch.read("B/ALGEBRA.31G"), kOldFiles.at("ALGEBRA.31G"));

  // While the set can't be put in place, no file of the folder is read beside it.
  EXPECT_EQ(failure_code([&] { drives.read_file("B:ALGEBRA.31G"); }), tally::kDeviceIoError);
  EXPECT_EQ(failure_code([&] { drives.read_file("B:PERSONAL"); }), tally::kDeviceIoError);
  env.clear_faults();
  EXPECT_EQ(drives.read_file("B:ALGEBRA.31G"), kNewSet[1].bytes);
  EXPECT_EQ(drive_b(scratch), new_files());
}

TEST(InterruptedSaves, FinishingNeverFailsAndLosesNothing) {
  const pid_t ended = ended_process();
  const std::string temp = ".ALGEBRA.31." + serial(ended, 1) + ".tmp";
  Files finished = kOldFiles;
  finished["ALGEBRA.31"] = "interrupted main";
  for (const FakeOp op : kAllOps) {
    SCOPED_TRACE(static_cast<int>(op));
    ScratchDir scratch;
    for (const auto& [name, bytes] : kOldFiles) scratch.write(fs::path("B") / name, bytes);
    scratch.write("B/" + temp, "interrupted main");
    scratch.write("B/.SAVESET." + serial(ended, 2) + ".set", temp + " ALGEBRA.31\nend\n");
    FakeEnv env;
    env.add_fault({op, 1, EIO, "*", true});
    Drives(scratch.path(), env).finish_interrupted_saves();

    // The interrupted main file is still there, in its temporary file or in place.
    const Files between = drive_b(scratch);
    EXPECT_TRUE(between.count(temp) == 1 || between.at("ALGEBRA.31") == "interrupted main");
    Drives(scratch.path()).finish_interrupted_saves();
    EXPECT_EQ(drive_b(scratch), finished);
  }
}
