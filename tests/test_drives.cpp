// Drive folders and file names: case-insensitive lookup, the names that are refused before
// they reach the file system, symlinks, odd entries, whole-file replacement.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/drives.h"
#include "common/failure.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using tally::Drives;
using tally::Failure;
using tally::testing::ScratchDir;
using tally::testing::failure_code;
using tally::testing::folder_entries;

namespace {

// Every path below a folder (symlinks not followed) with the bytes of its regular files.
std::map<std::string, std::string> tree(const ScratchDir& scratch) {
  // Keys are relative paths in sorted order, so two snapshots compare equal whatever order the
  // directory iterator yields.
  std::map<std::string, std::string> all;
  for (const auto& entry : fs::recursive_directory_iterator(scratch.path())) {
    const auto relative = fs::relative(entry.path(), scratch.path());
    const auto type = entry.symlink_status().type();
    // An entry that is no regular file is recorded by its type number instead of its content, so a
    // link is never read through, and a file turned into a folder or link still shows as a
    // difference.
    all[relative.string()] = type == fs::file_type::regular
                                 ? scratch.read(relative)
                                 : "<type " + std::to_string(static_cast<int>(type)) + ">";
  }
  return all;
}

}  // namespace

TEST(DriveNames, ReadFindsTheFileWithoutRegardToCase) {
  struct Case {
    const char* stored;  // relative to the start directory
    const char* asked;
  };
  // Both halves of a name are varied: the drive folder is stored as "b" or "B" and asked for in
  // either case, and so is the file. "SETS" has no drive prefix and is looked up in the start
  // directory itself.
  const Case cases[] = {
      {"b/algebra.31g", "B:ALGEBRA.31G"},
      {"B/ALGEBRA.31g", "b:algebra.31G"},
      {"SETS", "sets"},
      {"c/Filename", "C:FILENAME"},
  };
  for (const auto& c : cases) {
    // Each case gets its own directory; in a shared one "b" and "B" would both exist and either
    // could answer for the drive.
    ScratchDir scratch;
    scratch.write(c.stored, "bytes of " + std::string(c.stored));
    const Drives drives(scratch.path());
    EXPECT_EQ(drives.read_file(c.asked), "bytes of " + std::string(c.stored)) << c.asked;
    EXPECT_TRUE(drives.file_exists(c.asked)) << c.asked;
  }
}

// Two entries that differ only in case can both match, so the exact spelling has to win over the
// case-insensitive match. The test needs a case-sensitive file system, or the second write would
// overwrite the first.
TEST(DriveNames, ReadPrefersTheEntryWithTheExactName) {
  ScratchDir scratch;
  scratch.write("B/SETS", "upper");
  scratch.write("B/sets", "lower");
  const Drives drives(scratch.path());
  EXPECT_EQ(drives.read_file("B:sets"), "lower");
  EXPECT_EQ(drives.read_file("B:SETS"), "upper");
}

TEST(DriveNames, WriteReplacesAMatchingEntryKeepingItsName) {
  ScratchDir scratch;
  scratch.write("B/ALGEBRA.31g", "old");
  const Drives drives(scratch.path());
  drives.write_file("B:ALGEBRA.31G", "new\r\n");
  // A single entry under the old spelling shows both that no second file "ALGEBRA.31G" appeared
  // beside it and that no temporary file stayed behind.
  EXPECT_EQ(folder_entries(scratch.path() / "B"), std::set<std::string>{"ALGEBRA.31g"});
  EXPECT_EQ(scratch.read("B/ALGEBRA.31g"), "new\r\n");
}

TEST(DriveNames, WriteCreatesTheNameAsGiven) {
  ScratchDir scratch;
  fs::create_directory(scratch.path() / "B");
  const Drives drives(scratch.path());
  // The length 3 is needed because the bytes start with a NUL: built from the bare literal, the
  // string would be empty. The bytes must reach the disk unchanged, including the one that is not
  // ASCII.
  drives.write_file("b:Algebra.31g", std::string("\0\x1b\xff", 3));
  drives.write_file("sets", "13 items");
  EXPECT_EQ(folder_entries(scratch.path() / "B"), std::set<std::string>{"Algebra.31g"});
  EXPECT_EQ(scratch.read("B/Algebra.31g"), std::string("\0\x1b\xff", 3));
  EXPECT_EQ(scratch.read("sets"), "13 items");
}

TEST(DriveNames, WriteKeepsThePermissionBitsOfTheFileItReplaces) {
  ScratchDir scratch;
  scratch.write("B/PERSONAL", "teacher");
  // Owner-only bits (0600) differ from the 0644 a new file gets under the common umask, so a
  // replacement created with default bits would be noticed.
  fs::permissions(scratch.path() / "B/PERSONAL", fs::perms::owner_read | fs::perms::owner_write);
  Drives(scratch.path()).write_file("B:personal", "new teacher");
  EXPECT_EQ(fs::status(scratch.path() / "B/PERSONAL").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(DriveNames, BadNamesFailWith64AndTouchNothing) {
  // Most entries break one rule each: nine letters before the dot, four after it, a second dot, a
  // leading dot, a blank, a separator, a wildcard or a control byte. The last two carry explicit
  // lengths (7 and 10) so that the NUL inside and the bytes after it are part of the name.
  const std::string bad_names[] = {
      "",          "B:",           "B::sets",      ":SETS",        "1:SETS",
      "BB:SETS",   "B:../SETS",    "..",           "B:..",         "B:.",
      "B:/etc",    "B:A/B",        "B:A\\B",       "/etc/passwd",  "B:ABCDEFGHI",
      "B:NAME.LONG", "B:A.B.C",    "B:.SETS",      "B:SE TS",      "B:SETS ",
      "B:A*",      "B:A?",         "B:A;B",        "B:A\x01",      "B:A\x7f",
      std::string("B:SE\0TS", 7),  std::string("SETS\0/../x", 10),
  };
  ScratchDir scratch;
  // Real files sit where a sloppy lookup would land: "B:../SETS" would reach the one in the start
  // directory, "B:SETS " with its blank trimmed the one in B, and the name cut at its NUL the
  // start directory's again. A name that slipped through would therefore be read or overwritten
  // instead of merely not found.
  scratch.write("B/SETS", "keep");
  scratch.write("SETS", "keep too");
  const auto before = tree(scratch);
  const Drives drives(scratch.path());
  for (const auto& name : bad_names) {
    // PrintToString writes NUL and control bytes as escapes, so the failing name can be read in
    // the output.
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_FALSE(tally::is_valid_dos_name(name));
    EXPECT_EQ(failure_code([&] { drives.read_file(name); }), tally::kBadFileName);
    EXPECT_EQ(failure_code([&] { drives.write_file(name, "x"); }), tally::kBadFileName);
    EXPECT_EQ(failure_code([&] { drives.file_exists(name); }), tally::kBadFileName);
  }
  // Compared once after the loop, which is enough because a change made by any of the names would
  // still be there.
  EXPECT_EQ(tree(scratch), before);
}

TEST(DriveNames, NamesOfTheSuiteAreValid) {
  // These sit at the edges of the rules: eight letters before the dot, three after it, an
  // underscore, and a dot with nothing behind it. Validity concerns the text alone, so "Z:X"
  // passes although no folder Z exists.
  for (const char* name : {"sets", "filename", "personal", "B:ALGEBRA.31G", "b:ABCDEFGH.31g",
                           "A:QV.EXE", "B:MATH_2.1", "B:SETS.", "Z:X"}) {
    EXPECT_TRUE(tally::is_valid_dos_name(name)) << name;
  }
  ScratchDir scratch;
  scratch.write("B/SETS", "same file");
  // A trailing dot means an empty extension, so "SETS." and "SETS" name the same file.
  EXPECT_EQ(Drives(scratch.path()).read_file("B:SETS."), "same file");
}

TEST(DriveFolders, DriveTextsAndMissingFolders) {
  ScratchDir scratch;
  fs::create_directory(scratch.path() / "b");
  scratch.write("C", "a file, not a folder");
  // D is a dangling link: the entry is there but its target is not. With C a plain file and E
  // absent, the loop below meets three different ways for a drive to be missing.
  fs::create_symlink(scratch.path() / "unplugged", scratch.path() / "D");
  const Drives drives(scratch.path());

  EXPECT_EQ(drives.drive_folder("B"), scratch.path() / "b");
  EXPECT_EQ(drives.drive_folder("b:"), scratch.path() / "b");
  // Empty text means no drive and gives the start directory, whereas ":" is refused because a
  // colon needs its letter.
  EXPECT_EQ(drives.drive_folder(""), scratch.path());
  for (const char* bad : {"BB", "1", "B::", ":"}) {
    EXPECT_EQ(failure_code([&] { drives.drive_folder(bad); }), tally::kBadFileName) << bad;
  }
  for (const char* missing : {"E", "C", "D"}) {
    EXPECT_EQ(failure_code([&] { drives.drive_folder(missing); }), tally::kPathNotFound);
    const std::string name = std::string(missing) + ":SETS";
    EXPECT_EQ(failure_code([&] { drives.read_file(name); }), tally::kPathNotFound) << name;
    EXPECT_EQ(failure_code([&] { drives.write_file(name, "x"); }), tally::kPathNotFound);
    // With the folder missing, file_exists fails instead of answering false, so callers can tell a
    // missing drive from a missing file.
    EXPECT_EQ(failure_code([&] { drives.file_exists(name); }), tally::kPathNotFound);
  }
  // A write that followed the dangling link could have created its target, so the target's absence
  // is checked after the write attempts.
  EXPECT_FALSE(fs::exists(scratch.path() / "unplugged"));
  EXPECT_EQ(scratch.read("C"), "a file, not a folder");
}

TEST(DriveFolders, MissingFileIs53) {
  ScratchDir scratch;
  fs::create_directory(scratch.path() / "B");
  const Drives drives(scratch.path());
  EXPECT_EQ(failure_code([&] { drives.read_file("B:FILENAME"); }), tally::kFileNotFound);
  // When the folder is there and only the file is missing, this is an ordinary false, while the
  // read of the same name fails.
  EXPECT_FALSE(drives.file_exists("B:FILENAME"));
}

TEST(DriveFolders, ADriveFolderMayBeASymlinkToAStick) {
  ScratchDir scratch;
  fs::create_directories(scratch.path() / "media/stick");
  fs::create_directory(scratch.path() / "start");
  fs::create_directory_symlink(scratch.path() / "media/stick", scratch.path() / "start/B");
  // The start directory is "start", so the link's target lies outside it; a drive folder may lead
  // elsewhere, unlike an entry inside one (see ASymlinkedEntryIsNotFollowed).
  const Drives drives(scratch.path() / "start");
  drives.write_file("B:FILENAME", "classes");
  EXPECT_EQ(scratch.read("media/stick/FILENAME"), "classes");
  EXPECT_EQ(drives.read_file("b:filename"), "classes");
  EXPECT_TRUE(fs::is_symlink(scratch.path() / "start/B"));
}

TEST(DriveFolders, ASymlinkedEntryIsNotFollowed) {
  ScratchDir scratch;
  scratch.write("outside/secret", "not for the suite");
  fs::create_directories(scratch.path() / "start/B");
  fs::create_symlink(scratch.path() / "outside/secret", scratch.path() / "start/B/SETS");
  const Drives drives(scratch.path() / "start");

  EXPECT_EQ(failure_code([&] { drives.read_file("B:SETS"); }), tally::kFileNotFound);
  EXPECT_FALSE(drives.file_exists("B:sets"));
  // The lookup still matches the link "SETS" by name, but the save replaces the link itself.
  // Writing through it would have changed the file outside the drive.
  drives.write_file("B:sets", "written");
  EXPECT_EQ(scratch.read("outside/secret"), "not for the suite");
  EXPECT_FALSE(fs::is_symlink(scratch.path() / "start/B/SETS"));
  EXPECT_EQ(scratch.read("start/B/SETS"), "written");
}

TEST(DriveFolders, EntriesThatAreNoPlainFile) {
  ScratchDir scratch;
  fs::create_directories(scratch.path() / "B/SETS");
  // ASSERT stops the test here if the FIFO cannot be made, since the checks below would then say
  // nothing about FIFOs.
  ASSERT_EQ(::mkfifo((scratch.path() / "B/PERSONAL").c_str(), 0600), 0);
  const Drives drives(scratch.path());

  // A FIFO must not make the reader wait for a writer that never comes.
  EXPECT_EQ(failure_code([&] { drives.read_file("B:PERSONAL"); }), tally::kFileNotFound);
  EXPECT_EQ(failure_code([&] { drives.read_file("B:SETS"); }), tally::kFileNotFound);
  EXPECT_FALSE(drives.file_exists("B:SETS"));

  // A folder in the way of a save fails, and no temporary file is left behind.
  EXPECT_EQ(failure_code([&] { drives.write_file("B:SETS", "x"); }), tally::kWriteProtected);
  EXPECT_TRUE(fs::is_directory(scratch.path() / "B/SETS"));
  // The extra parentheses keep the preprocessor from splitting the braced list into two macro
  // arguments at its comma.
  EXPECT_EQ(folder_entries(scratch.path() / "B"), (std::set<std::string>{"PERSONAL", "SETS"}));
}

TEST(DriveFolders, AnOversizedFileIsRefusedAsDamaged) {
  ScratchDir scratch;
  scratch.write("B/ALGEBRA.31", "");
  // One byte over the limit is the smallest size that must be refused. Growing the file with
  // resize_file avoids building that many bytes in memory.
  fs::resize_file(scratch.path() / "B/ALGEBRA.31", tally::kMaxFileBytes + 1);
  EXPECT_EQ(failure_code([&] { Drives(scratch.path()).read_file("B:ALGEBRA.31"); }),
            tally::kDiskMediaError);
}

TEST(DriveErrors, ErrnoValuesMapOntoFailureCodes) {
  // The mapping sees only the errno, so ENOENT is always a missing file here. That a missing drive
  // folder gives kPathNotFound instead, as DriveTextsAndMissingFolders expects, has to be decided
  // by whoever opened the folder.
  const std::pair<int, int> table[] = {
      {ENOENT, tally::kFileNotFound},    {ENOTDIR, tally::kPathNotFound},
      {EACCES, tally::kWriteProtected},  {EPERM, tally::kWriteProtected},
      {EROFS, tally::kWriteProtected},   {ENOSPC, tally::kDiskFull},
      {EDQUOT, tally::kDiskFull},        {EIO, tally::kDeviceIoError},
      {ENOMEDIUM, tally::kDiskNotReady}, {ENXIO, tally::kDiskNotReady},
      {ENAMETOOLONG, tally::kBadFileName}, {ENOMEM, tally::kOutOfMemory},
      {EBADF, tally::kBadFileNumber},    {ENOEXEC, tally::kFileNotFound},
      {EPROTO, tally::kDeviceIoError},
  };
  for (const auto& [error_number, code] : table) {
    EXPECT_EQ(tally::failure_code_for_errno(error_number), code) << error_number;
  }
}
