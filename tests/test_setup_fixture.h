#pragma once
// A start directory for the setup tests: `sets`, a data drive B with two classes in setup's
// own file layout and the teacher file, an empty drive C and a program drive A; and a setup
// program running on it, headless, on a fake env.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/console.h"
#include "setup/operations.h"
#include "setup/setup.h"
#include "support/fake_env.h"
#include "support/sequence_random.h"
#include "support/test_support.h"

namespace tally::testing {

// Colours of the test `sets`: setup's highlight is the fourth colour, its second highlight
// the fifth.
constexpr int kSetupBg = 1, kSetupText = 15, kSetupBorder = 0, kSetupHighlight = 14,
              kSetupSecondHighlight = 3;

inline const std::string kSetupSets =
    " 1 \r\n 15 \r\n 0 \r\n 14 \r\n 3 \r\n 27 \r\n 14 \r\n 20 \r\nA\r\nB\r\nA\r\n2\r\n 12 \r\n";

inline const std::string kSetupDirectory = " 2 \r\nMATH.3,1\r\nHIST.5,2\r\n";

// MATH, period 3, term 1: option 3, two students, two categories, two assignments.
inline const std::string kMathMain =
    " 3 , 2 , 2 , 2 , 2 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    " \r\n"
    "ADAMS, JOHN\r\n 9 \r\n20411\r\n \r\nKQW\r\n"
    "BAKER, MARIA\r\n 10 \r\n20417\r\nA\r\nTRB\r\n"
    " .6           Homework\r\n"
    " .4           Tests\r\n";
inline const std::string kMathGrades =
    "Homework 1  09-05\r\n1\r\n95\r\nm-\r\n"
    "Test 1, chapter 2\r\n2\r\n88\r\nnw\r\n";

// HIST, period 5, term 2: no assignments (its grades file is empty).
inline const std::string kHistMain =
    " 1 , 1 , 1 , 0 , 0 , 0 , 0 , 91.5 , 80.5 , 70.5 , 60.5 \r\n"
    " \r\n"
    "LOPEZ, ISABELLA\r\n 11 \r\n30102\r\n \r\nHVA\r\n"
    " 1            Reading\r\n";

inline const std::string kSetupPersonal =
    "Dana Brooks\r\nLincoln High School, Springfield\r\n555-0142\r\n";

// The test disk: `sets`, drive A (programs), drive B (two classes), an empty drive C, and
// the suite's executable qv in the folder "programs".
inline void write_setup_test_disk(const ScratchDir& dir) {
  dir.write("sets", kSetupSets);
  dir.write("A/README.TXT", "program disk\r\n");
  dir.write("B/FILENAME", kSetupDirectory);
  dir.write("B/MATH.31", kMathMain);
  dir.write("B/MATH.31g", kMathGrades);
  dir.write("B/HIST.52", kHistMain);
  dir.write("B/HIST.52g", "");
  dir.write("B/personal", kSetupPersonal);
  std::filesystem::create_directory(dir.path() / "C");
  dir.write("programs/qv", "#!/bin/sh\n");
  std::filesystem::permissions(dir.path() / "programs/qv", std::filesystem::perms::owner_all);
}

// Setup on the test disk, headless, on a fake env that records the programs it starts
// (env.executed()) instead of starting them and fails the calls a test asks it to fail.
struct TestSetup {
  TestSetup() {
    write_setup_test_disk(dir);
    env.program_dir = dir.path() / "programs";
    setup = std::make_unique<setup::Setup>(hc.console, env, dir.path(), random);
  }

  // Keys typed one by one; "\r" is Enter. Setup empties the type-ahead before each key
  // wait, so scripted keys are those typed after the program looked for them.
  void type(const std::string& text) { hc.backend.script_text(text); }
  void press(const Key& key) { hc.backend.script(key); }
  // Runs until the scripted keys are used up; returns the program's exit code.
  int run() { return setup::run_setup(*setup); }
  int run_from(Step<setup::Setup> (*first)(setup::Setup&)) {
    return setup::run_setup(*setup, Step<setup::Setup>{first});
  }
  // Goes on from the recovery screen where the last run ran out of keys.
  int answer_failure() { return setup::run_setup(*setup, Step<setup::Setup>{}); }

  std::uint8_t attr(int row, int col) const { return hc.console.cell(row, col).attr; }
  std::string text_at(int row, int col, std::size_t length) const {
    return hc.text_at(row, col, length);
  }
  // Whether the screen shows the text at row, col (the failure names what it shows there).
  ::testing::AssertionResult shows(int row, int col, const std::string& text) const {
    const std::string there = text_at(row, col, text.size());
    if (there == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << ", column " << col << " shows \""
                                         << there << "\"";
  }

  ScratchDir dir;
  FakeEnv env;
  HeadlessConsole hc;
  // Tags of added students: "ABC", then "DEF", and so on.
  SequenceRandom random{{0.0, 0.04, 0.08, 0.12, 0.16, 0.2}};
  std::unique_ptr<setup::Setup> setup;
};

class SetupTest : public ::testing::Test, public TestSetup {};

}  // namespace tally::testing
