// The main menu (qv) driven headless: its screen, the hand-over of each choice, keys it does
// not use, a program or program drive that is missing, and a missing or damaged `sets`.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/headless_backend.h"
#include "menu/main_menu.h"
#include "support/fake_env.h"
#include "support/test_support.h"

namespace tally {
namespace {

using testing::FakeEnv;
using testing::HeadlessConsole;
using testing::ScratchDir;

const std::string kSets =
    " 1 \r\n 15 \r\n 0 \r\n 14 \r\n 3 \r\n 27 \r\n 14 \r\n 20 \r\nA\r\nB\r\nA\r\n2\r\n 12 \r\n";

bool shows(const HeadlessConsole& term, const std::string& text) {
  return term.screen().find(text) != std::string::npos;
}

// A headless keyboard that runs an action just before it hands over one chosen key, the way
// a teacher puts a disk back and then answers the recovery screen.
class KeyActionBackend : public HeadlessBackend {
 public:
  void on_key(const Key& key, std::function<void()> action) {
    trigger_ = key;
    action_ = std::move(action);
  }
  std::optional<Key> next_key(bool wait) override {
    std::optional<Key> key = HeadlessBackend::next_key(wait);
    if (key && action_ && *key == trigger_) std::exchange(action_, nullptr)();
    return key;
  }

 private:
  Key trigger_;
  std::function<void()> action_;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    disk_.write("sets", kSets);
    std::filesystem::create_directory(disk_.path() / "A");
    std::filesystem::create_directory(disk_.path() / "B");
    for (const char* program : {"setup", "gradebook", "QVCPYCLS", "orderform"}) install(program);
    env_.program_dir = programs_.path();
  }

  void install(const std::string& program) {
    programs_.write(program, "#!/bin/sh\n");
    std::filesystem::permissions(programs_.path() / program, std::filesystem::perms::owner_all);
  }

  MenuOutcome run(HeadlessConsole& term, const std::vector<Key>& keys) {
    for (const Key& key : keys) term.backend.script(key);
    return run_main_menu(term.console, drives_);
  }

  ScratchDir disk_;
  ScratchDir programs_;  // the folder the suite's executables are started from
  FakeEnv env_;  // records the programs started instead of starting them
  Drives drives_{disk_.path(), env_};
  const std::vector<std::filesystem::path>& started_ = env_.executed();
};

TEST_F(MenuTest, ShowsTheSuiteNameAndItsChoicesInTheColoursOfSets) {
  HeadlessConsole term;
  EXPECT_EQ(run(term, {"*"}), MenuOutcome::kLeftToSystem);
  EXPECT_TRUE(started_.empty());

  EXPECT_TRUE(shows(term, "TALLYMER MAIN MENU"));
  EXPECT_EQ(term.text_at(11, 24, 33), "<1>  SET UP A CLASS OR A NEW TERM");
  EXPECT_EQ(term.text_at(12, 24, 29), "<2>  ENTER GRADES (GRADEBOOK)");
  EXPECT_EQ(term.text_at(13, 24, 17), "<3>  COPY A CLASS");
  EXPECT_EQ(term.text_at(14, 24, 24), "<4>  PRINT AN ORDER FORM");
  EXPECT_EQ(term.text_at(16, 24, 34), "<*>  LEAVE TO THE OPERATING SYSTEM");

  const Console& screen = term.console;
  EXPECT_EQ(screen.char_at(4, 20), 201);  // the window's top left corner
  EXPECT_EQ(screen.cell(11, 24).attr, make_attr(15, 1));  // text on window background
  EXPECT_EQ(screen.cell(16, 24).attr, make_attr(14, 1));  // key legend in the hint colour
  EXPECT_EQ(screen.cell(24, 1).attr, make_attr(15, 0));   // the screen background outside
  EXPECT_EQ(screen.border(), 0);
}

TEST_F(MenuTest, EachChoiceHandsOverToItsProgram) {
  const struct {
    Key key;
    std::string executable;
  } cases[] = {{"1", "setup"}, {"2", "gradebook"}, {"3", "QVCPYCLS"}, {"4", "orderform"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const std::size_t started_before = started_.size();
    HeadlessConsole term;
    EXPECT_EQ(run(term, {c.key}), MenuOutcome::kHandedOver);
    ASSERT_EQ(started_.size(), started_before + 1);
    EXPECT_EQ(started_.back().filename(), c.executable);
    EXPECT_EQ(term.backend.suspends(), 1) << "the terminal is given back before the start";
  }
}

TEST_F(MenuTest, KeysTheMenuDoesNotUseAreIgnored) {
  HeadlessConsole term;
  const std::vector<Key> stray = {"x", "9", "0", "Q", keys::kEsc, keys::kEnter, keys::kUp,
                                  function_key(1), extended_key(120) /* Alt+1 */, " "};
  std::vector<Key> keys = stray;
  keys.push_back("*");
  EXPECT_EQ(run(term, keys), MenuOutcome::kLeftToSystem);
  EXPECT_TRUE(started_.empty());
  EXPECT_EQ(term.backend.keys_left(), 0u);
  EXPECT_EQ(term.text_at(11, 24, 3), "<1>");
}

TEST_F(MenuTest, AProgramThatIsNotInstalledIsReportedAndTheMenuStays) {
  std::filesystem::remove(programs_.path() / "gradebook");
  std::filesystem::remove(programs_.path() / "setup");
  HeadlessConsole term;
  EXPECT_EQ(run(term, {"2"}), MenuOutcome::kInputEnded);
  EXPECT_TRUE(shows(term, "SORRY, THE GRADEBOOK IS NOT INSTALLED"));
  EXPECT_EQ(term.text_at(11, 24, 3), "<1>");
  EXPECT_EQ(term.backend.beeps(), 1);

  // The next choice replaces the note with its own, and the menu still leaves normally.
  HeadlessConsole again;
  EXPECT_EQ(run(again, {"2", "1", "*"}), MenuOutcome::kLeftToSystem);
  EXPECT_TRUE(shows(again, "SORRY, CLASS SETUP IS NOT INSTALLED"));
  EXPECT_FALSE(shows(again, "THE GRADEBOOK"));
}

TEST_F(MenuTest, AMissingProgramDriveAsksForTheProgramDiskAndUsesTheTypedDrive) {
  std::filesystem::remove(disk_.path() / "A");
  HeadlessConsole term;
  EXPECT_EQ(run(term, {"2"}), MenuOutcome::kInputEnded);
  EXPECT_EQ(term.text_at(10, 30, 25), "DRIVE A: IS NOT AVAILABLE");
  EXPECT_EQ(term.text_at(12, 17, 41), "INSERT PROGRAM DISK AND ENTER DRIVE (A-G)");
  EXPECT_TRUE(started_.empty());

  // "b" answers with drive B, which exists: the menu comes back and the choice starts.
  HeadlessConsole answered;
  EXPECT_EQ(run(answered, {"2", "b", "2"}), MenuOutcome::kHandedOver);
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].filename(), "gradebook");
}

TEST_F(MenuTest, MissingSetsShowsTheRecoveryScreenReadably) {
  std::filesystem::remove(disk_.path() / "sets");
  HeadlessConsole term;
  EXPECT_EQ(run(term, {}), MenuOutcome::kInputEnded);
  EXPECT_EQ(term.text_at(8, 28, 24), "FILE NOT FOUND IN DRIVE ");
  EXPECT_EQ(term.text_at(12, 24, 38), "INSERT DATA DISK AND ENTER DRIVE (A-G)");
  EXPECT_EQ(term.text_at(14, 35, 9), "<*>ESCAPE");
  const Cell message = term.console.cell(8, 28);
  EXPECT_NE(message.attr & 0x0f, (message.attr >> 4) & 0x07) << "text as dark as its background";
}

TEST_F(MenuTest, AfterSetsIsPutBackEitherAnswerReadsItAndShowsTheMenu) {
  for (const Key& answer : {Key("*"), Key("A")}) {
    SCOPED_TRACE(answer);
    std::filesystem::remove(disk_.path() / "sets");
    KeyActionBackend backend;
    Console console(backend);
    backend.on_key(answer, [&] { disk_.write("sets", kSets); });
    backend.script(answer);
    backend.script("*");
    EXPECT_EQ(run_main_menu(console, drives_), MenuOutcome::kLeftToSystem);
    EXPECT_EQ(console.row_text(11).substr(23, 33), "<1>  SET UP A CLASS OR A NEW TERM");
  }
}

TEST_F(MenuTest, StartingFinishesASaveThatACrashInterrupted) {
  disk_.write("B/ALGEBRA.31", "old main\r\n");
  disk_.write("B/ALGEBRA.31G", "old grades\r\n");
  const std::vector<FileInSet> set = {{"B:ALGEBRA.31", "new main\r\n", 7},
                                      {"B:ALGEBRA.31G", "new grades\r\n", 8}};
  // The first rename puts the set's marker in place, the second the main file.
  ASSERT_TRUE(testing::write_set_until_crash(disk_.path(), set, testing::FakeOp::kRename, 3));
  ASSERT_EQ(disk_.read("B/ALGEBRA.31G"), "old grades\r\n");

  HeadlessConsole term;
  EXPECT_EQ(run(term, {"*"}), MenuOutcome::kLeftToSystem);
  EXPECT_EQ(testing::folder_entries(disk_.path() / "B"),
            (std::set<std::string>{"ALGEBRA.31", "ALGEBRA.31G"}));
  EXPECT_EQ(disk_.read("B/ALGEBRA.31G"), "new grades\r\n");
}

TEST_F(MenuTest, AnInterruptedSaveThatCannotBeFinishedDoesNotStopTheMenu) {
  const std::vector<FileInSet> set = {{"B:ALGEBRA.31", "new main\r\n", 7},
                                      {"B:ALGEBRA.31G", "new grades\r\n", 8}};
  ASSERT_TRUE(testing::write_set_until_crash(disk_.path(), set, testing::FakeOp::kRename, 3));
  env_.add_fault({testing::FakeOp::kRename, 1, EIO, "ALGEBRA.31G", true});
  HeadlessConsole term;
  EXPECT_EQ(run(term, {"*"}), MenuOutcome::kLeftToSystem);
  EXPECT_TRUE(shows(term, "TALLYMER MAIN MENU"));
  // The new main file, and the marker and the grades file's temporary for a later start.
  EXPECT_EQ(testing::folder_entries(disk_.path() / "B").size(), 3u);
}

TEST_F(MenuTest, DamagedSetsGoesThroughRecovery) {
  disk_.write("sets", " 1 \r\n 15 \r\n 0 \r\n");
  HeadlessConsole term;
  EXPECT_EQ(run(term, {}), MenuOutcome::kInputEnded);
  EXPECT_EQ(term.text_at(1, 25, 4), " 62 ");
  EXPECT_EQ(term.text_at(12, 24, 38), "INSERT DATA DISK AND ENTER DRIVE (A-G)");
}

}  // namespace
}  // namespace tally
